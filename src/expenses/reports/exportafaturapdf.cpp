/*
 * Prepares a report and writes it as a PDF, turning exceptions into a log entry and a false result
 * so that none reaches the caller.
 */
#include "expenses/reports/exportafaturapdf.h"

#include "platform/report/bandedreport.h"
#include "platform/report/render.h"

#include <QDir>
#include <QFile>
#include <QtDebug>
#include <exception>

namespace lavrix::expenses {

bool ExportaFaturaPDF(report::Report& relatorio, const QString& pasta, const QString& arquivo)
{
    const QString caminho = QDir(pasta).filePath(arquivo);
    try {
        if (!QDir().mkpath(pasta)) throw std::runtime_error("a pasta não pôde ser criada");
        const report::Document d = relatorio.prepare();
        report::writePdf(d, caminho);
        return true;
    } catch (const std::exception& e) {
        qWarning().noquote() << "ExportaFaturaPDF:" << caminho << QString::fromUtf8(e.what());
    } catch (...) {
        qWarning().noquote() << "ExportaFaturaPDF:" << caminho;
    }
    // Reached only after a failure: a half-written file, or an older one of the same name, must
    // not pass for the new invoice.
    QFile::remove(caminho);
    return false;
}

} // namespace lavrix::expenses
