#pragma once
// Internal: one CUPS command (lp, lpstat) run for the print layer, started
// with an argument list (never through a shell) and bounded in time; the
// callers turn its outcome into their own messages.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lavrix::print::detail {

struct PrintCommandRun {
    bool started = false;  // the program could be started
    bool finished = false; // it ended within the time allowed (else it was killed)
    bool succeeded = false; // it ended normally with exit code 0
    QByteArray output, errors;
};

// Runs `program` with `args`; `input`, when given, is written to its
// standard input, which is then closed.
PrintCommandRun runPrintCommand(const QString& program, const QStringList& args, const QByteArray* input = nullptr);

} // namespace lavrix::print::detail
