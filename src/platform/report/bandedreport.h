#pragma once
// A banded report:
// title, page header, column header, group headers and footers, detail,
// summary and page footer bands, laid out into the page model (page.h).
//
// Bands hold elements placed in millimetres from the band's top-left
// corner (inside the page margins). Label texts may carry the tokens
// [PAGE], [PAGES], [DATE], [TIME] and [DATETIME], filled when the pages are
// laid out ([PAGES] after the last page is known).
#include "platform/report/datasource.h"
#include "platform/report/page.h"

#include <QMarginsF>
#include <functional>
#include <memory>

namespace lavrix::report {

class BandedReport;

// What an expression, a print condition or a colour rule sees.
struct Context {
    const DataSource* data = nullptr;
    int row = -1;       // current record (the group's last record in a group footer)
    int page = 0;       // 1-based
    QVariant value(const QString& field) const { return data && row >= 0 ? data->value(row, field) : QVariant(); }
};

using Expression = std::function<QVariant(const Context&)>;
using Condition = std::function<bool(const Context&)>;

enum class ElementKind { Label, Field, Computed, Sum, Count, Line, Box, Image };

struct Element {
    ElementKind kind = ElementKind::Label;
    QRectF rect;                 // mm, relative to the band
    QString text;                // Label
    QString field;               // Field, and Sum/Count when no expression is given
    Expression expression;       // Computed, and Sum of a computed value
    QString mask;                // display mask (format.h)
    QFont font = QFont(QStringLiteral("Arial"), 8);
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    std::function<QColor(const Context&)> colorOf; // overrides color when set
    Condition printIf;           // element printed only when true
    bool visible = true;         // false: never printed
    bool wrap = false;
    qreal lineWidth = 0.2;       // Line and Box
    QColor fill = Qt::transparent; // Box: the colour it is filled with
    QImage image;                // Image
    Condition sumIf;             // Sum/Count: rows that count
    bool running = false;        // Sum/Count of a page footer: not reset per page (the total so far)
    std::function<QString(const QVariant&)> textOf; // Field/Computed/Sum: the text of the value, overriding mask
};

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

struct Band {
    Band() = default;
    explicit Band(BandKind k) : kind(k) {}

    BandKind kind = BandKind::Detail;
    qreal height = 0;            // mm; 0 or a false printIf: the band is not printed
    std::vector<Element> elements;
    Condition printIf;
    std::function<qreal(const Context&)> heightOf; // overrides height when set

