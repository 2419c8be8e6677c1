#include "finance_reports/registerfinancereports.h"
#include "core/datamodule/parametros.h"

#include "core/datamodule/tdatam_ger.h"
#include "finance_reports/rules/fluxocaixa.h"
#include "finance_reports/rules/fluxodet.h"
#include "finance_reports/screens/paineldescritivofluxo.h"
#include "finance_reports/screens/etiquetafinanceira.h"
#include "finance_reports/screens/tform_disp_fluxo.h"
#include "finance_reports/screens/tform_fluxoconsol.h"
#include "finance_reports/screens/tform_fluxoconsolav.h"
#include "finance_reports/screens/tform_recibo.h"
#include "finance_reports/screens/tform_soma.h"
#include "finance_reports/screens/tform_tarifas.h"
#include "finance_reports/screens/trel_cpr.h"
#include "finance_reports/screens/trel_cpr1.h"
#include "finance_reports/screens/tfrmgeradorfinanceiro.h"
#include "finance_reports/screens/trel_flux.h"
#include "shell/main/tmain_form.h"
#include "finance_reports/screens/trel_baixa1.h"
#include "finance_reports/screens/trel_ban.h"
#include "finance_reports/screens/trelsaldoban.h"
#include "ui_common/screenregistry.h"

namespace lavrix::finance_reports {

namespace {

// "inicia(kind)": the menu's four financial reports.
QWidget* criaTelaRelCPR(QWidget* pai, const ui_common::ScreenRequest& r)
{
    bool ok = false;
    const int tipo = r.argument().toInt(&ok);
    auto* t = new TRel_CPR(pai);
    t->inicia(ok ? tipo : 1);
    return t;
}

// The transfer's rebuild of the launch types: the dialog's period, sector
// and unit, in the currency of the "Descritivo" tab.
void atualizaFluxDetNaTransferencia(db::Database& db, const ParametrosFluxo& p)
{
    ParametrosFluxoDet d;
    d.filtro = {p.inicio, p.fim, p.setor, p.unidade};
    if (TForm_Disp_Fluxo* tela = TForm_Disp_Fluxo::instancia()) d.moeda = tela->Descritivo->moeda();
    // The parameter of the database the transfer runs on, not of the program's connection.
    core::ParameterCache parametros;
    d.multiplasMoedas = parametros.logico(db, QStringLiteral("MultiplasMoedas"));
    d.hoje = QDate::currentDate();
    AtualFluxDet(db, d);
}

} // namespace

void registerFinanceReports()
{
    instalaAtualFluxDet(atualizaFluxDetNaTransferencia);
    ui_common::registerScreen(QStringLiteral("TRel_CPR"), criaTelaRelCPR);
    // "&6 Emissão de Recibo": the fee receipt, modal.
    ui_common::registerScreen(QStringLiteral("TForm_recibo"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_recibo(pai);
    });
    // "Gerar Tarifas Bancárias": one bank fee posted as a settled payable, modal.
    ui_common::registerScreen(QStringLiteral("TForm_tarifas"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_tarifas(pai);
    });
    // Kind 1: the payables and receivables listing.
    instalaRelatorioFinanceiro(TipoRelatorioFin::ContasPagarReceber, std::make_shared<TRel_CPR1>());
    // The daily cash flow: one child window (the menu keeps its item
    // disabled while it lives); its parameter and amount dialogs live for
    // the session and keep their entries.
    ui_common::registerScreen(QStringLiteral("TForm_Disp_Fluxo"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_Disp_Fluxo(pai);
    });
    // The consolidated cash flow: one child window, its menu item disabled
    // while it lives.
    ui_common::registerScreen(QStringLiteral("TForm_FluxoConsol"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_FluxoConsol(pai);
    });
    // The advanced consolidated cash flow and its budget twin, each by its
    // name; the menu's name opens the twin the installation uses.
    ui_common::registerScreen(QStringLiteral("TForm_FluxoConsolAv"), criaTelaFluxoConsolAv);
    ui_common::registerScreen(QStringLiteral("TForm_FluxoConsolAvOrc"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_FluxoConsolAvOrc(pai);
    });
    shell::TMain_Form::registraModulo(QStringLiteral("TRel_Flux"),
                                      [](shell::TMain_Form* janela) -> QObject* { return new TRel_Flux(janela); });
    shell::TMain_Form::registraModulo(QStringLiteral("TForm_soma"),
                                      [](shell::TMain_Form* janela) -> QObject* { return new TForm_soma(janela); });
    // The bank statement: "inicia(1)" from the menu; "inicia(central)"
    // leaves it for the billing central to fill through TelaExtratoCentral.
    ui_common::registerScreen(QStringLiteral("TRel_ban"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* t = new TRel_ban(pai);
        bool ok = false;
        const int modo = r.argument().toInt(&ok);
        if (ok) t->inicia(modo);
        return t;
    });
    // "&4 Saldo de Contas": the bank balances, modal.
    ui_common::registerScreen(QStringLiteral("TRelSaldoBan"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TRelSaldoBan(pai);
    });
    // Kind 3: the payments listing.
    instalaRelatorioFinanceiro(TipoRelatorioFin::Baixas, std::make_shared<TRel_Baixa1>());
    // Kind 5: the financial labels, printed by the label screen.
    instalaRelatorioFinanceiro(TipoRelatorioFin::Etiquetas, std::make_shared<TRel_EtiquetaFin>());
    // Kind 6: the financial report generator over its three datasets.
    instalaRelatorioFinanceiro(TipoRelatorioFin::Gerador, std::make_shared<RelatorioGeradorFinanceiro>());
}

} // namespace lavrix::finance_reports
