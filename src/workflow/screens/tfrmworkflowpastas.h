#pragma once
// The folder workflow action runner ("WorkFlow"): lists the statuses and
// actions the folder may take next, checks the chosen one against its
// requirement groups, shows what is pending and applies it.
#include "core/services/workflowpastas.h"
#include "workflow/rules/tworkflow_regras.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QFrame;

namespace lavrix::workflow {

class TfrmWorkflowPastas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWorkflowPastas(QWidget* parent = nullptr);

    // Fills the list for the folder's current status (0: the start rows),
    // cost sector, unit, sub-status, client, project type and rite; answers
    // whether it holds a row.
    bool ListaAcoesWorkflow(int status, const QString& setor, const QString& unidade, const QString& subStatus,
                            const QString& cliente, const QString& tipoP, const QString& rito);
    // The folder screen's values, marker and apply operation.
    void defineEntrada(const core::EntradaWorkflowPasta& entrada);

    // PW_ID of the selected row; 0 when none.
    int PW_ID() const;
    bool VerificaExecutaAcao(int tipo);
    void btnExecAcaoWorkflowClick();
    void btnConfirmaAcaoWorkflowClick();

    void done(int r) override;

private:
    void aplica(int pwId);

    TWorkflow_Regras m_regras;
    core::EntradaWorkflowPasta m_entrada;
    QTableWidget* m_acoes;
    QTableWidget* m_pendencias;
    QFrame* m_pnlPendencias;
    QFrame* m_pnlConfirmacao;
    QPushButton* m_btnExec;
    QPushButton* m_btnConfirma;
    bool m_fechado = false;
};

// Installs the runner for the folder screens.
class ServicoWorkflowPastas : public core::WorkflowPastas {
public:
    bool AbreWorkflow(QWidget* parent, const core::EntradaWorkflowPasta& entrada) override;
};

// Installs the action for the folder screens: Proc_Workflow_acao with the
// session's user and the database's calendar on the given clock.
class ServicoAcaoWorkflowPastas : public core::AcaoWorkflowPastas {
public:
    bool Executa(db::Database& db, int acao, const QString& pasta, const core::Clock& relogio) override;
};

} // namespace lavrix::workflow
