#pragma once
// The sub-tab "Dependências" of the contract's workflow tab: the movements
// (and decisions) a workflow row waits for, with "Nova Dependência",
// "Gravar Dependência", "Cancelar" and "Apagar".
#include "contracts/data/linhasworkflow.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace lavrix::contracts {

class PainelDependenciasWorkflow : public QWidget {
    Q_OBJECT
public:
    // antesDeMudar: the rule-group guard (false stops the change);
    // depoisDeMudar: runs inside the change's transaction after it.
    PainelDependenciasWorkflow(std::function<bool()> antesDeMudar, std::function<void(int workflow)> depoisDeMudar,
                               QWidget* parent = nullptr);

    void carregaListas(db::Database& db);
    // The row's dependencies (0: none shown).
    void abre(int workflow);
    bool editando() const { return m_editando; }

    void NovaDependenciaClick();
    void GravarDependenciaClick();
    void CancelarDependenciaClick();
    void ApagarDependenciaClick();

private:
    void ajustaBotoes();

    std::function<bool()> m_antesDeMudar;
    std::function<void(int)> m_depoisDeMudar;
    int m_workflow = 0;
    bool m_editando = false;
    QList<DependenciaWorkflow> m_linhas;
    QTableWidget* grdDependencia = nullptr;
    QComboBox* cbDepMovimentacao = nullptr;
    QComboBox* cbDepDecisao = nullptr;
    QPushButton* btNovaDependencia = nullptr;
    QPushButton* btGravarDependencia = nullptr;
    QPushButton* btCancelarDependencia = nullptr;
    QPushButton* btApagarDependencia = nullptr;
};

} // namespace lavrix::contracts
