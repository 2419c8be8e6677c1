/*
 * Draws the page model with QPainter onto an image, a PDF or a printer, and exports its texts to a
 * worksheet. paintPage() is the common core: each caller opens a painter on its device, passes the
 * dots per millimetre and asks for a new device page between two pages. PDF and printer get zero
 * margins, so that item positions count from the corner of the paper. A file or printer that
 * cannot be opened ends in an exception, PrinterError in the printer's case.
 */
#include "platform/report/render.h"

#include "platform/spreadsheet/xlsxwriter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTextOption>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace lavrix::report {

namespace {

QFont deviceFont(const QFont& font, const QPaintDevice* device)
{
    // The painter works in millimetres; a font's point size is taken by Qt
    // against the device resolution, so scale it back to millimetres.
    QFont f = font;
    // A font sized in pixels reports -1 as its point size; it is drawn at 8 pt.
    const qreal pt = font.pointSizeF() > 0 ? font.pointSizeF() : 8;
    // Qt turns points into pixels as points * dpi / 72. At 600 dpi a 9 pt font is set to 9 * 25.4
    // / 600 = 0.381 pt, which becomes 3.175 painter units, and these are millimetres after the
    // scaling in paintPage().
    f.setPointSizeF(pt * 25.4 / device->logicalDpiY());
    return f;
}

} // namespace

void paintPage(QPainter& painter, const Page& page, qreal dotsPerMm)
{
    // Paired with restore() at the end: the same painter draws all pages of a PDF or print job,
    // and without it each page would be scaled on top of the one before.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(dotsPerMm, dotsPerMm);
    // A page repeats a few fonts and colours over many items: the painter
    // is only told of a change.
    std::optional<QFont> fonte;
    std::optional<QColor> cor;
    for (const Item& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            if (!fonte || *fonte != t->font) {
                fonte = t->font;
                painter.setFont(deviceFont(t->font, painter.device()));
            }
            if (!cor || *cor != t->color) {
                cor = t->color;
                painter.setPen(t->color);
            }
            if (!t->wrap && !t->text.contains(QLatin1Char('\n'))) {
                // One line: placed by the font's measures, without a text
                // layout per item (a long listing has hundreds of thousands).
                const QFontMetricsF fm(painter.font(), painter.device());
                const qreal largura = fm.horizontalAdvance(t->text);
                qreal x = t->rect.left();
                // The text is neither cut nor shrunk here: one wider than its rectangle runs out
                // at the left when aligned right, and at both sides when centred.
                if (t->align & Qt::AlignRight) x = t->rect.right() - largura;
                else if (t->align & Qt::AlignHCenter) x = t->rect.left() + (t->rect.width() - largura) / 2;
                // drawText() with a point takes the baseline, hence the ascent. In a rectangle 6
                // mm high, a centred font of height 4 and ascent 3 has its baseline at (6 - 4) / 2
                // + 3 = 4 mm from the top.
                qreal y = t->rect.top() + fm.ascent();
                if (t->align & Qt::AlignBottom) y = t->rect.bottom() - fm.descent();
                else if (t->align & Qt::AlignVCenter) y = t->rect.top() + (t->rect.height() - fm.height()) / 2 + fm.ascent();
                painter.drawText(QPointF(x, y), t->text);
                continue;
            }
            QTextOption option(t->align);
            option.setWrapMode(t->wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
            painter.drawText(t->rect, t->text, option);
        } else if (const auto* l = std::get_if<LineItem>(&item)) {
            // The pen is about to change, so the remembered text colour no longer holds; without
            // the reset a following text in that colour would be drawn with the line's pen.
            cor.reset();
            painter.setPen(QPen(l->color, l->width));
            painter.drawLine(l->line);
        } else if (const auto* r = std::get_if<RectItem>(&item)) {
            cor.reset();
            // A pen of width 0 would still draw a hairline in Qt, so "no frame" needs NoPen.
            painter.setPen(r->penWidth > 0 ? QPen(r->frame, r->penWidth) : QPen(Qt::NoPen));
            painter.setBrush(r->fill.alpha() ? QBrush(r->fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r->rect);
        } else if (const auto* i = std::get_if<ImageItem>(&item)) {
            // The picture keeps its proportions and sits at the top left of its rectangle: 200 ×
            // 100 pixels in 40 × 40 mm come out 40 × 20 mm.
            const QSizeF fitted = QSizeF(i->image.size()).scaled(i->rect.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(i->rect.topLeft(), fitted), i->image);
        }
    }
    painter.restore();
}

QImage pageImage(const Document& doc, int pageIndex, qreal dotsPerMm)
{
    const QSizeF mm = doc.pageSizeMm();
    // Rounded up so that the page's last fraction of a pixel has room: 210 mm at 96 dots an inch
    // is 793.7, so 794 pixels.
    QImage img(QSize(int(std::ceil(mm.width() * dotsPerMm)), int(std::ceil(mm.height() * dotsPerMm))),
               QImage::Format_ARGB32_Premultiplied);
    // deviceFont() reads the image's logical resolution, which follows from these two values, so
    // they must be set before painting.
    img.setDotsPerMeterX(int(dotsPerMm * 1000));
    img.setDotsPerMeterY(int(dotsPerMm * 1000));
    img.fill(Qt::white);
    // An index without a page leaves the sheet white, which is what the preview shows for a
    // document with no pages.
    if (pageIndex >= 0 && pageIndex < int(doc.pages.size())) {
        QPainter p(&img);
        paintPage(p, doc.pages[size_t(pageIndex)], dotsPerMm);
    }
    return img;
}

void writePdf(const Document& doc, const QString& path)
{
    {
        // Opening the file first gives an error text with the system's reason. It also empties an
        // existing file, and the block closes it before the PDF writer opens the same path.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) throw std::runtime_error(probe.errorString().toStdString());
    }
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("Lavrix"));
    writer.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("cannot start the PDF");
    const qreal dpm = writer.resolution() / 25.4;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        // The device already stands on its first page; a break before it would put out a blank
        // sheet.
        if (i > 0) writer.newPage();
        paintPage(painter, doc.pages[i], dpm);
    }
    if (!painter.end()) throw std::runtime_error("cannot finish the PDF");
}

