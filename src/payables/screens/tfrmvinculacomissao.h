#pragma once
// "Vínculo de contas a receber com comissões": receivables of sales entry
// types on the left, unlinked commissions on the right, and below them the
// links of the receivable checked, with the buttons that add and remove
// links. Modal, created by the payables/receivables screen by name; the
// buttons and the links grid show (the window 557 pixels high) only while
// both sides show their lists.
#include "payables/data/vinculoscomissao.h"

#include <QDialog>
#include <optional>

class QPushButton;
class QTableWidget;

namespace lavrix::payables {

class PainelLadoVinculo;

class TfrmVinculaComissao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVinculaComissao(QWidget* parent = nullptr);

    // Both sides on "Filtro"; ids given go into a side's "Id CPR" and that
    // side is searched.
    void Inicia(const QList<int>& receber, const QList<int>& comissoes);

    // "Pesquisar" of each side.
    void PesquisaReceber();
    void PesquisaComissoes();
    void AdicionaVinculo();
    void RemoveVinculo();

    // The receivable whose links are shown, as listed.
    const std::optional<ContaVinculo>& receberEscolhida() const { return m_escolhida; }
    const QList<LinhaVinculo>& vinculos() const { return m_vinculos; }

    PainelLadoVinculo* pcReceber = nullptr;
    PainelLadoVinculo* pcComissoes = nullptr;
    QWidget* pnlVinculos = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnRemover = nullptr;
    QTableWidget* grdVinculos = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void receberMarcada(int linha, bool marcada);
    void mostraVinculos();
    void aplicaLayout();

    std::optional<ContaVinculo> m_escolhida;
    QList<LinhaVinculo> m_vinculos;
    bool m_decorada = false;
};

// Registers the screen by name.
void registraTelaVinculaComissao();

} // namespace lavrix::payables
