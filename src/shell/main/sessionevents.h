#pragma once
// The power and desktop-session events the main window reacts to: logind's
// PrepareForSleep(bool) signal (org.freedesktop.login1.Manager on the system
// bus, through QtDBus), the session manager's request to save before the
// desktop session ends, and SIGTERM (the way a logout ends the programs still
// running).
#include <QObject>
#include <QString>

class QSocketNotifier;
class QSessionManager;

namespace lavrix::shell {

class TMain_Form;

class SessionEvents : public QObject {
    Q_OBJECT
public:
    // busAddress: the bus logind speaks on; empty takes the variable
    // LAVRIX_LOGIND_BUS_ADDRESS, and without it the system bus.
    explicit SessionEvents(TMain_Form* main, const QString& busAddress = {}, QObject* parent = nullptr);
    ~SessionEvents() override;

    // Whether the watch on PrepareForSleep is in place (no bus: false, and
    // the program goes on without it).
    bool watchingSleep() const { return m_watching; }

    // SIGTERM ends the session as the desktop's end does, then the program.
    void installTerminationHandler();

    static QString busAddressVariable() { return QStringLiteral("LAVRIX_LOGIND_BUS_ADDRESS"); }

public slots:
    void prepareForSleep(bool suspending);

private:
    void commitData(QSessionManager& manager);
    void terminationRequested();

    TMain_Form* m_main;
    QString m_connectionName;
    bool m_watching = false;
    bool m_ended = false;
    QSocketNotifier* m_termNotifier = nullptr;
};

} // namespace lavrix::shell
