/*
 * Builds a paged document from bands laid top to bottom, with m_y as the cursor in millimetres.
 * poe decides whether a band needs a new page, abrePagina stamps header and footer, and carimba
 * turns band elements into page items. Pages open late: novaPagina only closes the current one,
 * and the next poe opens another. Header and footer must therefore be filled before the first poe,
 * and prepare comes last, because it closes the document and fills in the page total.
 */
#include "reports/reports/paginadorrelproc.h"

#include "platform/report/textwrap.h"

#include <QFontMetricsF>

namespace lavrix::reports {

PaginadorRelProc::PaginadorRelProc(QString titulo, QPageLayout::Orientation orientacao, const QMarginsF& margens)
    : m_margens(margens)
{
    m_doc.title = std::move(titulo);
    m_doc.orientation = orientacao;
    m_doc.pageSize = QPageSize(QPageSize::A4);
    m_doc.printsWithoutData = true;
}

qreal PaginadorRelProc::largura() const { return m_doc.pageSizeMm().width() - m_margens.left() - m_margens.right(); }

int PaginadorRelProc::pagina() const { return int(m_doc.pages.size()) + (m_aberta ? 0 : 1); }

void PaginadorRelProc::abrePagina()
{
    m_doc.pages.emplace_back();
    m_aberta = true;
    carimba(cabecalho, m_margens.top(), true);
    m_y = m_margens.top() + cabecalho.height;
    carimba(rodape, m_doc.pageSizeMm().height() - m_margens.bottom() - rodape.height, true);
}

bool PaginadorRelProc::cabe(qreal altura) const
{
    // With no page open the answer is true whatever the height, since the block would start a
    // fresh page.
    if (!m_aberta) return true;
    const qreal fim = m_doc.pageSizeMm().height() - m_margens.bottom() - rodape.height;
    // The 0.01 mm absorbs floating-point rounding: with fim at 279 and m_y at 270, a block of 9
    // fits and one of 9.1 does not.
    return m_y + altura <= fim + 0.01;
}

void PaginadorRelProc::novaPagina()
{
    if (!m_aberta) return;
    // Called while the page still counts as open, so pagina() inside the callback gives the page
    // that is ending. A second novaPagina returns above, which prevents a repeated call and a
    // blank page.
    if (aoFimDaPagina) aoFimDaPagina(int(m_doc.pages.size()));
    m_aberta = false;
}

void PaginadorRelProc::poe(const report::Band& bloco)
{
    if (bloco.height <= 0) return;
    const qreal vazio = m_margens.top() + cabecalho.height;
    // A block already at the top of the body stays there even when too tall, as another page would
    // offer no more room.
    if (m_aberta && !cabe(bloco.height) && m_y > vazio + 0.01) novaPagina();
    if (!m_aberta) abrePagina();
    carimba(bloco, m_y, false);
    m_y += bloco.height;
}

report::Document PaginadorRelProc::prepare()
{
    if (!m_terminado) {
        // A report without blocks still gets one page with its header and footer.
        if (m_doc.pages.empty()) abrePagina();
        if (m_aberta) {
            if (aoFimDaPagina) aoFimDaPagina(int(m_doc.pages.size()));
            m_aberta = false;
        }
        m_terminado = true;
        // The total is known only once the last page is closed. [PAGES] is still intact here
        // because the search for "[PAGE]" in carimba includes the closing bracket.
        const QString total = QString::number(m_doc.pages.size());
        for (report::Page& p : m_doc.pages)
            for (report::Item& i : p.items)
                if (auto* t = std::get_if<report::TextItem>(&i)) t->text.replace(QLatin1String("[PAGES]"), total);
    }
    return m_doc;
}

void PaginadorRelProc::carimba(const report::Band& banda, qreal topo, bool repetida)
{
    // A repeated band is stamped even at height 0, so its elements still print without taking room
    // from the body.
    if (banda.height <= 0 && !repetida) return;
    report::Page& p = m_doc.pages.back();
    const int numero = m_banda++;
    const QPointF origem(m_margens.left(), topo);
    const int pag = int(m_doc.pages.size());
    for (const report::Element& e : banda.elements) {
        if (!e.visible) continue;
        const QRectF r = e.rect.translated(origem);
        switch (e.kind) {
        case report::ElementKind::Label:
        case report::ElementKind::Computed:
        case report::ElementKind::Field: {
            report::TextItem t;
            t.rect = r;
            t.font = e.font;
            t.align = e.align;
            t.color = e.color;
            t.wrap = e.wrap;
            t.band = numero;
            t.repeated = repetida;
            if (e.kind == report::ElementKind::Label) {
                t.text = e.text;
            } else {
                // The context is empty, as no data row is read here; an expression must carry its
                // own values.
                const QVariant v = e.expression ? e.expression(report::Context{}) : QVariant();
                t.value = v;
                t.text = e.textOf ? e.textOf(v) : v.toString();
            }
            t.text.replace(QLatin1String("[PAGE]"), QString::number(pag));
            t.text.replace(QLatin1String("[DATE]"), m_agora.toString(QStringLiteral("dd/MM/yyyy")));
            t.text.replace(QLatin1String("[TIME]"), m_agora.toString(QStringLiteral("hh:mm:ss")));
            p.items.emplace_back(std::move(t));
            break;
        }
        case report::ElementKind::Line:
            p.items.emplace_back(report::LineItem{QLineF(r.topLeft(), r.bottomRight()), e.lineWidth, e.color});
            break;
        case report::ElementKind::Box:
            p.items.emplace_back(report::RectItem{r, e.lineWidth, e.color, e.fill});
            break;
        case report::ElementKind::Image:
            if (!e.image.isNull()) p.items.emplace_back(report::ImageItem{r, e.image});
            break;
        case report::ElementKind::Sum:
        case report::ElementKind::Count: break;
        }
    }
}

QFont FonteRelProc(int pontos, bool negrito)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Points become millimetres (25.4 / 72) with 1.3 line spacing: 9 pt gives about 4.13 mm. The font
// must be sized in points, since pointSizeF is -1 for one sized in pixels.
qreal AlturaLinhaRelProc(const QFont& fonte) { return fonte.pointSizeF() * 25.4 / 72.0 * 1.3; }

qreal AlturaTextoRelProc(const QString& texto, const QFont& fonte, qreal largura)
{
    const int n = qMax(1, int(report::wrapLines(texto, fonte, largura).size()));
    return n * AlturaLinhaRelProc(fonte);
}

} // namespace lavrix::reports
