#pragma once
// The application object of every deliverable with windows (and of the test
// programs). Its notify is the program's one safety net: an exception that
// escapes an event or a handler connected without the handler guard is
// handed to ui::reportException (the silent abort is dropped) and the
// program goes on. It is the only notify override of the program; the global
// error dialog plugs in through ui::setErrorReporter.
#include <QApplication>

namespace lavrix::ui {

// Names the local time zone to the C library once (TZ=":/etc/localtime" when
// TZ is unset): without it every conversion of a local date and time looks
// the zone file up on disk again, which runs that read thousands of dates
// paid for. The zone is the same; a TZ already set stays.
void fixaFusoLocal();

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // An exception escaping while one is being reported is logged only, so a
    // failing report cannot open dialogs without end.
    bool m_reporting = false;
};

} // namespace lavrix::ui
