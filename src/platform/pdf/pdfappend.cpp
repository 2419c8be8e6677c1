#include "platform/pdf/pdfappend.h"

#include <QFile>
// Only the smart pointers of the standard library are used with the PDF library.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <vector>

namespace lavrix::pdf {

namespace {
struct JoinCancelled {};
} // namespace

QString appendPdfFiles(const QStringList& inputs, const QString& output, const std::function<bool()>& cancelled,
                       const QString& cancelReason)
{
    if (inputs.isEmpty()) return QStringLiteral("Nenhum arquivo PDF para juntar.");
    const auto stop = [&cancelled] { return cancelled && cancelled(); };
    try {
        QPDF joined;
        joined.emptyPDF();
        QPDFPageDocumentHelper pages(joined);
        // The inputs stay open until the output is written: their pages are
        // copied when it is.
        std::vector<std::unique_ptr<QPDF>> open;
        for (const QString& input : inputs) {
            if (stop()) return cancelReason;
            auto pdf = std::make_unique<QPDF>();
            pdf->setSuppressWarnings(true);
            pdf->processFile(QFile::encodeName(input).constData());
            for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(*pdf).getAllPages()) pages.addPage(p, false);
            open.push_back(std::move(pdf));
        }
        // The writer keeps the name's pointer and reads it again while it
        // writes: the name lives as long as the writer.
        const QByteArray outputName = QFile::encodeName(output);
        QPDFWriter writer(joined, outputName.constData());
        if (cancelled)
            writer.registerProgressReporter(std::make_shared<QPDFWriter::FunctionProgressReporter>([&](int) {
                if (stop()) throw JoinCancelled();
            }));
        writer.write();
    } catch (const JoinCancelled&) {
        return cancelReason;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    if (stop()) return cancelReason;
    return {};
}

int pdfPageCount(const QString& file)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(file).constData());
        return int(QPDFPageDocumentHelper(pdf).getAllPages().size());
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace lavrix::pdf
