#pragma once
// Renderings of the page model: painter (screen preview and printer), PDF
// (QPdfWriter, vector pages) and xlsx.
#include "platform/report/page.h"

#include <QString>
#include <stdexcept>

class QPainter;
class QPrinter;

namespace lavrix::report {

// Paints one page; the painter's device must cover the whole page and
// dotsPerMm gives its resolution.
void paintPage(QPainter& painter, const Page& page, qreal dotsPerMm);
// The page as an image (preview), at the given resolution.
QImage pageImage(const Document& doc, int pageIndex, qreal dotsPerMm);
// Writes the document as PDF; throws std::runtime_error when the file
// cannot be written.
void writePdf(const Document& doc, const QString& path);
// A printer the document cannot go to.
class PrinterError : public std::runtime_error {
public:
    enum class Reason {
        NoDefaultPrinter, // the system has no default printer
        InvalidPrinter,   // the printer named or configured cannot print
        IndexOutOfRange,  // no printer at that position of the system's list
    };
    PrinterError(Reason reason, const QString& text) : std::runtime_error(text.toStdString()), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// Sets the printer's two-sided mode from the document (one side unless the
// document asks for both).
void applyDuplex(const Document& doc, QPrinter& printer);
// Prints on a configured printer; PrinterError when it cannot print there.
void printDocument(const Document& doc, QPrinter& printer);
// Prints on the system's printer of that name, or on its default printer
// when the name is empty, two-sided when the document asks for it.
void printDocument(const Document& doc, const QString& printerName);
// The name of the system's printer at that position (from 0).
QString printerName(int index);
// Writes the document as a worksheet: one row per printed band (the bands
// repeated on every page only once), the texts placed in columns by their
// left edges, typed values kept (numbers, amounts, dates).
void writeXlsx(const Document& doc, const QString& path);

} // namespace lavrix::report
