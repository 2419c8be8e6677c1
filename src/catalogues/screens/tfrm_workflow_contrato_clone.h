#pragma once
// "Selecione o contrato para clonar um ou mais itens de WorkFlow": copies
// chosen contract workflow rules of another contract, with their
// dependencies, into ContratoDestino. Modal, freed when closed.
#include "platform/dataset/recordset.h"
#include "ui_common/telasworkflowcontrato.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::catalogues {

class ListasWorkflow;

class TFrm_WorkFlow_Contrato_Clone : public QDialog, public ui_common::TelaClonaWorkflow {
    Q_OBJECT
public:
    explicit TFrm_WorkFlow_Contrato_Clone(QWidget* parent = nullptr);

    QString ContratoDestino;
    void defineContratoDestino(const QString& contrato) override { ContratoDestino = contrato; }
    db::RecordSet* qryWorkflow;
    db::RecordSet* qryDependencia;

    // The contract box's picker and the source list.
    void BuscaContrato();
    // Shows the rules of the contract (the pickers' result).
    void AbreContrato(const QString& contrato);
    // Clones the rows selected in the list, in selection order.
    void ClonarSelecionados();
    // One rule into ContratoDestino; false after the error message.
    bool ClonarWorkflow(int origem);

private:
    void mostraDados(bool on);
    QWidget* montaDetalhes();

    ListasWorkflow* listas;
    QLineEdit* edtCliente;
    QLabel* p_nome_cliente;
    QLineEdit* edtContrato;
    QWidget* pnlDados;
    ui_common::Grid* grdWorkflow;
    QTabWidget* PageControl1;
    ui_common::Grid* grdDependencia;
};

} // namespace lavrix::catalogues
