/*
 * Lays a report out into a Document of positioned items. The Band methods append elements, and
 * prepare then runs a Layout once over the data rows: it prints bands from top to bottom, breaks
 * pages, opens and closes groups and feeds the totals. Totals are kept by element address, so
 * bands must not change while the layout runs. The page total is known at the end and is filled in
 * last.
 */
#include "platform/report/bandedreport.h"

#include "platform/money/currency.h"
#include "platform/report/format.h"

#include <QDateTime>
#include <unordered_map>

namespace lavrix::report {

Element& Band::label(const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment align)
{
    Element e;
    e.kind = ElementKind::Label;
    e.rect = rect;
    e.text = text;
    e.font = font;
    e.align = align;
    elements.push_back(e);
    return elements.back();
}

Element& Band::field(const QRectF& rect, const QString& f, const QString& mask, Qt::Alignment align)
{
    Element e;
    e.kind = ElementKind::Field;
    e.rect = rect;
    e.field = f;
    e.mask = mask;
    e.align = align;
    elements.push_back(e);
    return elements.back();
}

Element& Band::computed(const QRectF& rect, Expression expr, const QString& mask, Qt::Alignment align)
{
    Element e;
    e.kind = ElementKind::Computed;
    e.rect = rect;
    e.expression = std::move(expr);
    e.mask = mask;
    e.align = align;
    elements.push_back(e);
    return elements.back();
}

// Built as a field, then switched to a sum. It has no expression, so accumulate reads the named
// field.
Element& Band::sum(const QRectF& rect, const QString& f, const QString& mask, Qt::Alignment align)
{
    Element& e = field(rect, f, mask, align);
    e.kind = ElementKind::Sum;
    return e;
}

// The expression set by computed is what accumulate adds up; it takes precedence over a field
// name.
Element& Band::sumOf(const QRectF& rect, Expression expr, const QString& mask, Qt::Alignment align)
{
    Element& e = computed(rect, std::move(expr), mask, align);
    e.kind = ElementKind::Sum;
    return e;
}

Element& Band::count(const QRectF& rect, Qt::Alignment align)
{
    Element e;
    e.kind = ElementKind::Count;
    e.rect = rect;
    e.align = align;
    elements.push_back(e);
    return elements.back();
}

// The rectangle merely carries the two end points. A rising line has a negative height, so the
// rectangle must not be normalised: place reads its corners back as the ends.
Element& Band::line(qreal x1, qreal y1, qreal x2, qreal y2, qreal width)
{
    Element e;
    e.kind = ElementKind::Line;
    e.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    e.lineWidth = width;
    elements.push_back(e);
    return elements.back();
}

Element& Band::box(const QRectF& rect, qreal width)
{
    Element e;
    e.kind = ElementKind::Box;
    e.rect = rect;
    e.lineWidth = width;
    elements.push_back(e);
    return elements.back();
}

Element& Band::image(const QRectF& rect, const QImage& img)
{
    Element e;
    e.kind = ElementKind::Image;
    e.rect = rect;
    e.image = img;
    elements.push_back(e);
    return elements.back();
}

BandedReport::BandedReport() = default;

qreal BandedReport::contentWidth() const
{
    QSizeF s = m_size.size(QPageSize::Millimeter);
    // The size comes in upright form, so landscape swaps it. A4 with margins of 6.35 mm gives 210
    // - 12.7 = 197.3 upright and 297 - 12.7 = 284.3 in landscape.
    if (m_orientation == QPageLayout::Landscape) s.transpose();
    return s.width() - m_margins.left() - m_margins.right();
}

// A negative maxRows means no limit. The sub-details sit in a vector, so the returned reference
// holds until the next one is added.
SubDetail& BandedReport::addSubDetail(const QString& name, std::shared_ptr<DataSource> data, const QStringList& masterFields,
                                      const QStringList& detailFields, int maxRows)
{
    SubDetail s;
    s.name = name;
    s.data = std::move(data);
    s.masterFields = masterFields;
    s.detailFields = detailFields;
    s.maxRows = maxRows;
    m_subDetails.push_back(std::move(s));
    return m_subDetails.back();
}

// The order of the calls is the nesting: the first group is the outermost, and a change of its key
// closes those added after it. The returned reference holds until the next group is added.
Group& BandedReport::addGroup(const QString& name, Expression key)
{
    Group g;
    g.name = name;
    g.key = std::move(key);
    m_groups.push_back(std::move(g));
    return m_groups.back();
}

Group& BandedReport::groupByField(const QString& name, const QString& field)
{
    // The field name is captured by copy, because the key runs later, during prepare.
    return addGroup(name, [field](const Context& c) { return c.value(field); });
}

namespace {

// A running total: exact for amounts, double for other numbers.
struct Accumulator {
    bool money = false;
    bool any = false;
    Currency amount;
    double number = 0;
    long long count = 0;

