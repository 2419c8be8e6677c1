/*
 * Turns calls that place texts, lines, boxes and images at fixed positions into items on the last
 * page of a Document, which prepare() hands out as a copy. Drawing goes through current(), so the
 * first call opens a page when there is none. The offset is added as each item is made, so a later
 * setOffset() leaves earlier items where they are. fillLabels() uses the same calls to lay lines
 * of text into the cells of a label sheet.
 */
#include "platform/report/positionedform.h"

#include "platform/report/format.h"

namespace lavrix::report {

PositionedForm::PositionedForm(const QString& title, const QPageSize& size, QPageLayout::Orientation orientation)
{
    m_doc.title = title;
    m_doc.pageSize = size;
    m_doc.orientation = orientation;
}

void PositionedForm::newPage()
{
    m_doc.pages.emplace_back();
}

Page& PositionedForm::current()
{
    if (m_doc.pages.empty()) newPage();
    return m_doc.pages.back();
}

TextItem& PositionedForm::text(const QRectF& rect, const QString& t, const QFont& font, Qt::Alignment align)
{
    TextItem item;
    item.rect = rect.translated(m_offset);
    item.text = t;
    item.font = font;
    item.align = align;
    // Each text is a band of its own, so writeXlsx(), which groups texts by band, gives each one a
    // separate row.
    item.band = m_band++;
    Page& p = current();
    p.items.push_back(item);
    // The reference points into the page's vector: adding another item may move the storage, so
    // the caller must finish with it before drawing again.
    return std::get<TextItem>(p.items.back());
}

TextItem& PositionedForm::value(const QRectF& rect, const QVariant& v, const QString& mask, const QFont& font,
                                Qt::Alignment align)
{
    TextItem& t = text(rect, formatValue(v, mask), font, align);
    t.value = v;
    return t;
}

void PositionedForm::line(const QPointF& from, const QPointF& to, qreal width)
{
    current().items.push_back(LineItem{QLineF(from + m_offset, to + m_offset), width, Qt::black});
}

void PositionedForm::box(const QRectF& rect, qreal width)
{
    current().items.push_back(RectItem{rect.translated(m_offset), width, Qt::black, Qt::transparent});
}

void PositionedForm::filledRect(const QRectF& rect, const QColor& color)
{
    current().items.push_back(RectItem{rect.translated(m_offset), 0, Qt::black, color});
}

void PositionedForm::image(const QRectF& rect, const QImage& img)
{
    current().items.push_back(ImageItem{rect.translated(m_offset), img});
}

Document PositionedForm::prepare()
{
    Document d = m_doc;
    // A form has no detail rows; the page count stands in, so a form with pages does not look like
    // a report without data.
    d.detailCount = int(d.pages.size());
    return d;
}

QRectF LabelSheet::cell(int n) const
{
    const int r = n / columns, c = n % columns;
    return QRectF(left + c * horizontalPitch, top + r * verticalPitch, width, height);
}

void fillLabels(PositionedForm& form, const LabelSheet& sheet, const QList<QStringList>& labels, int skip,
                const QFont& font)
{
    const qreal lineHeight = font.pointSizeF() * 25.4 / 72.0 * 1.25;
    // With 30 cells a sheet, a skip of 32 starts at cell 2 of the first sheet.
    int slot = std::max(0, skip) % sheet.perPage();
    form.newPage();
    for (const QStringList& lines : labels) {
        if (slot == sheet.perPage()) {
            form.newPage();
            slot = 0;
        }
        const QRectF cell = sheet.cell(slot++);
        qreal y = cell.top() + 1;
        for (const QString& l : lines) {
            // Lines that would cross the cell's bottom are dropped: at 8 pt a line takes about
            // 3.53 mm, so a 25.4 mm label holds six.
            if (y + lineHeight > cell.bottom()) break;
            form.text(QRectF(cell.left() + 2, y, cell.width() - 4, lineHeight), l, font);
            y += lineHeight;
        }
    }
}

} // namespace lavrix::report
