#pragma once
// The tab "Itens" of the budget screen: the service items of the budget
// under the cursor, changed only while that budget is "Ativo"; every item
// saved or deleted refreshes the budget list, so its totals follow.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::workshop {

class TfrmCadastroOrcamento;

class PainelItensOrcamento : public QWidget {
    Q_OBJECT
public:
    explicit PainelItensOrcamento(TfrmCadastroOrcamento& tela);

    // Reloads the items of the current budget (none while the list is empty
    // or a new budget is being inserted).
    void ExibeItem();
    // Drops the item being written.
    void cancelaEdicao();
    // The buttons by the state of the budget list and of the items.
    void habilita();

    void btnInserirItemClick();
    void btnEditarItemClick();
    void btnApagarItemClick();
    void btnGravarItemClick();
    void btnCancelarItemClick();

    db::RecordSet* qryItem = nullptr;
    QWidget* pnlItem = nullptr;
    QComboBox* cbTipoServico = nullptr;
    QLineEdit* edtQtd = nullptr;
    QLineEdit* edtValorUnit = nullptr;
    QPushButton* btnCancelarItem = nullptr;
    QPushButton* btnGravarItem = nullptr;
    QPushButton* btnInserirItem = nullptr;
    QPushButton* btnApagarItem = nullptr;
    QPushButton* btnEditarItem = nullptr;
    QTableView* dbgItens = nullptr;

private:
    // The budget under the cursor is "Ativo"; otherwise tells it.
    bool orcamentoAtivo() const;
    TfrmCadastroOrcamento& m_tela;
};

} // namespace lavrix::workshop
