#include "platform/print/fileprinter.h"

#include "platform/print/printcommand.h"

#include <QFileInfo>

namespace lavrix::print {

namespace {

FilePrinter& installedFilePrinter()
{
    static FilePrinter printer;
    return printer;
}

} // namespace

void setFilePrinter(FilePrinter printer) { installedFilePrinter() = std::move(printer); }

bool printFile(const QString& path, QString* error)
{
    auto fails = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QFileInfo file(path);
    if (!file.isFile()) return fails(QStringLiteral("O arquivo %1 não existe.").arg(path));
    if (const FilePrinter& printer = installedFilePrinter()) return printer(file.absoluteFilePath(), error);
    // An absolute path never reads as an option of lp.
    const detail::PrintCommandRun lp = detail::runPrintCommand(QStringLiteral("lp"), {file.absoluteFilePath()});
    if (!lp.started) return fails(QStringLiteral("O programa lp não pôde ser executado."));
    if (!lp.finished) return fails(QStringLiteral("A fila de impressão não respondeu."));
    if (!lp.succeeded) {
        const QString why = QString::fromLocal8Bit(lp.errors).trimmed();
        return fails(why.isEmpty() ? QStringLiteral("A impressão foi recusada.") : why);
    }
    return true;
}

} // namespace lavrix::print