    void add(const QVariant& v)
    {
        // Counted before the null test, so that Count elements can pass an empty value and still
        // advance.
        ++count;
        if (!v.isValid() || v.isNull()) return;
        any = true;
        if (v.metaType() == QMetaType::fromType<Currency>()) {
            money = true;
            amount += v.value<Currency>();
        } else if (isNumeric(v)) {
            number += v.toDouble();
        }
    }
    QVariant value() const
    {
        // Once an amount was seen the result is an amount: 10.50 as Currency and a plain 2 give
        // 12.50. Without any values it is the number 0.
        if (money) return QVariant::fromValue(amount + Currency::fromDouble(number));
        return number;
    }
    void reset() { *this = Accumulator(); }
};

// Two nulls match, and a null differs from any value. Serves both the group keys and the links
// between master and detail rows.
bool sameKey(const QVariant& a, const QVariant& b)
{
    if (a.isNull() != b.isNull()) return false;
    if (a.isNull()) return true;
    return a == b;
}

// The state of one layout pass. It holds references to the report's bands, which must outlive it,
// and run does not clear the totals or the pending list, so each pass needs a new object.
class Layout {
public:
    Layout(BandedReport& r, Band& title, Band& pageHeader, Band& columnHeader, Band& detail, Band& summary,
           Band& pageFooter, std::vector<Group>& groups, const QSizeF& page, const QMarginsF& margins)
        : m_title(title), m_pageHeader(pageHeader), m_columnHeader(columnHeader), m_detail(detail),
          m_summary(summary), m_pageFooter(pageFooter), m_groups(groups), m_page(page), m_margins(margins)
    {
        (void)r;
        // Taken once, so that the pages of one report show the same time.
        m_now = QDateTime::currentDateTime();
    }

    void run(const DataSource* data, Document& doc)
    {
        m_doc = &doc;
        m_ctx.data = data;
        const int rows = data ? data->rowCount() : 0;
        // Opened even without rows: an empty report still gets its title, headers, summary and
        // page footer.
        startPage(true);
        std::vector<QVariant> keys(m_groups.size());
        for (int row = 0; row < rows; ++row) {
            m_ctx.row = row;
            // The outermost group whose key differs; the number of groups means no change. With
            // three groups and a change in the second, it is 1: groups 2 and 1 close, then 1 and 2
            // open again.
            int changed = int(m_groups.size());
            for (size_t g = 0; g < m_groups.size(); ++g) {
                const QVariant k = m_groups[g].key ? m_groups[g].key(m_ctx) : QVariant();
                if (row == 0 || !sameKey(k, keys[g])) {
                    changed = int(g);
                    break;
                }
            }
            if (row > 0 && changed < int(m_groups.size())) {
                // Footers belong to the rows just finished, so they are printed with the previous
                // row as the current one.
                m_ctx.row = row - 1;
                closeGroups(changed);
                m_ctx.row = row;
                bool breaks = false;
                // One reopened group that asks for a new page is enough, even an inner one.
                for (size_t g = size_t(changed); g < m_groups.size(); ++g) breaks = breaks || m_groups[g].newPage;
                if (breaks) {
                    finishPage();
                    startPage(false);
                }
            }
            for (size_t g = size_t(changed); g < m_groups.size(); ++g) {
                keys[g] = m_groups[g].key ? m_groups[g].key(m_ctx) : QVariant();
                print(m_groups[g].header, false);
            }
            print(m_detail, false);
            // Must follow the detail band. If that band moved to a new page, the old page's footer
            // was printed without this row, and the row now counts towards the page it stands on.
            accumulate();
            ++m_doc->detailCount;
            printSubDetails();
        }
        // No further row comes to trigger the last footers, so the groups still open are closed
        // here.
        if (rows > 0) {
            m_ctx.row = rows - 1;
            closeGroups(0);
        }
        print(m_summary, false);
        finishPage();
        // Has to wait until the last page exists.
        fillPageCount();
    }

