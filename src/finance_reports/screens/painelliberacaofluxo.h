#pragma once
// The cash flow's tab "Liberação": the period's payables beside the firm's
// accounts with their balance, what released payables already take from
// them and what remains. "Liberar" and "Cancelar" ask and show; the release
// service writes.
#include "finance_reports/data/dadosliberacao.h"

#include <QList>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::finance_reports {

class PainelLiberacaoFluxo : public QWidget {
    Q_OBJECT
public:
    // unidade: the screen's unit code at each call.
    PainelLiberacaoFluxo(std::function<QString()> unidade, QWidget* parent = nullptr);

    // Re-reads the payables and the accounts with the tab's period, status
    // choice and the screen's unit.
    void Abresaldo();
    // The selected payables' Cpr_ident, in grid order.
    QList<int> GetCPRSelecionadas() const;
    void btnLiberarClick();
    void btnCancelarClick();
    void btnGEDClick();
    void btnExportarClick();
    void abreObservacoes();
    int statusEscolhido() const;

    db::RecordSet* TcprLibera;
    db::RecordSet* TsaldosB;
    QLineEdit* MaskEdit5;
    QLineEdit* MaskEdit6;
    QGroupBox* RadioGroup2;
    QRadioButton* RadioStatus0;
    QRadioButton* RadioStatus1;
    QRadioButton* RadioStatus2;
    QLineEdit* EditBan;
    QToolButton* BtnBanco;
    QPushButton* BtnProcurar;
    QPushButton* BtnLiberar;
    QPushButton* BtnCancelar;
    QPushButton* BtnGED;
    QPushButton* BtnExportar;
    ui_common::Grid* GridBancos;
    ui_common::Grid* GridLibera;
    QLabel* LblTotalSaldo;
    QLabel* LblTotalUsado;
    QLabel* LblTotalRestante;
    QLabel* LblTotalContas;

private:
    QWidget* montaFiltros();
    void montaGrades();
    void aoRolar();
    void mostraResultado(const QString& erro);

    std::function<QString()> m_unidade;
    std::vector<CprLiberacao> m_linhas;
    bool m_preenchendo = false;
};

} // namespace lavrix::finance_reports
