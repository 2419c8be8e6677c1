#include "bankslips/registerbankslips.h"

#include "bankslips/reports/servicoboletosimpressao.h"
#include "bankslips/screens/tfrm_cnab_remessa.h"
#include "bankslips/screens/tfrm_cnab_retorno.h"
#include "bankslips/screens/tform_bancocob.h"
#include "bankslips/screens/tform_enviacob.h"
#include "bankslips/screens/tfrm_gerenciador_boleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_baixa.h"
#include "bankslips/screens/tfrmboletos.h"
#include "bankslips/screens/tfrmretornobancario.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_remessa.h"
#include "bankslips/services/ambienteemailboleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_retorno.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"

#include <memory>

namespace lavrix::bankslips {

namespace registrobankslips {

// The slip manager: the menu's one window; another screen gets the open
// one, or a new one shown as the menu shows it.
QWidget* criaGerenciadorBoleto(QWidget* pai, const ui_common::ScreenRequest& r)
{
    const bool doMenu = !r.command.isEmpty();
    if (!doMenu)
        if (TFrm_Gerenciador_Boleto* aberta = TFrm_Gerenciador_Boleto::aberta()) return aberta;
    auto* t = new TFrm_Gerenciador_Boleto(pai);
    try {
        t->inicia();
    } catch (...) {
        delete t;
        throw;
    }
    if (!doMenu)
        if (auto* menu = core::service<core::EstadoMenu>()) menu->mostraTela(QStringLiteral("BGerenciadordeBoleto1"), r.screen, t);
    return t;
}


// The manual settlement of one slip: the entry names it
// (EntradaBaixaBoleto).
QWidget* criaBaixaBoleto(QWidget* pai, const ui_common::ScreenRequest& r)
{
    bool ok = false;
    const int codigo = r.argument().toInt(&ok);
    auto* tela = new TFrm_Gerenciador_Boleto_Baixa(pai);
    if (!ok || !tela->CarregarBoleto(codigo)) {
        delete tela;
        ui::warning(QStringLiteral("Boleto não encontrado !"));
        return nullptr;
    }
    return tela;
}

} // namespace registrobankslips

// The slip service the invoices, billing, expenses and payables ask; the
// slip screens and the bank files register here as they come.
void registerBankslips()
{
    auto servico = std::make_shared<ServicoBoletosImpressao>();
    servico->setAmbienteEmail(&AmbienteEmailBoletoPrograma);
    core::installService<core::ServicoBoletos>(servico);
    // The remittance screen: the slip manager lists its slips or a past
    // remittance through ui_common::TelaRemessaBoleto, then shows it.
    ui_common::registerScreen(QStringLiteral("TFrm_Gerenciador_Boleto_Remessa"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Gerenciador_Boleto_Remessa(pai);
                              });
    ui_common::registerScreen(TelaBaixaBoleto(), registrobankslips::criaBaixaBoleto);
    registraTelaRemessaPagamento();
    // The import of the payment return, opened by the menu.
    registraTelaRetornoPagamento();
    ui_common::registerScreen(QStringLiteral("TFrm_Gerenciador_Boleto"), registrobankslips::criaGerenciadorBoleto);
    // The slip-issuing screen every money screen opens through AbreBoleto.
    registraTelaBoletos();
    // The collection agreements registry ("G Banco Cobrança").
    ui_common::registerScreen(QStringLiteral("Tform_bancoCob"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new Tform_bancoCob(parent);
    });
    // The collection remittance ("0 Envio de Cobrança"): a new window on each click.
    ui_common::registerScreen(QStringLiteral("TForm_EnviaCob"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_EnviaCob(parent);
    });
    // The return-file screen, opened by the slip manager (TelaRetornoBoleto).
    ui_common::registerScreen(QStringLiteral("TFrm_Gerenciador_Boleto_Retorno"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Gerenciador_Boleto_Retorno(parent);
                              });
    // The collection return viewer ("A Retorno de Cobrança").
    registraTelaRetornoBancario();
}

} // namespace lavrix::bankslips
