#include "workflow/registerworkflow.h"

#include "core/serviceregistry.h"
#include "folders/record/exclusaopasta.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"
#include "workflow/screens/tfrm_cadastro_workflow_pasta.h"
#include "workflow/screens/tfrmworkflowpastas.h"

#include <memory>

namespace lavrix::workflow {

void registerWorkflow()
{
    core::installService<core::WorkflowPastas>(std::make_shared<ServicoWorkflowPastas>());
    core::installService<core::AcaoWorkflowPastas>(std::make_shared<ServicoAcaoWorkflowPastas>());
    shell::TMain_Form::registraModulo(QStringLiteral("TfrmWorkflowPastas"), [](shell::TMain_Form* janela) -> QObject* {
        auto* dlg = new TfrmWorkflowPastas(janela);
        dlg->hide();
        return dlg;
    });
    ui_common::registerScreen(QStringLiteral("TFrm_Cadastro_WorkFlow_Pasta"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        auto* tela = new TFrm_Cadastro_WorkFlow_Pasta(parent);
        tela->setWindowState(Qt::WindowMaximized);
        return static_cast<QWidget*>(tela);
    });
    folders::ParticipanteExclusaoPasta historico;
    historico.nome = QStringLiteral("workflow");
    historico.apaga = [](db::Database& db, const QString& pasta, int) {
        db.exec(QStringLiteral("DELETE FROM Rirod_Pastas_workflow_Hist WHERE pasta = :p"), {{"p", pasta}});
    };
    folders::registraParticipanteExclusaoPasta(historico);
}

} // namespace lavrix::workflow
