#include "registries/screens/telaslocais.h"

#include "registries/screens/tform_evara.h"
#include "registries/screens/tfrm_codmov_texto_selecionar.h"
#include "ui_common/screenregistry.h"

namespace lavrix::registries {

void registraTelasLocais()
{
    using ui_common::ScreenRequest;
    ui_common::registerScreen(QStringLiteral("TForm_EVara"),
                              [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TForm_EVara(parent); });
    ui_common::registerScreen(QStringLiteral("TFrm_CodMov_Texto_Selecionar"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        return new TFrm_CodMov_Texto_Selecionar(parent);
    });
}

} // namespace lavrix::registries
