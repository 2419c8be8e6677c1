#include "nfse_transmission/registernfsetransmission.h"

#include "core/serviceregistry.h"
#include "nfse_transmission/screens/tfrm_nfse_envio.h"
#include "nfse_transmission/screens/tfrmintegracaonotazz.h"
#include "nfse_transmission/screens/tfrmselecaocertificado.h"
#include "nfse_transmission/screens/tform_nfe.h"
#include "nfse_transmission/screens/tform_nfse_wizard.h"
#include "ui_common/screenregistry.h"

namespace lavrix::nfse_transmission {

void registerNFSeTransmission()
{
    // The per-unit wizard the invoice register opens (ui_common::TelaNotasNFSe).
    ui_common::registerScreen(QStringLiteral("TFrm_NFSe_Envio"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_NFSe_Envio(pai);
    });
    // The Notazz gateway's wizard, opened by the register the same way.
    ui_common::registerScreen(QStringLiteral("TfrmIntegracaoNotaZZ"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmIntegracaoNotaZZ(pai);
    });
    // The city wizard the register opens when NFS-e are issued per city (ui_common::TelaWizardNFSe).
    ui_common::registerScreen(QStringLiteral("TForm_NFSe_Wizard"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_NFSe_Wizard(pai);
    });
    // Belo Horizonte's RPS batch screen the invoice register opens (ui_common::TelaLoteNFSe).
    ui_common::registerScreen(QStringLiteral("Tform_nfe"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new Tform_nfe(pai);
    });
    // The certificate selection dialog of the city NFS-e screens.
    core::installService<SeletorCertificadoNFSe>(std::make_shared<SeletorCertificadoJanela>());
}

} // namespace lavrix::nfse_transmission
