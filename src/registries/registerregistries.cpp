#include "registries/registerregistries.h"

#include "core/datamodule/tdatam_ger.h"
#include "registries/data/registrieslookups.h"
#include "registries/rename/trocacodigoregistros.h"
#include "registries/screens/tform_advogado.h"
#include "registries/screens/tform_codigo.h"
#include "registries/screens/tform_feriado.h"
#include "registries/screens/tform_lan.h"
#include "registries/screens/tform_set.h"
#include "registries/screens/tform_tipodebite.h"
#include "registries/screens/tform_und.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"

namespace lavrix::registries {

namespace {

void registraTelas()
{
    using ui_common::ScreenRequest;
    ui_common::registerScreen(QStringLiteral("TForm_set"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_set(parent);
        w->inicia();
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_lan"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_lan(parent);
        ui_common::DesabilitaMinimizar(w);
        w->inicia();
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_Codigo"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Codigo(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_TipoDebite"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_TipoDebite(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_Und"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Und(parent);
        ui_common::DesabilitaMinimizar(w);
        if (!w->inicia()) {
            delete w;
            return nullptr;
        }
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_Advogado"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Advogado(parent);
        w->inicia();
        return w;
    });
    ui_common::registerScreen(QStringLiteral("TForm_Feriado"), [](QWidget* parent, const ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Feriado(parent);
        w->inicia();
        return w;
    });
}

} // namespace

void registerRegistries()
{
    registraServicosTroca();
    registerRegistriesLookups(core::datamGer());
    registraTelas();
}

} // namespace lavrix::registries
