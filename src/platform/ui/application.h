#pragma once
// The application object of every deliverable with windows (and of the test
// programs). Its notify is the program's one safety net: an exception that
// escapes an event or a handler connected without the handler guard is
// handed to ui::reportException (the silent abort is dropped) and the
// program goes on. It is the only notify override of the program; the global
// error dialog plugs in through ui::setErrorReporter.
#include <QApplication>

namespace lavrix::ui {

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