    std::vector<SubDetail>* m_subs = nullptr;

private:
    // The detail rows of the current master row, by the linking fields.
    void printSubDetails()
    {
        if (!m_subs) return;
        // The context is switched to the detail source for one band at a time and then put back,
        // so the sub-detail's header, footer and condition see the master row.
        const Context master = m_ctx;
        for (SubDetail& s : *m_subs) {
            if (s.printIf && !s.printIf(master)) continue;
            print(s.header, false);
            const int n = s.data ? s.data->rowCount() : 0;
            int printed = 0;
            // The whole detail source is scanned for each master row, so its rows need no sorting.
            // The limit counts printed rows, not those examined.
            for (int r = 0; r < n && (s.maxRows < 0 || printed < s.maxRows); ++r) {
                bool same = true;
                // Fields are linked by position, and surplus names in the longer list are ignored.
                // Without links, all detail rows match.
                for (int k = 0; k < s.masterFields.size() && k < s.detailFields.size() && same; ++k)
                    same = sameKey(master.value(s.masterFields[k]), s.data->value(r, s.detailFields[k]));
                if (!same) continue;
                m_ctx.data = s.data.get();
                m_ctx.row = r;
                print(s.band, false);
                m_ctx.data = master.data;
                m_ctx.row = master.row;
                ++printed;
            }
            print(s.footer, false);
        }
    }

    void closeGroups(int from)
    {
        // Closes from the innermost group outwards. Each footer is printed before its sums are
        // cleared; outer groups below "from" keep theirs.
        for (int g = int(m_groups.size()) - 1; g >= from; --g) {
            print(m_groups[size_t(g)].footer, false);
            resetSums(m_groups[size_t(g)].footer);
        }
    }

    void sumsOf(Band& band, std::vector<std::pair<const Element*, Accumulator*>>& out)
    {
        // Storing pointers into the map is sound because unordered_map does not move its values
        // when it grows.
        for (const Element& e : band.elements)
            if (e.kind == ElementKind::Sum || e.kind == ElementKind::Count) out.push_back({&e, &m_acc[&e]});
    }

    void accumulate()
    {
        // The list is built on the first row. The flag keeps a report without totals from
        // searching its bands again on later rows. Only group footers, the summary and the page
        // footer are listed, so a sum in another band stays at 0.
        if (m_sums.empty() && !m_sumsListed) {
            for (Group& g : m_groups) sumsOf(g.footer, m_sums);
            sumsOf(m_summary, m_sums);
            sumsOf(m_pageFooter, m_sums);
            m_sumsListed = true;
        }
        for (auto& [e, acc] : m_sums) {
            if (e->sumIf && !e->sumIf(m_ctx)) continue;
            if (e->kind == ElementKind::Count) acc->add(QVariant());
            else acc->add(e->expression ? e->expression(m_ctx) : m_ctx.value(e->field));
        }
    }

    // Elements marked running keep their total, which gives carried-forward sums in a group or
    // page footer.
    void resetSums(const Band& band)
    {
        for (const Element& e : band.elements)
            if ((e.kind == ElementKind::Sum || e.kind == ElementKind::Count) && !e.running) m_acc[&e].reset();
    }

    // A height of 0 stands for a band that is not printed, whether through its condition or its
    // own size.
    qreal heightOf(const Band& b) const
    {
        if (b.printIf && !b.printIf(m_ctx)) return 0;
        return b.heightOf ? b.heightOf(m_ctx) : b.height;
    }