    // Builders; each returns the element added, to adjust further.
    Element& label(const QRectF& rect, const QString& text, const QFont& font = QFont(QStringLiteral("Arial"), 8),
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    Element& field(const QRectF& rect, const QString& field, const QString& mask = {},
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    Element& computed(const QRectF& rect, Expression expr, const QString& mask = {},
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // A sum over the rows of the band's scope (the group in a group footer,
    // the page in a page footer, the whole report in the summary); amounts
    // (lavrix::Currency) are summed exactly.
    Element& sum(const QRectF& rect, const QString& field, const QString& mask = QStringLiteral("#,##0.00"),
                 Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
    Element& sumOf(const QRectF& rect, Expression expr, const QString& mask = QStringLiteral("#,##0.00"),
                   Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
    Element& count(const QRectF& rect, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
    Element& line(qreal x1, qreal y1, qreal x2, qreal y2, qreal width = 0.2);
    Element& box(const QRectF& rect, qreal width = 0.2);
    Element& image(const QRectF& rect, const QImage& image);
};

struct Group {
    QString name;
    Expression key;              // the group changes when the key changes
    Band header{BandKind::GroupHeader};
    Band footer{BandKind::GroupFooter};
    // Each new value of the key after the first starts on a new page.
    bool newPage = false;
};

// Detail rows of a second data source printed under each master row: the
// rows whose key fields equal the master row's, in their order, at most
// maxRows (negative: all). The header prints under every master row (also
// without rows, as an empty sub-report), the band once per detail row with
// the detail row as its context, the footer after them; printIf (on the
// master row) leaves the whole sub-report out.
struct SubDetail {
    QString name;
    std::shared_ptr<DataSource> data;
    QStringList masterFields;
    QStringList detailFields;
    int maxRows = -1;
    Condition printIf;
    Band header{BandKind::ColumnHeader};
    Band band{BandKind::Detail};
    Band footer{BandKind::GroupFooter};
};

// Millimetres of a length stored in screen pixels
// (96 per inch), such as the logo placement of the settings row.
constexpr qreal mmFromPixels(qreal pixels) { return pixels * 25.4 / 96.0; }

// Something the report runner can prepare into pages.
class Report {
public:
    virtual ~Report() = default;
    virtual Document prepare() = 0;
    virtual QString title() const = 0;
};

class BandedReport : public Report {
public:
    BandedReport();

    QString title() const override { return m_title; }
    void setTitle(const QString& t) { m_title = t; }
    void setPage(const QPageSize& size, QPageLayout::Orientation orientation) { m_size = size; m_orientation = orientation; }
    void setOrientation(QPageLayout::Orientation o) { m_orientation = o; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setDuplex(bool on, bool shortEdge = false)
    {
        m_duplex = on;
        m_duplexShortEdge = shortEdge;
    }
    void setMargins(const QMarginsF& mm) { m_margins = mm; }
    // The report is whole without data rows (see Document::printsWithoutData).
    void setPrintsWithoutData(bool on) { m_printsWithoutData = on; }
    // The preview opens maximised at the page's width.
    void setPreviewPageWidth(bool on) { m_previewPageWidth = on; }
    // Printable width inside the margins, mm.
    qreal contentWidth() const;

    void setData(std::shared_ptr<DataSource> data) { m_data = std::move(data); }
    const DataSource* data() const { return m_data.get(); }

    Band& titleBand() { return m_title_band; }
    Band& pageHeader() { return m_pageHeader; }
    Band& columnHeader() { return m_columnHeader; }
    Band& detail() { return m_detail; }
    Band& summary() { return m_summary; }
    Band& pageFooter() { return m_pageFooter; }
    // Groups nest in the order they are added (the first is the outermost).
    Group& addGroup(const QString& name, Expression key);
    Group& groupByField(const QString& name, const QString& field);
    std::vector<Group>& groups() { return m_groups; }
    // Master-detail bands, printed after the detail band in the order added.
    SubDetail& addSubDetail(const QString& name, std::shared_ptr<DataSource> data, const QStringList& masterFields,
                            const QStringList& detailFields, int maxRows = -1);
    std::vector<SubDetail>& subDetails() { return m_subDetails; }

    // Lays the report out; an empty data source gives a document with
    // detailCount 0 (and the title, headers and summary all the same).
    Document prepare() override;

private:
    QString m_title;
    QPageSize m_size{QPageSize::A4};
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    bool m_duplex = false;
    bool m_duplexShortEdge = false;
    bool m_printsWithoutData = false;
    bool m_previewPageWidth = false;
    QMarginsF m_margins{10, 10, 10, 10};
    std::shared_ptr<DataSource> m_data;
    Band m_title_band{BandKind::Title};
    Band m_pageHeader{BandKind::PageHeader};
    Band m_columnHeader{BandKind::ColumnHeader};
    Band m_detail{BandKind::Detail};
    Band m_summary{BandKind::Summary};
    Band m_pageFooter{BandKind::PageFooter};
    std::vector<Group> m_groups;
    std::vector<SubDetail> m_subDetails;
};

// The firm's identification printed by the standard listings; the caller
// reads it from the settings row.
struct FirmHeader {
    QString name;
    QString addressLine;
    QImage logo;
};

// The standard registry listing: A4 portrait, margins of 6.35 mm; page
// header with the firm's name (Arial 12 bold, centred, with the logo at the
// left when there is one) above the title (Arial 16 bold, centred) and a
// rule; page footer with a rule, the address line (Arial 8, centred), the
// print date and time at the right and "Pag. n de m" at the left. The
// caller fills the column header and detail bands.
void applyStandardListing(BandedReport& report, const FirmHeader& firm, const QString& title);

} // namespace lavrix::report
