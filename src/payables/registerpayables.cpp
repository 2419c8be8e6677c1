#include "payables/registerpayables.h"
#include "core/services/edicaocpr.h"
#include "core/datamodule/atualizacaoarquivos.h"

#include "payables/data/datamfin.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/bancosdados.h"
#include "payables/data/rateioscusteio.h"
#include "payables/screens/tform_ban.h"
#include "payables/screens/tformrateio_valor.h"
#include "payables/screens/tfrmrateiocontrato.h"
#include "payables/screens/tfrmrateiocusteio.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_duplic.h"
#include "payables/screens/tform_cheque.h"
#include "payables/screens/tform_libera.h"
#include "payables/screens/tform_liberapg.h"
#include "payables/screens/tform_liberapgfx.h"
#include "payables/screens/tfrm_baixascc.h"
#include "payables/screens/tform_baixas.h"
#include "payables/screens/tform_selecionamoeda.h"
#include "payables/screens/tfrmvinculacomissao.h"

#include "core/datamodule/modulofinanceiro.h"
#include "core/money/comissoes.h"
#include "core/session.h"
#include "shell/main/tmain_form.h"
#include "platform/ui/prompt.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "core/services/rateiopadrao.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapassocentral.h"

#include <QApplication>
#include <memory>

namespace lavrix::payables {

namespace {

class RateioPadraoCPR : public core::RateioPadrao {
public:
    void RateiaCPR(db::Database& db, int cprIdent) override { RateiaCPRPadrao(db, cprIdent); }
    void RateiaBaixa(db::Database& db, int bIdent) override { RateiaBaixaPadrao(db, bIdent); }
};

// The apportionment dialogs F_Inicia_Rateio opens: the multiple
// apportionment and the apportionment by value.
class DialogosRateioCPR : public core::DialogosRateio {
public:
    bool inicia(core::DialogoRateio dialogo, const core::PedidoRateio& pedido) override
    {
        // A prepared, unshown screen does nothing here: the routines it
        // would offer are services (payables/rules/rotinasrateio.h and
        // rateiovalor.h).
        if (!pedido.exibe) return false;
        if (dialogo == core::DialogoRateio::RateioValor) {
            TFormRateio_Valor tela(QApplication::activeWindow());
            tela.inicia(pedido);
            return tela.resultado();
        }
        TfrmRateioCusteio tela(QApplication::activeWindow());
        tela.Inicia(pedido);
        return tela.resultado();
    }
};
// "Contas a Pagar e Receber": one window. The menu opens it as a child
// with both items disabled; another opener gets the open one, or a new one
// shown as the menu shows it; the billing central enters it itself.
QWidget* criaTelaCpr(QWidget* pai, const ui_common::ScreenRequest& r)
{
    if (r.entry == ui_common::entradaCentral()) {
        // The central shows its own; the one open before gives way to it.
        // Freed at once, so its menu items are given back before the new
        // window takes them.
        if (TForm_cpr* aberta = TForm_cpr::aberta()) {
            aberta->close();
            delete aberta;
        }
        return new TForm_cpr(pai);
    }
    const bool doMenu = !r.command.isEmpty();
    TForm_cpr* t = doMenu ? nullptr : TForm_cpr::aberta();
    const bool nova = !t;
    if (nova) t = new TForm_cpr(pai);
    // The menu's "Inicia(modo)"; other screens enter one document or record
    // through the typed openers (TelaCpr, TelaCprDocumento, TelaCprConta...),
    // which enter the mode they need themselves.
    if (!r.entry.isEmpty() && !t->Inicia(r.argument())) {
        if (nova) delete t;
        return nullptr;
    }
    if (nova && !doMenu)
        if (auto* menu = core::service<core::EstadoMenu>()) menu->mostraTela(QStringLiteral("ContasaReceber1"), r.screen, t);
    return t;
}

// "Inserir CPR" of the invoices asks whether the open window edits a record.
class EdicaoCPRAberta : public core::EdicaoCPR {
public:
    bool CPREmEdicao() override
    {
        TForm_cpr* t = TForm_cpr::aberta();
        return t && t->cpr().isEditing();
    }
};

} // namespace

void registerPayables()
{
    core::installService<core::EdicaoCPR>(std::make_shared<EdicaoCPRAberta>());
    ui_common::registerScreen(QStringLiteral("TForm_cpr"), criaTelaCpr);
    core::installService<core::ModuloFinanceiro>(std::make_shared<DatamFin>());
    // The finance lists follow their registries' saves at once (an open one
    // is read again; a closed one waits for the next login).
    for (const char* tabela : {"Rirod_Tipolan", "Rirod_Setor", "Rirod_Banco"})
        core::registraAtualizacaoCadastro(QString::fromLatin1(tabela), QStringLiteral("payables"), [] {
            if (DatamFin* fin = datamFin(); fin && fin->aberto()) fin->Inicia();
        });
    core::installService<core::RateioPadrao>(std::make_shared<RateioPadraoCPR>());
    // The account rename that also follows transfers and, where the
    // installation links them, clients' and lawyers' accounts.
    RegistraTrocaCodigoBanco();
    ui_common::registerScreen(QStringLiteral("TForm_Ban"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Ban(parent);
        w->inicia();
        return w;
    });
    core::installService<core::DialogosRateio>(std::make_shared<DialogosRateioCPR>());
    // The currency-and-date choice of the listings of firms with several
    // currencies (payments, expenses, time sheets, and the financial reports).
    core::installService<core::SelecaoMoeda>(std::make_shared<SelecaoMoedaDialogo>());
    // By name, for screens that hold only the origin: "Inicia(modo,id)"
    // (modo 0 a record, 1 a payment); nothing opens without one.
    ui_common::registerScreen(QStringLiteral("TfrmRateioCusteio"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        const QStringList partes = r.argument().split(QLatin1Char(','));
        if (partes.size() != 2) return nullptr;
        const std::optional<core::PedidoRateio> p =
            PedidoDaOrigem(core::database(), partes[0].trimmed().toInt(), partes[1].trimmed().toInt());
        if (!p) return nullptr;
        auto* tela = new TfrmRateioCusteio(pai);
        tela->Prepara(*p);
        return tela;
    });
    // "Rateio por Contratos": modeless, "Inicia(cliente;id;valor)" or the
    // record's id alone (its client and value read from it).
    ui_common::registerScreen(QStringLiteral("TfrmRateioContrato"), criaTelaRateioContrato);
    // The cheque of a settlement: its caller fills, shows and frees it.
    ui_common::registerScreen(QStringLiteral("TForm_cheque"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* w = new TForm_cheque(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
    // The current-account entry of transfers, started through TelaBaixasCC.
    ui_common::registerScreen(QStringLiteral("TFrm_baixasCC"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* w = new TFrm_baixasCC(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
    // "Liberação": created with the program's modules and reused; by name
    // the run's one dialog, which its callers run through inicia and never free.
    shell::TMain_Form::registraModulo(QStringLiteral("TForm_Libera"),
                                      [](shell::TMain_Form* janela) -> QObject* { return new TForm_Libera(janela); });
    ui_common::registerScreen(QStringLiteral("TForm_Libera"), [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return TForm_Libera::instancia();
    });
    registraTelaBaixas();
    // "Baixa De Conta": the settlement of one record, through TelaLiberapg.
    registraTelaLiberapg();
    // "Baixa de Conta(s)": the batch settlement, through TelaLiberapgFX.
    registraTelaLiberapgFX();
    registraTelaVinculaComissao();
    registraTelaDuplic();
}

} // namespace lavrix::payables
