#include "bankslips/registerbankslips.h"

#include "bankslips/rules/servicoboletosprograma.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_baixa.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_retorno.h"
#include "core/serviceregistry.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"

#include <memory>

namespace lavrix::bankslips {

namespace registrobankslips {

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
    core::installService<core::ServicoBoletos>(std::make_shared<ServicoBoletosPrograma>());
    ui_common::registerScreen(TelaBaixaBoleto(), registrobankslips::criaBaixaBoleto);
    // The return-file screen, opened by the slip manager (TelaRetornoBoleto).
    ui_common::registerScreen(QStringLiteral("TFrm_Gerenciador_Boleto_Retorno"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Gerenciador_Boleto_Retorno(parent);
                              });
}

} // namespace lavrix::bankslips