    qreal bottomLimit() const
    {
        // Room for the footer is reserved in advance. On A4 with 6.35 mm margins and a 10 mm
        // footer, the body ends at 297 - 6.35 - 10 = 280.65. It is worked out anew on each call,
        // as the footer's height may depend on the row.
        return m_page.height() - m_margins.bottom() - heightOf(m_pageFooter);
    }

    void startPage(bool first)
    {
        m_doc->pages.emplace_back();
        // Set before the page header is printed, which may show the page number.
        m_ctx.page = int(m_doc->pages.size());
        m_y = m_margins.top();
        print(m_pageHeader, true);
        if (first) print(m_title, false);
        print(m_columnHeader, true);
        // Marks an empty page body, which print needs to tell whether a page break would gain any
        // room.
        m_bodyTop = m_y;
    }

    void finishPage()
    {
        const qreal h = heightOf(m_pageFooter);
        if (h > 0) {
            // The footer sits at a fixed distance from the paper's edge, however full the page is.
            m_y = m_page.height() - m_margins.bottom() - h;
            place(m_pageFooter, h, true);
        }
        // Done even when no footer was printed, so page sums start afresh on the next page.
        resetSums(m_pageFooter);
    }

    void print(Band& band, bool repeated)
    {
        const qreal h = heightOf(band);
        if (h <= 0) return;
        const bool pageBand = band.kind == BandKind::PageHeader || band.kind == BandKind::ColumnHeader;
        // Page and column headers must not break a page, since startPage prints them. A band also
        // stays where it is on an empty body: one taller than the page would otherwise break again
        // and again. With the limit at 280.65, a 5 mm band at 276 would end at 281 and moves on.
        // The tiny tolerance absorbs rounding.
        if (!pageBand && m_y + h > bottomLimit() + 1e-6 && m_y > m_bodyTop + 1e-6) {
            finishPage();
            startPage(false);
        }
        place(band, h, repeated);
    }

