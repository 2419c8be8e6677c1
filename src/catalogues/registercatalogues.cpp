#include "catalogues/registercatalogues.h"

#include "catalogues/screens/tform_restric.h"
#include "catalogues/screens/tfrm_workflow_contrato.h"
#include "catalogues/screens/tfrm_workflow_contrato_cad_regras.h"
#include "catalogues/screens/tfrm_workflow_contrato_clone.h"
#include "core/services/regrasworkflowcontrato.h"
#include "catalogues/rules/workflowmovimentacao.h"
#include "catalogues/data/sp_rirod_troca_codigo_tribunais.h"
#include "catalogues/data/td_process.h"
#include "catalogues/screens/tform_tribunais.h"
#include "catalogues/screens/tfrm_vinculo_movimentacao_decisao.h"
#include "ui_common/comunicaerro.h"
#include "catalogues/data/sp_rirod_troca_codigo_moviment.h"
#include "catalogues/screens/tform_codmov.h"
#include "catalogues/screens/tfrm_vinculo_movimentacao_setor.h"
#include "catalogues/screens/tform_gruposeg.h"
#include "core/serviceregistry.h"
#include "core/routines/trocacodigo.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"

namespace lavrix::catalogues {

namespace {

// The arguments of the menu's entry "name(a;b)".
QStringList argumentos(const QString& entrada)
{
    const qsizetype abre = entrada.indexOf(QLatin1Char('('));
    const qsizetype fecha = entrada.lastIndexOf(QLatin1Char(')'));
    if (abre < 0 || fecha <= abre) return {};
    return entrada.mid(abre + 1, fecha - abre - 1).split(QLatin1Char(';'));
}

// The rule groups for the fee contracts' workflow tab.
class RegrasWorkflowContratoServico : public core::RegrasWorkflowContrato {
public:
    bool ReplicaRegraWorkflowContrato(db::Database& db, int ident) override
    {
        return U_WorkFlow_Contrato_Regras(db).ReplicaRegraWorkflowContrato(ident);
    }
};

} // namespace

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
    // The menu's "Inicia(0)" (a contract's rules); a movement code's general
    // rules and one contract's rules are entered by the screen's own callers
    // (IniciaMovimentacao, IniciaContrato).
    ui_common::registerScreen(QStringLiteral("TFrm_WorkFlow_Contrato"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* tela = new TFrm_WorkFlow_Contrato(parent);
        tela->Inicia(argumentos(r.entry).value(0).trimmed().toInt());
        return tela;
    });
    // The rule-group dialog of one rule, loaded through
    // ui_common::TelaRegrasWorkflow; the opener shows it modally and reloads
    // its own list afterwards.
    ui_common::registerScreen(QStringLiteral("TFrm_WorkFlow_Contrato_Cad_Regras"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) {
                                  return new TFrm_WorkFlow_Contrato_Cad_Regras(parent);
                              });
    // The clone dialog into one contract, given through
    // ui_common::TelaClonaWorkflow (modal; the opener reloads its list
    // afterwards).
    ui_common::registerScreen(QStringLiteral("TFrm_WorkFlow_Contrato_Clone"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) {
                                  return new TFrm_WorkFlow_Contrato_Clone(parent);
                              });
    core::installService<core::RegrasWorkflowContrato>(std::make_shared<RegrasWorkflowContratoServico>());
    // The courts registry, modal from the menu.
    ui_common::registerScreen(QStringLiteral("TForm_CodMov"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TForm_CodMov(parent);
    });
    ui_common::registerScreen(QStringLiteral("TForm_Tribunais"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        auto* tela = new TForm_Tribunais(parent);
        ui_common::DesabilitaMinimizar(tela);
        return tela;
    });
    // The catalogue link editor, for the registries that open it through
    // ui_common::AbreVinculoMovimentacao with their origin; the opener
    // reloads its own view of the links afterwards.
    ui_common::registerScreen(QStringLiteral("TFrm_Vinculo_Movimentacao_Decisao"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) {
                                  auto* tela = new TFrm_Vinculo_Movimentacao_Decisao(parent);
                                  ui_common::DesabilitaMinimizar(tela);
                                  return tela;
                              });
    // Movement codes per sector in one step (modal; the opener reloads its
    // sector list afterwards).
    ui_common::registerScreen(QStringLiteral("TFrm_Vinculo_Movimentacao_Setor"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) {
                                  auto* tela = new TFrm_Vinculo_Movimentacao_Setor(parent);
                                  ui_common::DesabilitaMinimizar(tela);
                                  return tela;
                              });
    // The contract workflows fire on every movement the folders insert.
    core::installService<core::RegrasMovimentacao>(std::make_shared<WorkflowMovimentacao>());
}

} // namespace lavrix::catalogues
