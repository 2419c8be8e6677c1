#pragma once
// "Histórico de Rateios": the dates the receivable apportionments were
// recorded on (record today's, remove one) and the recalculation of the
// apportionments of the projects chosen.
#include <QStringList>
#include <QObject>

class QListWidget;
class QPushButton;
class QWidget;

namespace lavrix::shell {

// Its two groups go straight into the tab's column, from `posicao` on.
class PainelHistoricoRateios : public QObject {
public:
    PainelHistoricoRateios(QWidget* pagina, int posicao);
    void reabre();
    // The history's controls follow "UsaHistRat".
    void habilita(bool usaHistorico);
    QStringList& projetosSelecionados() { return m_projetos; }

    void GravarHistoricoClick();
    void ExcluirHistoricoClick();
    void ProjetosClick();
    void RecalcularRateiosClick();

private:
    QWidget* m_pagina;
    QListWidget* lstHistorico = nullptr;
    QPushButton* btnGravarHistorico = nullptr;
    QPushButton* btnExcluirHistorico = nullptr;
    QStringList m_projetos;
};

} // namespace lavrix::shell
