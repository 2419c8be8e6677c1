#pragma once
// The device-independent page model every report and positioned form is
// laid out into. Units are millimetres from the page's top-left corner.
// Screen preview, printer, PDF and xlsx are renderings of this model, and
// tests read its text.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <variant>
#include <vector>

namespace lavrix::report {

struct TextItem {
    QRectF rect;
    QString text;
    QFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    bool wrap = false;
    // The typed value behind the text (a field or a sum), for spreadsheets;
    // invalid for plain captions.
    QVariant value;
    // Which printed band the item belongs to (running number over the whole
    // document) and whether that band repeats on every page.
    int band = -1;
    bool repeated = false;
};

struct LineItem {
    QLineF line;
    qreal width = 0.2;
    QColor color = Qt::black;
};

struct RectItem {
    QRectF rect;
    qreal penWidth = 0.2; // 0: no frame
    QColor frame = Qt::black;
    QColor fill = Qt::transparent;
};

struct ImageItem {
    QRectF rect;
    QImage image;
};

using Item = std::variant<TextItem, LineItem, RectItem, ImageItem>;

struct Page {
    std::vector<Item> items;

    // The page's text as lines: items whose vertical centres lie within
    // half a millimetre of one another form one line, read left to right and
    // joined by single spaces.
    QStringList lines() const;
    const TextItem* findText(const QString& text) const;
};

struct Document {
    QString title;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Printed on both sides of the sheet: the print dialog opens with it chosen.
    bool duplex = false;
    // With duplex: the sheet turns over its short edge ("horizontal"
    // duplex) instead of its long edge.
    bool duplexShortEdge = false;
    std::vector<Page> pages;
    // Detail rows printed (0: the report had no data).
    int detailCount = 0;
    // A document that is whole without detail rows (a cover whose list may
    // be empty): it is written even when detailCount is 0.
    bool printsWithoutData = false;
    // The preview opens maximised, zoomed to the page's width.
    bool previewPageWidth = false;

    QSizeF pageSizeMm() const;
    QStringList lines() const; // every page's lines, in order
};

} // namespace lavrix::report
