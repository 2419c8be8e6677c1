#pragma once
// The conditions ("Condições ") and executions ("Execuções ") of a contract
// workflow row: when the row applies (unit, project type, decision, court,
// cost sector, phase, party side, client account) and what it changes in
// the folder (phase, statuses, responsible, partner and correspondent
// lawyers or, with the roulette, security groups), each with its clear
// button.
#include "contracts/data/linhasworkflow.h"
#include "contracts/rules/condicaopolo.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace lavrix::contracts {

class PainelCondicoesWorkflow : public QWidget {
    Q_OBJECT
public:
    // garanteEdicao puts the row into edit (false without a row); alterado
    // tells a change by the user.
    PainelCondicoesWorkflow(std::function<bool()> garanteEdicao, std::function<void()> alterado, QWidget* parent = nullptr);

    // gruposRoleta: the active groups of the roulette the executions offer.
    void carregaListas(const dados::ListasCondicoesWorkflow& listas, const CondicaoPolo& polo,
                       const QList<dados::ItemLista>& gruposRoleta);
    void mostra(const WorkflowContrato& w);
    void completa(WorkflowContrato& w) const;

    // The three "Grupo de Segurança" switches of the executions.
    void habilitaGrupos(bool on);
    void desmarcaGrupos();
    // The responsible, partner and correspondent selectors.
    void habilitaResponsaveis(bool on);

private:
    struct Execucao {
        QCheckBox* usaGrupo = nullptr;
        QComboBox* advogado = nullptr;
        QComboBox* grupo = nullptr;
    };
    void ajustaExecucao(const Execucao& e);
    void limpa(QComboBox* c);

    std::function<bool()> m_garanteEdicao;
    std::function<void()> m_alterado;
    QComboBox* cbUnidade = nullptr;
    QComboBox* cbTipoProjeto = nullptr;
    QComboBox* cbDecisao = nullptr;
    QComboBox* cbLocal = nullptr;
    QComboBox* cbSetorCondicao = nullptr;
    QComboBox* cbFaseCondicao = nullptr;
    QGroupBox* gbPolo = nullptr;
    QComboBox* cbPolo = nullptr;
    QComboBox* cbConta = nullptr;
    QComboBox* cbFaseProjeto = nullptr;
    QComboBox* cbStatusPasta = nullptr;
    QComboBox* cbStatusProcesso = nullptr;
    Execucao m_execucoes[3];
    QList<QWidget*> m_responsaveis;
};

} // namespace lavrix::contracts
