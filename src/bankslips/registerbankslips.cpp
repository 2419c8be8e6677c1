#include "bankslips/registerbankslips.h"

#include "bankslips/rules/servicoboletosprograma.h"
#include "bankslips/screens/tfrm_gerenciador_boleto.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "ui_common/screenregistry.h"

#include <memory>

namespace lavrix::bankslips {

namespace {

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

} // namespace

// The slip service the invoices, billing, expenses and payables ask, and the
// slip screens; the bank files register here as they come.
void registerBankslips()
{
    core::installService<core::ServicoBoletos>(std::make_shared<ServicoBoletosPrograma>());
    ui_common::registerScreen(QStringLiteral("TFrm_Gerenciador_Boleto"), criaGerenciadorBoleto);
}

} // namespace lavrix::bankslips
