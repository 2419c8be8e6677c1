/*
 * Catches the exceptions that escape event handlers, reports each one and lets the event loop
 * carry on.
 */
#include "platform/ui/application.h"

#include "platform/ui/failure.h"

#include <QPointer>
#include <QtDebug>

namespace lavrix::ui {

void fixaFusoLocal()
{
    // A TZ that is already set wins, even an empty one.
    if (qEnvironmentVariableIsSet("TZ")) return;
    qputenv("TZ", ":/etc/localtime");
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { fixaFusoLocal(); }

bool Application::notify(QObject* receiver, QEvent* event)
{
    // The receiver may be gone once the exception has unwound.
    const QPointer<QObject> target(receiver);
    auto report = [&](const std::exception* e) {
        // An exception that arrives while a report is still running is only logged, so reports
        // never nest.
        if (m_reporting) {
            qCritical("Exceção durante o relato de outra: %s", e ? e->what() : "desconhecida");
            return;
        }
        m_reporting = true;
        try {
            if (e) reportException(target.data(), *e);
            else reportUnknownException(target.data());
        } catch (const std::exception& failed) {
            qCritical("Falha ao relatar uma exceção: %s", failed.what());
        } catch (...) {
            qCritical("Falha ao relatar uma exceção");
        }
        // Reached after a failed report too, since both handlers above swallow the exception;
        // otherwise later exceptions would only be logged.
        m_reporting = false;
    };
    // Abort ends the event silently, with no report.
    try {
        return QApplication::notify(receiver, event);
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        report(&e);
    } catch (...) {
        report(nullptr);
    }
    // The event reached its receiver, whose handling ended here.
    return true;
}

} // namespace lavrix::ui
