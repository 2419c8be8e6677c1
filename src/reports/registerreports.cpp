#include "reports/registerreports.h"

#include "core/datamodule/atualizacaoarquivos.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/screens/controlesfiltro.h"
#include "reports/screens/impressaorelatorios.h"
#include "reports/screens/tfrmlistapesquisa.h"
#include "reports/screens/tfrmmultiselecao.h"
#include "reports/screens/tfrmpesquisarelatorio.h"
#include "reports/screens/tform_graf.h"
#include "reports/screens/tfrmrelatorios.h"
#include "reports/screens/tfrmrelatoriosmerrow.h"
#include "reports/screens/impressaorelproc.h"
#include "reports/screens/modelo4relproc.h"
#include "reports/screens/trel_proc.h"
#include "reports/screens/tfrmetiquetapadrao.h"
#include "core/serviceregistry.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"

namespace lavrix::reports {

void registerReports()
{
    // The report screens' lists follow their registries' saves while the
    // module is open (a closed one reads them at its next start).
    for (const char* tabela : {"Rirod_Advogado", "Rirod_TipoP", "Rirod_FaseP", "Rirod_TipoDema", "Rirod_Rito",
                               "Rirod_GrupoCliente", "Rirod_Esfera", "Rirod_decisoes", "Rirod_CodMov", "Rirod_Tribunais",
                               "Rirod_Capitais", "Rirod_Instancia", "Rirod_Varas", "Rirod_P_Sucesso", "Rirod_Objetos"})
        core::registraAtualizacaoCadastro(QString::fromLatin1(tabela), QStringLiteral("reports"), [] {
            if (dmRelatorios().aberto()) dmRelatorios().LeListas();
        });
    ui_common::registerScreen(QStringLiteral("TfrmMultiSelecao"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmMultiSelecao(parent);
    });
    // The saved report filters: the two dialogs and the restore every owner's Busca runs.
    ui_common::registerScreen(QStringLiteral("TfrmPesquisaRelatorio"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmPesquisaRelatorio(parent);
    });
    ui_common::registerScreen(QStringLiteral("TfrmListaPesquisa"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmListaPesquisa(parent);
    });
    // The report generator: the menu's "I Gerador de Relatórios" and
    // "Possibilidade de Perda", and the folder screen's summary.
    ui_common::registerScreen(QStringLiteral("TfrmRelatorios"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmRelatorios(parent);
    });
    // Its variant of the Merrow installation, from "I Gerador de Relatórios".
    ui_common::registerScreen(QStringLiteral("TfrmRelatoriosMerrow"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmRelatoriosMerrow(parent);
    });
    // The case-folder report, from the menu and the folder screens.
    ui_common::registerScreen(QStringLiteral("TRel_Proc"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TRel_Proc(parent);
        ui_common::DesabilitaMinimizar(tela);
        return tela;
    });
    // The statistics screen, from the menu's "&5 Estatísticas e Saneamentos de Processos".
    ui_common::registerScreen(QStringLiteral("Tform_graf"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new Tform_graf(parent);
    });
    // The label layouts and label printing, from the client registry, the
    // case-folder report and the financial labels.
    ui_common::registerScreen(QStringLiteral("TFrmEtiquetaPadrao"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrmEtiquetaPadrao(parent);
    });
    InstalaImpressaoRelProc(ImprimeRelProc);
    // The fourth model of Zeph, Orvane and Velden.
    InstalaModelo4RelProc();
    // The generator's general report and folder summary.
    core::installService<ImpressaoGerador>(std::make_shared<ImpressaoRelatorios>());
    core::installService<ui_common::RestauradorFiltroRelatorio>(std::make_shared<RestauradorFiltros>());
}

} // namespace lavrix::reports
