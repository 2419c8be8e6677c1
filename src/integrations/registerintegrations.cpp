#include "integrations/registerintegrations.h"

#include "core/session.h"
#include "integrations/screens/tfrm_enviaremail.h"
#include "mail/mailhelpers.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <memory>

namespace lavrix::integrations {

namespace {

// The mail screen for one request: modal, freed when it closes.
bool mostraTelaEnvioEmail(const mail::PedidoEmail& pedido)
{
    auto tela = std::make_unique<TFrm_EnviarEmail>(QApplication::activeWindow());
    return tela->executa(pedido);
}

} // namespace

void registerIntegrations()
{
    // Each screen and service of the integrations registers itself here.
    ui_common::registerScreen(QStringLiteral("TFrm_EnviarEmail"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TFrm_EnviarEmail(parent);
        mail::PedidoEmail vazio;
        vazio.unidade = core::session().unit;
        tela->inicia(vazio);
        return tela;
    });
    mail::setTelaEnvioEmail(mail::TelaEnvioEmail(&mostraTelaEnvioEmail));
    // The report runner's "Enviar E-mail" goes through the same screen.
    ui_common::setEnviaEmail([](const ui_common::EmailRelatorio& m) {
        mail::EnviaEmailGeral(m.para.join(u';'), m.assunto, m.corpo, m.unidade, m.anexos, m.origem, m.chave,
                              m.automatico, m.confirmacaoLeitura);
    });
}

} // namespace lavrix::integrations
