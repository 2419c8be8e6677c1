// Lavrix: the main program.
#include "agenda/registeragenda.h"
#include "catalogues/registercatalogues.h"
#include "core/files/embeddeddatabase.h"
#include "folders/registerfolders.h"
#include "folders_quick/registerfoldersquick.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/application.h"
#include "platform/ui/prompt.h"
#include "publications/registerpublications.h"
#include "registries/registerregistries.h"
#include "registries/screens/tform_news.h"
#include "workflow/registerworkflow.h"
#include "shell/browser/tfrm_site.h"
#include "shell/errors/fatalsignals.h"
#include "shell/errors/tfrm_comunica_erro.h"
#include "shell/login/abertura.h"
#include "shell/login/shellcommands.h"
#include "shell/main/sessionevents.h"
#include "shell/main/tmain_form.h"
#include "shell/security/profiles/tfrm_perfil_selecionar.h"
#include "shell/menu/mainmenu.h"
#include "timesheets/registertimesheets.h"
#include "shell/security/passwordhash.h"
#include "ui_common/tform_obsger.h"

#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    // --hash-senha: the hash of a password read from the standard input, for
    // the maintenance login of the installation settings.
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--hash-senha") {
            QCoreApplication core(argc, argv);
            QTextStream in(stdin);
            QTextStream(stdout) << lavrix::shell::hashPassword(in.readLine()) << Qt::endl;
            return 0;
        }
        // --sela-segredo: a secret read from the standard input, sealed under
        // the installation key, for the installation settings that keep one
        // (the support report's password).
        if (QByteArray(argv[i]) == "--sela-segredo") {
            QCoreApplication core(argc, argv);
            QTextStream in(stdin);
            try {
                QTextStream(stdout) << lavrix::crypto::seal(in.readLine()) << Qt::endl;
            } catch (const lavrix::crypto::SecretError& e) {
                QTextStream(stderr) << e.text() << Qt::endl;
                return 1;
            }
            return 0;
        }
    }
    lavrix::ui::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Lavrix"));
    lavrix::shell::instalaTratadorSinaisFatais();
    lavrix::ui::installPortugueseTranslations();
    // Every error no screen handles goes to the global error dialog.
    lavrix::shell::registerErrorDialog();
    // --embedded: the local SQLite database and its DB.Lav entry, made when missing.
    if (const QString failure = lavrix::core::EmbeddedDatabase::prepareIfAsked(app.arguments()); !failure.isEmpty())
        lavrix::ui::error(failure);
    // The main window first, then the long-lived modules in their fixed order.
    lavrix::shell::TMain_Form window;
    lavrix::ui_common::registerUiCommonScreens();
    lavrix::catalogues::registerCatalogues();
    lavrix::folders_quick::registerFoldersQuick();
    lavrix::agenda::registerAgenda();
    lavrix::shell::registerShellScreens();
    lavrix::registries::registerRegistries();
    lavrix::folders::registerFolders();
    lavrix::workflow::registerWorkflow();
    lavrix::publications::registerPublications();
    lavrix::timesheets::registerTimesheets();
    // Every subsystem has named its long-lived modules by now.
    window.criaModulos();
    auto* menu = new lavrix::shell::MainMenu(&window);
    lavrix::shell::installShellCommands(*menu);
    auto* abertura = new lavrix::shell::Abertura(&window, menu);
    abertura->hooks().browser = [&window] { lavrix::shell::CriaBrowser(&window); };
    abertura->hooks().profiles = [&window, abertura](bool) {
        lavrix::shell::SelecionaPerfilAoEntrar(&window, abertura->hooks().quit);
    };
    abertura->hooks().news = [&window] { lavrix::registries::MostraNovidades(&window); };
    abertura->hooks().forcedTimesheet = [](int dias) { lavrix::timesheets::FichaTempoForcadaAoEntrar(dias); };
    abertura->hooks().agenda = [&app] { lavrix::agenda::ChecaPrazosAoEntrar(app.arguments()); };
    abertura->hooks().deadlinePanel = [](bool espera) { lavrix::agenda::AbrePainelPrazosAoEntrar(espera); };
    menu->setCustomHandler(QStringLiteral("mnuPainelPrazosTarefas"), [] { lavrix::agenda::AbrePainelPrazos(); });
    // User switch, closing, reconnection, sleep and the end of the desktop session.
    window.setSessao(abertura, menu);
    auto* eventos = new lavrix::shell::SessionEvents(&window);
    eventos->installTerminationHandler();
    window.showMaximized();
    // The start sequence runs once the main window is on screen.
    QTimer::singleShot(0, &window, [abertura] { abertura->run(false, false); });
    return app.exec();
}
