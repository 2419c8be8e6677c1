// Lavrix: the main program.
#include "assembly/assembly.h"
#include "core/files/embeddeddatabase.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/application.h"
#include "platform/ui/prompt.h"
#include "shell/errors/fatalsignals.h"
#include "shell/errors/tfrm_comunica_erro.h"
#include "shell/main/sessionevents.h"
#include "shell/main/tmain_form.h"
#include "shell/security/passwordhash.h"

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
    // The main window first, then every subsystem assembled on it.
    lavrix::shell::TMain_Form window;
    const lavrix::app::AssembledProgram program = lavrix::app::assembleLavrix(window, app.arguments());
    program.sessionEvents->installTerminationHandler();
    window.showMaximized();
    // The start sequence runs once the main window is on screen.
    QTimer::singleShot(0, &window, [&program, &window] { lavrix::app::startLavrix(program, window); });
    return app.exec();
}
