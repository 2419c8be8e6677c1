#include "catalogues/registercatalogues.h"

#include "catalogues/client_restrictions/tform_restric.h"
#include "catalogues/contract_workflow/trigger_geral_rirod_procmov.h"
#include "catalogues/courts_links/sp_rirod_troca_codigo_tribunais.h"
#include "catalogues/courts_links/td_process.h"
#include "catalogues/movement_codes/sp_rirod_troca_codigo_moviment.h"
#include "catalogues/security_groups/tform_gruposeg.h"
#include "core/serviceregistry.h"
#include "core/routines/trocacodigo.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"

namespace lavrix::catalogues {

void registerCatalogues()
{
    core::RegistraServicoTroca(QStringLiteral("SP_Rirod_troca_Codigo_Moviment"), SP_Rirod_troca_Codigo_Moviment);
    core::RegistraServicoTroca(QStringLiteral("SP_Rirod_troca_Codigo_Tribunais"), SP_Rirod_troca_Codigo_Tribunais);
    shell::TMain_Form::registraModulo(QStringLiteral("TD_Process"),
                                      [](shell::TMain_Form* janela) -> QObject* { return new TD_Process(janela); });
    ui_common::registerScreen(QStringLiteral("TForm_Restric"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TForm_Restric(parent);
    });
    ui_common::registerScreen(QStringLiteral("TForm_GrupoSeg"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TForm_GrupoSeg(parent);
    });
    // The contract workflows fire on every movement the folders insert.
    core::installService<core::RegrasMovimentacao>(std::make_shared<Trigger_Geral_Rirod_ProcMov>());
}

} // namespace lavrix::catalogues
