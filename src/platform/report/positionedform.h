#pragma once
// Positioned forms on the page model: invoices on pre-printed paper,
// slips and labels, where every text goes to a fixed place on the sheet.
#include "platform/report/bandedreport.h"

namespace lavrix::report {

class PositionedForm : public Report {
public:
    explicit PositionedForm(const QString& title, const QPageSize& size = QPageSize(QPageSize::A4),
                            QPageLayout::Orientation orientation = QPageLayout::Portrait);

    QString title() const override { return m_doc.title; }
    // Starts a new sheet; the texts that follow go on it.
    void newPage();
    int pageCount() const { return int(m_doc.pages.size()); }
    // Positions in millimetres from the sheet's top-left corner. An offset
    // (the printer's feed correction on pre-printed paper) moves everything.
    void setOffset(const QPointF& mm) { m_offset = mm; }
    TextItem& text(const QRectF& rect, const QString& text, const QFont& font = QFont(QStringLiteral("Arial"), 9),
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    TextItem& value(const QRectF& rect, const QVariant& value, const QString& mask = {},
                    const QFont& font = QFont(QStringLiteral("Arial"), 9),
                    Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
    void line(const QPointF& from, const QPointF& to, qreal width = 0.2);
    void box(const QRectF& rect, qreal width = 0.2);
    // A rectangle filled with the colour and no frame (a barcode's bars).
    void filledRect(const QRectF& rect, const QColor& color = Qt::black);
    void image(const QRectF& rect, const QImage& image);

    Document prepare() override;

private:
    Page& current();
    Document m_doc;
    QPointF m_offset;
    int m_band = 0;
};

// A sheet of labels: columns × rows cells of a fixed size and pitch.
struct LabelSheet {
    qreal left = 5, top = 10;       // first label's corner, mm
    qreal width = 66.7, height = 25.4;
    qreal horizontalPitch = 69.8, verticalPitch = 25.4;
    int columns = 3, rows = 10;

    int perPage() const { return columns * rows; }
    // The cell of the n-th label of a sheet (0-based, row by row).
    QRectF cell(int n) const;
};

// Prints one label per entry (its lines from the top, one per line),
// starting new sheets as needed; skip leaves the first cells of the first
// sheet empty (a sheet already partly used).
void fillLabels(PositionedForm& form, const LabelSheet& sheet, const QList<QStringList>& labels, int skip = 0,
                const QFont& font = QFont(QStringLiteral("Arial"), 8));

} // namespace lavrix::report
