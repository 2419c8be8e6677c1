#pragma once
// How a screen's failure reaches the user.
//  - Abort: the one silent abort. It ends the current handler; the user has
//    already been told (or nothing needs telling). The handler guard and the
//    application's safety net ignore it.
//  - reportException: the program's error path for everything else (the
//    global error dialog installs itself with setErrorReporter; until then a
//    plain error box with the message).
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

namespace lavrix::ui {

class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operação abortada"; }
};

// A typed value that does not convert (a date or an amount typed wrong):
// reported as a plain error box with its message, as a conversion error
// is, never as an unexpected failure for the support.
class ErroConversao : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The user-facing text of an exception: a database error's own message, a
// record-set error's text, else what().
QString exceptionText(const std::exception& e);

using ErrorReporter = std::function<void(QObject* sender, const std::exception& e)>;
// Reports e (an Abort is ignored) through the installed reporter.
void reportException(QObject* sender, const std::exception& e);
// Reports something thrown that is no std::exception.
void reportUnknownException(QObject* sender);
// Installs the program's reporter; an empty one restores the plain error box.
void setErrorReporter(ErrorReporter reporter);

} // namespace lavrix::ui
