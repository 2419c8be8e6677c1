/*
 * Fills the shared screen registry with four named factories, each building its screen under the
 * parent the registry passes in. Registering builds no screen; a factory runs when its name is
 * asked for, so a changed string here must also change wherever the screen is opened by name.
 */
#include "contracts/screens/registrocontratocliente.h"

#include "contracts/screens/tfrmcadastrocontratocliente.h"
#include "contracts/screens/tfrmcadastroinstrumento.h"
#include "contracts/screens/tfrmcopiacontrato.h"
#include "contracts/screens/tformccstatus.h"
#include "ui_common/screenregistry.h"

namespace lavrix::contracts {

void registraTelasContratoCliente()
{
    ui_common::registerScreen(QStringLiteral("TfrmCadastroContratoCliente"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TfrmCadastroContratoCliente(parent);
                              });
    ui_common::registerScreen(QStringLiteral("TfrmCadastroInstrumento"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TfrmCadastroInstrumento(parent);
                              });
    // "inicia(<mode>)": mode 2 opens it for consultation.
    ui_common::registerScreen(QStringLiteral("TFormCCStatus"), [](QWidget* parent, const ui_common::ScreenRequest& r) -> QWidget* {
        // The request's argument is text, and toInt gives 0 for an empty or non-numeric one, so
        // inicia then receives mode 0.
        auto* tela = new TFormCCStatus(parent);
        tela->inicia(r.argument().toInt());
        return tela;
    });
    ui_common::registerScreen(QStringLiteral("TfrmCopiaContrato"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TfrmCopiaContrato(parent);
                              });
}

} // namespace lavrix::contracts
