#pragma once
// Renderings of the page model: painter (screen preview and printer), PDF
// (QPdfWriter, vector pages) and xlsx.
#include "platform/report/page.h"

#include <QString>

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
// Prints on a configured printer.
void printDocument(const Document& doc, QPrinter& printer);
// Writes the document as a worksheet: one row per printed band (the bands
// repeated on every page only once), the texts placed in columns by their
// left edges, typed values kept (numbers, amounts, dates).
void writeXlsx(const Document& doc, const QString& path);

} // namespace lavrix::report
