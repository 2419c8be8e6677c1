/*
 * Puts the main program together around a window the caller has already built, in two calls.
 * assembleLavrix registers the subsystems, lets the window create its modules, then connects menu,
 * start sequence and session events; startLavrix later runs that start sequence. The start
 * sequence reaches the agenda, timesheets, registries and browser code through the hooks filled
 * here, so they must be set before it runs. The window has to outlive the result, because hooks
 * and returned objects keep its address.
 */
#include "assembly.h"

#include "agenda/registeragenda.h"
#include "bankslips/registerbankslips.h"
#include "billing/registerbilling.h"
#include "case_utilities/registercaseutilities.h"
#include "case_intake/registercaseintake.h"
#include "integrations/registerintegrations.h"
#include "catalogues/registercatalogues.h"
#include "contracts/registercontracts.h"
#include "documents/registerdocuments.h"
#include "expenses/registerexpenses.h"
#include "finance_reports/registerfinancereports.h"
#include "folders/registerfolders.h"
#include "folders_quick/registerfoldersquick.h"
#include "invoices/registerinvoices.h"
#include "monitoring/registermonitoring.h"
#include "nfse_transmission/registernfsetransmission.h"
#include "payables/registerpayables.h"
#include "publications/registerpublications.h"
#include "registries/registerregistries.h"
#include "registries/screens/tform_news.h"
#include "reports/registerreports.h"
#include "shell/browser/tfrm_site.h"
#include "shell/login/abertura.h"
#include "shell/login/shellcommands.h"
#include "shell/main/sessionevents.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "shell/security/profiles/tfrm_perfil_selecionar.h"
#include "timesheets/registertimesheets.h"
#include "ui_common/tform_obsger.h"
#include "workflow/registerworkflow.h"
#include "workshop/registerworkshop.h"

#include <mutex>

namespace lavrix::app {

void registerSubsystems()
{
    static std::once_flag once;
    // A concurrent caller waits here until the first one has finished, so nobody goes on with half
    // the registrations. Registration is per process, while assembleLavrix creates modules, menu
    // and hooks anew for each window it is given.
    std::call_once(once, [] {
        // The long-lived modules' fixed order follows this order too.
        ui_common::registerUiCommonScreens();
        catalogues::registerCatalogues();
        folders_quick::registerFoldersQuick();
        agenda::registerAgenda();
        shell::registerShellScreens();
        registries::registerRegistries();
        folders::registerFolders();
        workflow::registerWorkflow();
        publications::registerPublications();
        contracts::registerContracts();
        timesheets::registerTimesheets();
        monitoring::registerMonitoring();
        billing::registerBilling();
        payables::registerPayables();
        bankslips::registerBankslips();
        invoices::registerInvoices();
        nfse_transmission::registerNFSeTransmission();
        expenses::registerExpenses();
        workshop::registerWorkshop();
        documents::registerDocuments();
        reports::registerReports();
        finance_reports::registerFinanceReports();
        case_utilities::registerCaseUtilities();
        case_intake::registerCaseIntake();
        integrations::registerIntegrations();
    });
}

AssembledProgram assembleLavrix(shell::TMain_Form& window, const QStringList& arguments)
{
    registerSubsystems();
    // Every subsystem has named its long-lived modules by now.
    window.criaModulos();
    AssembledProgram p;
    // The menu comes before the start sequence and the session wiring, which both take its
    // pointer.
    p.menu = new shell::MainMenu(&window);
    shell::installShellCommands(*p.menu);
    p.menu->setCustomHandler(QStringLiteral("mnuPainelPrazosTarefas"), [] { agenda::AbrePainelPrazos(); });

    auto* abertura = new shell::Abertura(&window, p.menu);
    p.abertura = abertura;
    abertura->setArguments(arguments);
    // The hooks run after this function has returned, so they hold the window as a pointer copied
    // by value.
    shell::TMain_Form* main = &window;
    abertura->hooks().browser = [main] { shell::CriaBrowser(main); };
    // The quit hook is looked up when the profile choice runs, not now, so one set after assembly
    // is still used. The bool passed in is ignored.
    abertura->hooks().profiles = [main, abertura](bool) { shell::SelecionaPerfilAoEntrar(main, abertura->hooks().quit); };
    abertura->hooks().news = [main] { registries::MostraNovidades(main); };
    abertura->hooks().forcedTimesheet = [](int dias) { timesheets::FichaTempoForcadaAoEntrar(dias); };
    // Captures its own copy of the command line, as the caller's list may be gone when the hook
    // runs.
    abertura->hooks().agenda = [arguments] { agenda::ChecaPrazosAoEntrar(arguments); };
    abertura->hooks().deadlinePanel = [](bool espera) { agenda::AbrePainelPrazosAoEntrar(espera); };
    // User switch, closing, reconnection, sleep and the end of the desktop session.
    window.setSessao(abertura, p.menu);
    // Only constructed here: installing the termination handler is a separate call on the returned
    // pointer.
    p.sessionEvents = new shell::SessionEvents(&window);
    return p;
}

bool startLavrix(const AssembledProgram& program, shell::TMain_Form& window)
{
    // Needs a program filled by assembleLavrix; in a default AssembledProgram this pointer is
    // null.
    const bool entrou = program.abertura->run(false, false);
    if (entrou) window.IniciaLembretePrazos();
    return entrou;
}

} // namespace lavrix::app
