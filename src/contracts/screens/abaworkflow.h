#pragma once
// The tab "Workflow" of the contract screen: the contract's workflow rows
// (sub-tab "Dados": the list, the editor, insert, save under its checks and
// the rule-group guard, delete) and their dependencies ("Dependências"),
// with the rule-group and clone screens.
#include "contracts/data/linhasworkflow.h"
#include "contracts/screens/abalinhascontrato.h"

class QPushButton;
class QTabWidget;

namespace lavrix::contracts {

class EditorWorkflow;
class PainelDependenciasWorkflow;

class AbaWorkflow : public AbaLinhasTipadas<WorkflowContrato> {
    Q_OBJECT
public:
    explicit AbaWorkflow(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;
    // "Regras", "Adicionar nova regra", "Clonar Regras de Outro WorkFlow".
    void RegrasClick();
    void NovaRegraClick();
    void ClonarClick();
    // The rule-group guard of the current row: false when the change stops
    // (a member row: refused and the rule-group screen opened; a principal:
    // the user declined). A principal's consent marks it for replication.
    bool ValidaAssociacaoRegraWorkFlow();

protected:
    QList<WorkflowContrato> leLinhas() override;
    void carregaListas() override;
    QStringList textosLinha(const WorkflowContrato& w) const override;
    void mostra(const WorkflowContrato& w) override;
    QList<QWidget*> editores() const override;
    void estadoDefinido() override;

private:
    void abreRegras(int ident);
    void reabre(int ident);
    void replica(int ident);

    bool m_replicarAoGravar = false;
    EditorWorkflow* m_editor = nullptr;
    PainelDependenciasWorkflow* m_dependencias = nullptr;
    QTabWidget* m_paginas = nullptr;
    QWidget* m_abaDependencias = nullptr;
    QPushButton* btRegras = nullptr;
    QPushButton* btNovaRegra = nullptr;
    QPushButton* btClonar = nullptr;
};

} // namespace lavrix::contracts
