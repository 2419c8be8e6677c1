#include "monitoring/registermonitoring.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "monitoring/data/monitoringlookups.h"
#include "monitoring/rules/regrapastavigilo.h"
#include "monitoring/screens/tfrm_processos_usa_pluvo.h"
#include "monitoring/screens/tfrm_configura_pluvo.h"
#include "monitoring/screens/tfrm_consulta_pluvo.h"
#include "monitoring/screens/tfrm_config_chave_vigilo.h"
#include "monitoring/screens/tfrm_info_processo.h"
#include "monitoring/screens/tfrm_vigilo_menu.h"
#include "monitoring/screens/tfrm_vigilotela.h"
#include "monitoring/screens/tfrm_vigilo_nova_pasta.h"
#include "ui_common/screenregistry.h"

namespace lavrix::monitoring {

void registerMonitoring()
{
    registerMonitoringLookups(core::datamGer());
    // The folder's monitoring rule on every save and its instances' status line.
    instalaGanchosPastaVigilo();
    ui_common::registerScreen(QStringLiteral("TFrm_Processos_Usa_Pluvo"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* { return new TFrm_Processos_Usa_Pluvo(pai); });
    ui_common::registerScreen(QStringLiteral("TFrm_Vigilo_Menu"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* { return new TFrm_Vigilo_Menu(pai); });
    ui_common::registerScreen(QStringLiteral("TFrm_Vigilo_Nova_Pasta"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* { return new TFrm_Vigilo_Nova_Pasta(pai); });
    // The dialogs of one lawsuit instance, given its row through
    // ui_common::TelaDistribuicaoVigilo: its key, the robot's history and the
    // product's program.
    ui_common::registerScreen(QStringLiteral("TFrm_Config_Chave_Vigilo"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_Config_Chave_Vigilo(pai);
    });
    ui_common::registerScreen(QStringLiteral("TFrm_Info_Processo"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_Info_Processo(pai);
    });
    ui_common::registerScreen(QStringLiteral("TFrm_VigiloTela"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_VigiloTela(pai);
    });
    // The menu's query over every folder; the folder screen lists one
    // folder's received movements through ui_common::TelaConsultaVigilo.
    ui_common::registerScreen(QStringLiteral("TFrm_Consulta_Pluvo"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_Consulta_Pluvo(pai);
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