    // The page total is not known yet, so [PAGES] stays in the text and is reported through
    // needsPages.
    QString resolveTokens(QString text, bool* needsPages) const
    {
        text.replace(QLatin1String("[PAGE]"), QString::number(m_ctx.page));
        text.replace(QLatin1String("[DATETIME]"), m_now.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        text.replace(QLatin1String("[DATE]"), m_now.toString(QStringLiteral("dd/MM/yyyy")));
        text.replace(QLatin1String("[TIME]"), m_now.toString(QStringLiteral("hh:mm:ss")));
        *needsPages = text.contains(QLatin1String("[PAGES]"));
        return text;
    }

    void place(Band& band, qreal h, bool repeated)
    {
        Page& page = m_doc->pages.back();
        const QPointF origin(m_margins.left(), m_y);
        // The items of one printed band share this number; the same band printed again gets a new
        // one.
        const int bandId = m_bandCounter++;
        for (const Element& e : band.elements) {
            if (!e.visible || (e.printIf && !e.printIf(m_ctx))) continue;
            const QRectF r = e.rect.translated(origin);
            switch (e.kind) {
            case ElementKind::Line:
                page.items.push_back(LineItem{QLineF(r.topLeft(), r.bottomRight()), e.lineWidth, e.color});
                continue;
            case ElementKind::Box:
                page.items.push_back(RectItem{r, e.lineWidth, e.color, e.fill});
                continue;
            case ElementKind::Image:
                if (!e.image.isNull()) page.items.push_back(ImageItem{r, e.image});
                continue;
            default: break;
            }
            TextItem t;
            t.rect = r;
            t.font = e.font;
            t.align = e.align;
            t.color = e.colorOf ? e.colorOf(m_ctx) : e.color;
            t.wrap = e.wrap;
            t.band = bandId;
            t.repeated = repeated;
            bool needsPages = false;
            switch (e.kind) {
            case ElementKind::Label: t.text = resolveTokens(e.text, &needsPages); break;
            case ElementKind::Field: t.value = m_ctx.value(e.field); break;
            case ElementKind::Computed: t.value = e.expression ? e.expression(m_ctx) : QVariant(); break;
            case ElementKind::Sum: t.value = m_acc[&e].value(); break;
            case ElementKind::Count: t.value = m_acc[&e].count; break;
            default: break;
            }
            // The raw value stays in the item beside its text; a custom text function takes
            // precedence over the mask.
            if (e.kind != ElementKind::Label) t.text = e.textOf ? e.textOf(t.value) : formatValue(t.value, e.mask);
            page.items.push_back(t);
            // Indexes are stored, as pages and items keep growing. Only labels set the flag, so
            // "[PAGES]" inside data is left untouched.
            if (needsPages) m_pending.push_back({m_doc->pages.size() - 1, page.items.size() - 1});
        }
        m_y += h;
    }

    void fillPageCount()
    {
        const QString total = QString::number(m_doc->pages.size());
        for (auto [p, i] : m_pending) {
            // The cast cannot fail, because place records text items only.
            auto& t = std::get<TextItem>(m_doc->pages[p].items[i]);
            t.text.replace(QLatin1String("[PAGES]"), total);
        }
    }

    Band& m_title;
    Band& m_pageHeader;
    Band& m_columnHeader;
    Band& m_detail;
    Band& m_summary;
    Band& m_pageFooter;
    std::vector<Group>& m_groups;
    QSizeF m_page;
    QMarginsF m_margins;
    Document* m_doc = nullptr;
    Context m_ctx;
    // The next free position, in millimetres from the top edge of the page.
    qreal m_y = 0;
    qreal m_bodyTop = 0;
    int m_bandCounter = 0;
    QDateTime m_now;
    std::unordered_map<const Element*, Accumulator> m_acc;
    std::vector<std::pair<const Element*, Accumulator*>> m_sums;
    bool m_sumsListed = false;
    std::vector<std::pair<size_t, size_t>> m_pending;
};

} // namespace

Document BandedReport::prepare()
{
    Document doc;
    doc.title = m_title;
    doc.pageSize = m_size;
    doc.orientation = m_orientation;
    doc.duplex = m_duplex;
    doc.duplexShortEdge = m_duplexShortEdge;
    doc.printsWithoutData = m_printsWithoutData;
    doc.previewPageWidth = m_previewPageWidth;
    Layout layout(*this, m_title_band, m_pageHeader, m_columnHeader, m_detail, m_summary, m_pageFooter, m_groups,
                  doc.pageSizeMm(), m_margins);
    // Must be set before run, which otherwise skips the sub-details.
    layout.m_subs = &m_subDetails;
    layout.run(m_data.get(), doc);
    return doc;
}

// Gives a report the common A4 look. The elements of the page header and footer are replaced, so a
// second call does not double them, but elements added there earlier are lost.
void applyStandardListing(BandedReport& report, const FirmHeader& firm, const QString& title)
{
    report.setTitle(title);
    report.setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    report.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    // Read after the page and margins are set, because it depends on both; here it is 197.3 mm.
    const qreal w = report.contentWidth();

    QFont firmFont(QStringLiteral("Arial"), 12);
    firmFont.setBold(true);
    QFont titleFont(QStringLiteral("Arial"), 16);
    titleFont.setBold(true);
    Band& header = report.pageHeader();
    header.elements.clear();
    header.height = 20;
    if (!firm.logo.isNull()) header.image(QRectF(0, 0, 30, 12), firm.logo);
    // Centred on the full width, not on the space beside the logo, so the name stands in the
    // middle with or without one.
    header.label(QRectF(0, 0, w, 6), firm.name, firmFont, Qt::AlignCenter);
    header.label(QRectF(0, 7, w, 9), title, titleFont, Qt::AlignCenter);
    header.line(0, 18, w, 18, 0.3);

    Band& footer = report.pageFooter();
    footer.elements.clear();
    footer.height = 10;
    const QFont small(QStringLiteral("Arial"), 8);
    footer.line(0, 1, w, 1, 0.3);
    footer.label(QRectF(0, 3, 50, 5), QStringLiteral("Pag. [PAGE] de [PAGES]"), small);
    // Fills the gap between the two 50 mm blocks at the edges: 197.3 - 100 = 97.3 mm.
    footer.label(QRectF(50, 3, w - 100, 5), firm.addressLine, small, Qt::AlignCenter);
    footer.label(QRectF(w - 50, 3, 50, 5), QStringLiteral("[DATETIME]"), small, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace lavrix::report
