#pragma once
// "WorkFlow de Contrato": the contract workflow rules of one fee contract
// (mode 0, from the main menu) or the general rules of one movement code
// (mode 1, "Workflow de Movimentação", from the movement-code registry). One
// rule is edited at a time on "Dados", its dependencies on "Dependências";
// rule groups and clones are handed to their dialogs. A single child window
// of the main window.
#include "catalogues/rules/u_workflow_contrato_regras.h"
#include "platform/dataset/recordset.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
class ListaRestrita;
}

namespace lavrix::catalogues {

class ListasWorkflow;
class PainelDependenciasWorkflow;
class PainelRegraWorkflow;
class TFrm_WorkFlow_Contrato_Cad_Regras;

class TFrm_WorkFlow_Contrato : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_WorkFlow_Contrato(QWidget* parent = nullptr);
    ~TFrm_WorkFlow_Contrato() override;

    // The screen's entry: 0 the rules of a contract, 1 the general rules of
    // the code in the movement box.
    void Inicia(int modo);
    int modo() const { return m_modo; }
    // Mode 1 on a movement code and its description.
    void IniciaMovimentacao(const QString& codigo, const QString& descricao);
    // Mode 0 on a client's contract, without the contract picker (the fee
    // contracts' workflow tab).
    void IniciaContrato(const QString& cliente, const QString& contrato);

    db::RecordSet* qryWorkFlow;
    db::RecordSet* qryDependencia;
    db::RecordSet* qryGrupoUsuario;   // the shared security-group list
    db::RecordSet* qrySecGrupoRoleta; // active groups that take part in the roulette
    db::RecordSet* qryAdvResp;
    db::RecordSet* qryAdvSocio;
    db::RecordSet* qryAdvCorresp;
    db::RecordSet* qryConta;
    ListasWorkflow* listas;
    U_WorkFlow_Contrato_Regras regras;
    bool ReplicarAoGravar = false;

    void BuscarWorkFlow();
    // The save checks 1 to 10; false after the message of the first that fails.
    bool ValidaGravacao();
    // The group check of the current rule: false when the change must stop.
    bool ValidaAssociacaoRegraWorkFlow();
    void BtnInserirClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    void BtnApagarClick();
    void BtnRegrasClick();
    void BtnNovaRegraClick();
    void BtnClonarClick();
    void UsaRoletaClick();
    void HabilitaDestinatarios(bool alteraAdvogado);
    void HabilitaResponsaveis(bool dispararPrazo);
    void ListaDecisaoVinculo();
    void BtnNovaDependenciaClick();
    void BtnGravarDependenciaClick();
    void BtnCancelarDependenciaClick();
    void BtnApagarDependenciaClick();
    // The reused rule-group dialog (nullptr before the first opening).
    TFrm_WorkFlow_Contrato_Cad_Regras* dialogoRegras() const { return m_dialogoRegras; }
    // The owner choice's items offered now.
    QStringList itensDono() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void defineCampos();
    QWidget* montaTopo();
    void ajustaEstado();
    void aoMudarLinha();
    void abreLista(const QString& contrato, const QString& movimentacao);
    void reabreLista(const QVariant& localizar, bool ultimo = false);
    void abreDialogoRegras(bool novo);
    void mostraDados(bool on);
    QString contrato() const;

    int m_modo = 0;
    QPointer<TFrm_WorkFlow_Contrato_Cad_Regras> m_dialogoRegras;
    bool m_abrindo = false;
    QHash<int, QString> m_estadoRegra;

    QWidget* pnlTopo;
    QLabel* lblCliente;
    QLineEdit* edtCliente;
    QPushButton* btnCliente;
    QLabel* p_nome_cliente;
    QLabel* lblContrato;
    QLineEdit* edtContrato;
    QPushButton* btnContrato;
    QLabel* lblMovimentacao;
    QLineEdit* edtMovimentacao;
    QWidget* pnlDados;
    ui_common::Grid* grdWorkFlow;
    QTabWidget* PageControl1;
    PainelRegraWorkflow* m_regra;
    PainelDependenciasWorkflow* m_dependencias;
    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnApagar;
    QPushButton* btnRegras;
    QPushButton* btnNovaRegra;
    QPushButton* btnClonar;
};

// The movement-code registry's "&Workflow": brings the open screen forward,
// or (after the access check) opens it in mode 1 on the code.
void AbreWorkflowDaMovimentacao(const QString& codigo, const QString& descricao);

} // namespace lavrix::catalogues