void applyDuplex(const Document& doc, QPrinter& printer)
{
    printer.setDuplex(!doc.duplex              ? QPrinter::DuplexNone
                      : doc.duplexShortEdge ? QPrinter::DuplexShortSide
                                            : QPrinter::DuplexLongSide);
}

void printDocument(const Document& doc, QPrinter& printer)
{
    // Puts the painter's origin at the corner of the paper rather than of the printable area, as
    // the item positions require.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    if (!doc.title.isEmpty()) printer.setDocName(doc.title);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        throw PrinterError(PrinterError::Reason::InvalidPrinter,
                           QStringLiteral("Impressora inválida: %1").arg(printer.printerName()));
    const qreal dpm = printer.resolution() / 25.4;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        if (i > 0) printer.newPage();
        paintPage(painter, doc.pages[i], dpm);
    }
    painter.end();
}

void printDocument(const Document& doc, const QString& printerName)
{
    QPrinterInfo info;
    if (printerName.isEmpty()) {
        info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw PrinterError(PrinterError::Reason::NoDefaultPrinter, QStringLiteral("Nenhuma impressora padrão"));
    } else {
        info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            throw PrinterError(PrinterError::Reason::InvalidPrinter,
                               QStringLiteral("Impressora inválida: %1").arg(printerName));
    }
    QPrinter printer(info, QPrinter::HighResolution);
    // The overload called next leaves the two-sided mode as it finds it, so the document's wish is
    // applied here.
    applyDuplex(doc, printer);
    printDocument(doc, printer);
}

QString printerName(int index)
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (index < 0 || index >= names.size())
        throw PrinterError(PrinterError::Reason::IndexOutOfRange,
                           QStringLiteral("Nenhuma impressora na posição %1").arg(index));
    return names.at(index);
}

// Works in two passes: the left edges of all texts in the document fix the columns first, so that
// the pages share them, and then the rows are written page by page. Lines, rectangles and images
// are left out.
void writeXlsx(const Document& doc, const QString& path)
{
    // Columns: the distinct left edges (to the millimetre) of the texts.
    std::set<long> edges;
    for (const Page& p : doc.pages)
        for (const Item& item : p.items)
            if (const auto* t = std::get_if<TextItem>(&item))
                if (!t->text.trimmed().isEmpty()) edges.insert(std::lround(t->rect.left()));
    std::map<long, int> column;
    // The set is sorted, so columns run from left to right: edges at 10, 45 and 120 mm become
    // columns 0, 1 and 2.
    for (long e : edges) column.emplace(e, int(column.size()));

    spreadsheet::XlsxWriter book(path, true);
    spreadsheet::XlsxSheet& sheet = book.addSheet(doc.title.isEmpty() ? QStringLiteral("Relatorio") : doc.title);
    std::set<QString> repeatedSeen; // a repeated band is written once
    int row = -1;
    for (const Page& p : doc.pages) {
        // Bands in order; within a band, items by line then column.
        std::map<int, std::vector<const TextItem*>> bands;
        for (const Item& item : p.items)
            if (const auto* t = std::get_if<TextItem>(&item))
                if (!t->text.trimmed().isEmpty()) bands[t->band].push_back(t);
        for (auto& [id, items] : bands) {
            if (items.front()->repeated) {
                QStringList sig;
                for (const TextItem* t : items) sig << t->text;
                // Page numbers differ from page to page: compare without digits.
                QString key = sig.join(QLatin1Char('\x1f'));
                key.remove(QRegularExpression(QStringLiteral("\\d")));
                // With the digits gone, "Página 1" and "Página 2" give the same key, so the second
                // band is skipped.
                if (!repeatedSeen.insert(key).second) continue;
            }
            std::map<long, std::vector<const TextItem*>> lines;
            // Tops are grouped in half-millimetre steps: 20.0 and 20.2 both round to 40 and share
            // a row, while 20.5 gives 41 and starts the next.
            for (const TextItem* t : items) lines[std::lround(t->rect.top() * 2)].push_back(t);
            for (auto& [y, texts] : lines) {
                ++row;
                std::set<int> used;
                for (const TextItem* t : texts) {
                    // Texts of one row whose edges round to the same millimetre move right to the
                    // next free column instead of overwriting each other.
                    int col = column[std::lround(t->rect.left())];
                    while (used.count(col)) ++col;
                    used.insert(col);
                    if (t->value.isValid() && !t->value.isNull()) sheet.write(row, col, t->value);
                    else sheet.writeText(row, col, t->text, t->font.bold());
                }
            }
        }
    }
    book.close();
}

} // namespace lavrix::report
