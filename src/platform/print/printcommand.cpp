/*
 * Runs one external command on the calling thread and records how far it got, setting the result's
 * flags stage by stage.
 */
#include "platform/print/printcommand.h"

#include <QProcess>

namespace lavrix::print::detail {

PrintCommandRun runPrintCommand(const QString& program, const QStringList& args, const QByteArray* input)
{
    constexpr int kPrintCommandTimeoutMs = 30000;
    PrintCommandRun run;
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(kPrintCommandTimeoutMs)) return run;
    run.started = true;
    if (input) {
        p.write(*input);
        // Marks the end of the input; a program reading to the end would otherwise wait until the
        // time-out.
        p.closeWriteChannel();
    }
    if (!p.waitForFinished(kPrintCommandTimeoutMs)) {
        p.kill();
        // Collects the killed process before QProcess is destroyed.
        p.waitForFinished();
        return run;
    }
    run.finished = true;
    run.succeeded = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    run.output = p.readAllStandardOutput();
    run.errors = p.readAllStandardError();
    return run;
}

} // namespace lavrix::print::detail
