#include "registries/screens/telaslocais.h"

#include "registries/screens/tform_capital.h"
#include "registries/screens/tform_decisoes.h"
#include "registries/screens/tform_docum.h"
#include "registries/screens/tform_evara.h"
#include "registries/screens/tform_instancia.h"
#include "registries/screens/tform_ritos.h"
#include "registries/screens/tform_tipovara.h"
#include "registries/screens/tfrm_vinculo_rito_setor.h"
#include "registries/screens/tfrmvaras.h"
#include "registries/screens/tfrm_codmov_texto_selecionar.h"
#include "ui_common/screenregistry.h"

namespace lavrix::registries {

void registraTelasLocais()
{
    using ui_common::ScreenRequest;
    ui_common::registerScreen(QStringLiteral("TForm_Capital"),
                              [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TForm_Capital(parent); });
    ui_common::registerScreen(QStringLiteral("TForm_Instancia"),
                              [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TForm_Instancia(parent); });
    ui_common::registerScreen(QStringLiteral("TForm_TipoVara"),
                              [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TForm_TipoVara(parent); });
    ui_common::registerScreen(QStringLiteral("TFrmVaras"),
                              [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TFrmVaras(parent); });
    ui_common::registerScreen(QStringLiteral("TForm_Ritos"),
                              [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TForm_Ritos(parent); });
    ui_common::registerScreen(QStringLiteral("TFrm_Vinculo_Rito_Setor"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        return new TFrm_Vinculo_Rito_Setor(parent);
    });
    ui_common::registerScreen(QStringLiteral("TForm_Docum"),
                              [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TForm_Docum(parent); });
    ui_common::registerScreen(QStringLiteral("TForm_Decisoes"),
                              [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TForm_Decisoes(parent); });
    ui_common::registerScreen(QStringLiteral("TForm_EVara"),
                              [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TForm_EVara(parent); });
    ui_common::registerScreen(QStringLiteral("TFrm_CodMov_Texto_Selecionar"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        return new TFrm_CodMov_Texto_Selecionar(parent);
    });
}

} // namespace lavrix::registries
