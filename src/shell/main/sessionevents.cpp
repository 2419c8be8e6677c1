/*
 * Turns three outside events into calls on the main window. The sleep signal goes to
 * PrepareForSleep; the session manager's request and SIGTERM both go to FimSessaoDesktop, with
 * m_ended making sure that only the first of them does. The constructor sets up the first two,
 * while SIGTERM is watched only after installTerminationHandler.
 */
#include "shell/main/sessionevents.h"

#include "platform/ui/handlerguard.h"
#include "shell/main/tmain_form.h"

#include <QAtomicInteger>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lavrix::shell {

namespace {

const char* const kService = "org.freedesktop.login1";
const char* const kPath = "/org/freedesktop/login1";
const char* const kInterface = "org.freedesktop.login1.Manager";

// At file scope because a signal handler has no object: the handler writes to end 1, the notifier
// reads end 0.
int g_termPipe[2] = {-1, -1};

// Does nothing but write a byte, since Qt calls and memory allocation are not allowed inside a
// signal handler.
extern "C" void onSigterm(int)
{
    const char byte = 1;
    if (g_termPipe[1] >= 0) [[maybe_unused]] auto n = ::write(g_termPipe[1], &byte, 1);
}

QString nextConnectionName()
{
    static QAtomicInteger<int> counter;
    // Qt finds connections by name, so a repeated name would share one connection between objects.
    // The first is "lavrix_logind_1".
    return QStringLiteral("lavrix_logind_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

SessionEvents::SessionEvents(TMain_Form* main, const QString& busAddress, QObject* parent)
    : QObject(parent ? parent : main), m_main(main)
{
    QString address = busAddress;
    if (address.isEmpty()) address = qEnvironmentVariable(busAddressVariable().toLatin1().constData());
    QDBusConnection bus = address.isEmpty() ? QDBusConnection::systemBus()
                                            : QDBusConnection::connectToBus(address, m_connectionName = nextConnectionName());
    // Only logind's own name is listened to: another peer on the bus cannot
    // make the program close its screens.
    if (bus.isConnected())
        m_watching = bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                                 QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &SessionEvents::commitData);
}

SessionEvents::~SessionEvents()
{
    // The name is set only for a private connection; the shared system bus is left open.
    if (!m_connectionName.isEmpty()) QDBusConnection::disconnectFromBus(m_connectionName);
}

void SessionEvents::prepareForSleep(bool suspending)
{
    if (!m_main) return;
    ui::executa(m_main, [&] { m_main->PrepareForSleep(suspending); });
}

void SessionEvents::commitData(QSessionManager&)
{
    if (!m_main || m_ended) return;
    m_ended = true;
    ui::executa(m_main, [&] { m_main->FimSessaoDesktop(); });
}

void SessionEvents::installTerminationHandler()
{
    if (m_termNotifier) return;
    // On failure SIGTERM keeps the action it had.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_termPipe) != 0) return;
    ::fcntl(g_termPipe[1], F_SETFL, O_NONBLOCK);
    m_termNotifier = new QSocketNotifier(g_termPipe[0], QSocketNotifier::Read, this);
    connect(m_termNotifier, &QSocketNotifier::activated, this, &SessionEvents::terminationRequested);
    // Installed last, when the sockets and the notifier are ready to take the byte.
    struct sigaction sa = {};
    sa.sa_handler = onSigterm;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by the signal are resumed instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
}

void SessionEvents::terminationRequested()
{
    char byte = 0;
    // Takes the byte out, or the notifier would fire again for the same signal.
    [[maybe_unused]] auto n = ::read(g_termPipe[0], &byte, 1);
    if (m_main && !m_ended) {
        m_ended = true;
        ui::executa(m_main, [&] { m_main->FimSessaoDesktop(); });
    }
    // Quits even when commitData has already ended the session.
    QCoreApplication::quit();
}

} // namespace lavrix::shell
