// LavrixMail: the mail-sending service. A headless daemon that reads
// ConfigDB.ini from the installation folder and sends the queued e-mails.
//
//   lavrixmail                 run as a daemon (systemd: packaging/lavrixmail.service)
//   lavrixmail --foreground    the same, with every log line also on stderr
//   lavrixmail --once          one pass now, then exit: status 0 when the pass
//                              ran, 1 when it could not (ConfigDB.ini missing
//                              or invalid, database unreachable), so a systemd
//                              unit or a cron line sees the failure
//   lavrixmail --config FILE   another ConfigDB.ini
#include "mail_service/tserviceenviaemail.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[0], &c, 1);
}

// SIGTERM and SIGINT end the daemon between passes (a pass in progress
// finishes first, so no row is sent without being marked).
void quitOnSignals(QCoreApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char c;
        [[maybe_unused]] const auto n = ::read(g_signalPipe[1], &c, 1);
        app.quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("LavrixMail"));
    app.setOrganizationName(QStringLiteral("Lavrix"));
    app.setApplicationVersion(QStringLiteral(LAVRIX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lavrix - Envio Automático de Emails"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption foreground(QStringLiteral("foreground"),
                                        QStringLiteral("Mostra o log também na saída de erros."));
    const QCommandLineOption once(QStringLiteral("once"), QStringLiteral("Faz uma passada de envio e termina."));
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Arquivo ConfigDB.ini a usar."),
                                    QStringLiteral("arquivo"));
    parser.addOptions({foreground, once, config});
    parser.process(app);

    lavrix::mail_service::ServiceOptions options;
    options.configFile = parser.value(config);
    options.echoLog = parser.isSet(foreground) || parser.isSet(once);
    lavrix::mail_service::TServiceEnviaEmail service(options);

    if (parser.isSet(once)) {
        service.enviarEmails();
        return service.lastPassRan() ? 0 : 1;
    }
    quitOnSignals(app);
    service.start();
    return app.exec();
}
