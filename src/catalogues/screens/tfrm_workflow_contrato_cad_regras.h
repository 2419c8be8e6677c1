#pragma once
// "Workflow Contrato - Regras": the rule group of one contract workflow. It
// names the group, lists the member rules and the contracts that get a new
// member on saving, associates a rule with an existing group and deletes the
// group. Created once by its opener and reused; the contract workflow screen
// and the fee contracts' workflow tab open it the same way.
#include "catalogues/rules/u_workflow_contrato_regras.h"
#include "ui_common/telasworkflowcontrato.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace lavrix::catalogues {

class TFrm_WorkFlow_Contrato_Cad_Regras : public QDialog, public ui_common::TelaRegrasWorkflow {
    Q_OBJECT
public:
    explicit TFrm_WorkFlow_Contrato_Cad_Regras(QWidget* parent = nullptr);

    // Set by the opener before Carregar.
    int IdWorkflowAberto = 0;
    QString ContratoAtual;
    // The group routines, with IdRegraAtual and IdWorkflowPadrao.
    U_WorkFlow_Contrato_Regras regras;

    // Shows the group the rule heads or belongs to, or a new group headed by
    // IdWorkflowAberto.
    void Carregar(int ident);
    // The workflow tab's opening: the contract's rule, its group or a new one.
    void carregaDoContrato(int ident, const QString& contrato) override;
    // Writes the group; true when the dialog may close.
    bool SalvarRegras();
    // The opener's line "ident - contract".
    void defineContratoPadrao(const QString& texto);
    // Whether the ident is listed or is the principal itself.
    bool ContratoNaLista(int ident) const;

    void AdicionaWorkflow();
    void RemoveWorkflow();
    void AdicionaContrato();
    void RemoveContrato();
    void AssociarEmRegra();
    void ExcluirRegra();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void limpa();
    void marcaAberto();
    bool adicionaLinhaWorkflow(int ident);

    QLineEdit* Le_descricao_regra;
    QLineEdit* Le_contrato_padrao;
    QLineEdit* Le_identificacao_workflow;
    QLineEdit* Le_nome_cliente;
    QLabel* p_titulo;
    QPushButton* btnAssociarRegra;
    QPushButton* btnSalvar;
    QPushButton* btnVoltar;
    QPushButton* btnExcluirRegra;
    QTabWidget* PageControl1;
    QTreeWidget* Lst_WorkFlowContratos;
    QTreeWidget* Lst_Contratos;
};

} // namespace lavrix::catalogues
