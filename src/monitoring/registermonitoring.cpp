#include "monitoring/registermonitoring.h"

#include "core/datamodule/tdatam_ger.h"
#include "monitoring/data/monitoringlookups.h"
#include "monitoring/screens/tfrm_processos_usa_pluvo.h"
#include "monitoring/screens/tfrm_configura_pluvo.h"
#include "monitoring/screens/tfrm_consulta_pluvo.h"
#include "monitoring/screens/painelmovimentacaovigilo.h"
#include "monitoring/screens/tfrm_vigilo_menu.h"
#include "ui_common/screenregistry.h"

namespace lavrix::monitoring {

void registerMonitoring()
{
    registerMonitoringLookups(core::datamGer());
    ui_common::registerScreen(QStringLiteral("TFrm_Processos_Usa_Pluvo"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* { return new TFrm_Processos_Usa_Pluvo(pai); });
    ui_common::registerScreen(QStringLiteral("TFrm_Vigilo_Menu"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* { return new TFrm_Vigilo_Menu(pai); });
    // From the folder screen ("pasta(P-1)"): on one folder, the filters hidden.
    ui_common::registerScreen(QStringLiteral("TFrm_Consulta_Pluvo"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* w = new TFrm_Consulta_Pluvo(pai);
        if (r.entry.startsWith(QStringLiteral("pasta(")) && !r.argument().isEmpty())
            w->movimentacao()->abrePasta(r.argument());
        return w;
    });
    // Opened alone it is the general configuration.
    ui_common::registerScreen(QStringLiteral("TFrm_Configura_Pluvo"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* w = new TFrm_Configura_Pluvo(pai);
        w->ocultaAba(TFrm_Configura_Pluvo::Aba::Movimentacao);
        w->ocultaAba(TFrm_Configura_Pluvo::Aba::Tribunal);
        return w;
    });
}

} // namespace lavrix::monitoring
