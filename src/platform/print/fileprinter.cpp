#include "platform/print/fileprinter.h"

#include <QFileInfo>
#include <QProcess>

namespace lavrix::print {

namespace {

FilePrinter& installedFilePrinter()
{
    static FilePrinter printer;
    return printer;
}

constexpr int kFilePrintTimeoutMs = 30000;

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
    QProcess p;
    // An absolute path never reads as an option of lp.
    p.start(QStringLiteral("lp"), {file.absoluteFilePath()});
    if (!p.waitForStarted(kFilePrintTimeoutMs)) return fails(QStringLiteral("O programa lp não pôde ser executado."));
    if (!p.waitForFinished(kFilePrintTimeoutMs)) {
        p.kill();
        p.waitForFinished();
        return fails(QStringLiteral("A fila de impressão não respondeu."));
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return fails(why.isEmpty() ? QStringLiteral("A impressão foi recusada.") : why);
    }
    return true;
}

} // namespace lavrix::print
