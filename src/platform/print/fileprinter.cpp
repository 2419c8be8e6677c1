/*
 * Prints files and lists print queues by running the CUPS commands through runPrintCommand.
 * printFile checks the path and the queue name first, then hands the job to an installed
 * replacement, or to lp when there is none. The replacements live in two function-local statics
 * that the setters overwrite.
 */
#include "platform/print/fileprinter.h"

#include "platform/print/printcommand.h"

#include <QFileInfo>

namespace lavrix::print {

namespace {

// Created on first use, so a setter may run during static initialisation; the reference lets it
// assign in place.
FilePrinter& installedFilePrinter()
{
    static FilePrinter printer;
    return printer;
}

QueuedFilePrinter& installedQueuedFilePrinter()
{
    static QueuedFilePrinter printer;
    return printer;
}

} // namespace

void setQueuedFilePrinter(QueuedFilePrinter printer) { installedQueuedFilePrinter() = std::move(printer); }

QStringList printQueues()
{
    // A failed command gives the same empty list as a workstation without queues.
    const detail::PrintCommandRun lpstat = detail::runPrintCommand(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    if (!lpstat.started || !lpstat.finished || !lpstat.succeeded) return {};
    QStringList filas;
    for (const QString& l : QString::fromLocal8Bit(lpstat.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!l.trimmed().isEmpty()) filas << l.trimmed();
    return filas;
}

void setFilePrinter(FilePrinter printer) { installedFilePrinter() = std::move(printer); }

bool printFile(const QString& path, QString* error, const QString& queue)
{
    auto fails = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QFileInfo file(path);
    // isFile is also false for a folder. The check comes before the replacements, so they too
    // receive existing files only.
    if (!file.isFile()) return fails(QStringLiteral("O arquivo %1 não existe.").arg(path));
    // lp could read a name with a leading "-" as an option.
    if (queue.trimmed().startsWith(QLatin1Char('-'))) return fails(QStringLiteral("Fila de impressão inválida."));
    // An empty function tests false and falls through to the next choice; otherwise its answer is
    // final and lp is not run.
    if (const QueuedFilePrinter& printer = installedQueuedFilePrinter())
        return printer(file.absoluteFilePath(), queue.trimmed(), error);
    if (const FilePrinter& printer = installedFilePrinter()) return printer(file.absoluteFilePath(), error);
    // An absolute path never reads as an option of lp; the queue is one
    // argument after -d.
    QStringList args;
    if (!queue.trimmed().isEmpty()) args << QStringLiteral("-d") << queue.trimmed();
    args << file.absoluteFilePath();
    const detail::PrintCommandRun lp = detail::runPrintCommand(QStringLiteral("lp"), args);
    if (!lp.started) return fails(QStringLiteral("O programa lp não pôde ser executado."));
    if (!lp.finished) return fails(QStringLiteral("A fila de impressão não respondeu."));
    if (!lp.succeeded) {
        const QString why = QString::fromLocal8Bit(lp.errors).trimmed();
        return fails(why.isEmpty() ? QStringLiteral("A impressão foi recusada.") : why);
    }
    return true;
}

} // namespace lavrix::print
