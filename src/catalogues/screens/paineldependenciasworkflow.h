#pragma once
// The "Dependências" tab of the contract workflow: the movements (with an
// optional decision) a rule waits for, edited one at a time. Every change
// passes the rule-group check first and reaches the group's members in the
// same transaction.
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {
class Grid;
class ListaRestrita;
}

namespace lavrix::catalogues {

class ListasWorkflow;
class U_WorkFlow_Contrato_Regras;

class PainelDependenciasWorkflow : public QWidget {
public:
    // `regrasWorkflow`: the screen's rule list, whose current rule the tab follows.
    PainelDependenciasWorkflow(db::RecordSet* regrasWorkflow, ListasWorkflow* listas, U_WorkFlow_Contrato_Regras& regras,
                               QWidget* parent = nullptr);

    db::RecordSet* dependencias() const { return m_dependencias; }
    ui_common::Grid* grade() const { return m_grade; }
    // The rule-group check of the current rule: false when the change must stop.
    std::function<bool()> validaAssociacao;
    // Called after a change was written or removed.
    std::function<void()> aoGravar;

    void ajustaEstado();
    void ListaDecisaoVinculo();
    void nova();
    void grava();
    void cancela();
    void apaga();

private:
    void defineCampos();

    db::RecordSet* m_workflow;
    ListasWorkflow* m_listas;
    U_WorkFlow_Contrato_Regras& m_regras;
    db::RecordSet* m_dependencias = nullptr;
    QStringList m_decisoesVinculadas;
    QComboBox* m_movimentacao = nullptr;
    ui_common::ListaRestrita* m_decisao = nullptr;
    ui_common::Grid* m_grade = nullptr;
    QPushButton* m_nova = nullptr;
    QPushButton* m_grava = nullptr;
    QPushButton* m_cancela = nullptr;
    QPushButton* m_apaga = nullptr;
};

} // namespace lavrix::catalogues
