/*
 * Turns what a grid shows into a printable banded report. It measures the visible ungrouped
 * columns, copies the records as raw values into a table sorted by the grouped columns, and then
 * lays the bands over that table. Each field is named "c" plus the grid's column index, and this
 * name ties the table, the groups, the cells and the sums together. Cell and group texts are
 * formatted by the grid's model only while the report prints, so the grid and its model have to
 * live until then.
 */
#include "finance_reports/reports/impressaogerador.h"

#include "platform/money/currency.h"
#include "platform/report/datasource.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/reports/cabecalhoempresa.h"

#include <QFont>
#include <algorithm>

namespace lavrix::finance_reports {

namespace {

// Grouped values compare by their text; amounts and dates by value.
bool menorNoGrupoGerador(const QVariant& a, const QVariant& b)
{
    // Nulls sort ahead of every value; past this line either both sides are null or neither is.
    if (a.isNull() != b.isNull()) return a.isNull();
    if (a.metaType() == QMetaType::fromType<Currency>() && b.metaType() == QMetaType::fromType<Currency>())
        return a.value<Currency>() < b.value<Currency>();
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime) return a.toDateTime() < b.toDateTime();
    if ((a.typeId() == QMetaType::Int || a.typeId() == QMetaType::LongLong) && (b.typeId() == QMetaType::Int || b.typeId() == QMetaType::LongLong))
        return a.toLongLong() < b.toLongLong();
    return a.toString().localeAwareCompare(b.toString()) < 0;
}

} // namespace

std::unique_ptr<report::BandedReport> ImpressaoGeradorFinanceiro(ui_common::Grid* grid, const QString& titulo)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(titulo);
    report::applyStandardListing(*rel, ui_common::cabecalhoEmpresa(), titulo);
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    rel->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    ui_common::GridModel* m = grid->gridModel();
    const QList<int> grupos = m->grouping();
    QList<int> colunas;
    int pixels = 0;
    for (int c : grid->columnsInPositionOrder()) {
        // A grouped column gets no column of its own, because its value stands in the group's
        // header.
        if (!grid->column(c).visible || grupos.contains(c)) continue;
        colunas << c;
        pixels += std::max(grid->column(c).width, 1);
    }
    // The data: one field per grid column ("c" + its index), the records as
    // the grid lets them through, ordered by the grouped columns.
    QStringList campos;
    // Hidden and grouped columns get a field too: the groups read theirs from the table, and the
    // field number stays equal to the grid's column index.
    for (int c = 0; c < grid->columnCount(); ++c) campos << QStringLiteral("c%1").arg(c);
    QModelIndexList registros = m->recordIndexes();
    // Equal group values must stand next to each other, or a group would be split into several.
    // The stable sort keeps the grid's own order within a group.
    if (!grupos.isEmpty())
        std::stable_sort(registros.begin(), registros.end(), [&](const QModelIndex& a, const QModelIndex& b) {
            for (int g : grupos) {
                const QVariant va = m->value(a, g), vb = m->value(b, g);
                // Testing both directions finds ties: only when neither value is smaller does the
                // next grouped column decide.
                if (menorNoGrupoGerador(va, vb)) return true;
                if (menorNoGrupoGerador(vb, va)) return false;
            }
            return false;
        });
    auto dados = std::make_shared<report::TableData>(campos);
    dados->reserve(int(registros.size()));
    for (const QModelIndex& r : registros) {
        QVariantList linha;
        for (int c = 0; c < grid->columnCount(); ++c) linha << m->value(r, c);
        dados->addRow(std::move(linha));
    }
    const qreal largura = rel->contentWidth();
    // Millimetres per grid pixel, at most 0.26. With 197.3 mm to fill, 500 pixels keep 0.26, while
    // 1000 pixels shrink to about 0.197 so that all columns fit. The test for 0 avoids a division
    // by zero when no column is visible.
    const qreal escala = pixels > 0 ? std::min<qreal>(0.26, largura / pixels) : 0.26;
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& cab = rel->columnHeader();
    cab.height = 6;
    report::Band& det = rel->detail();
    det.height = 5;
    struct Posicao {
        int coluna;
        qreal x, w;
        bool soma;
    };
    QList<Posicao> posicoes;
    qreal x = 0;
    for (int c : colunas) {
        // The last column takes whatever is left, so the row always ends at the right edge. Cells
        // are drawn 1 mm narrower than w to keep neighbours apart.
        const qreal w = c == colunas.last() ? largura - x : std::max(grid->column(c).width, 1) * escala;
        const ui_common::GridColumn& col = grid->column(c);
        const bool valor = col.type == ui_common::ValueType::Currency || col.type == ui_common::ValueType::Float;
        const Qt::Alignment a = (valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        cab.label({x, 0, w - 1, 5}, col.caption, negrito, a);
        const QString campo = QStringLiteral("c%1").arg(c);
        det.computed({x, 0, w - 1, 5}, [m, c, campo](const report::Context& ctx) {
            return m->displayText(c, ctx.data->value(ctx.row, campo));
        }, {}, a);
        posicoes.append({c, x, w - 1, col.footerSum});
        x += w;
    }
    const bool temSoma = std::any_of(posicoes.begin(), posicoes.end(), [](const Posicao& p) { return p.soma; });
    qreal recuo = 0;
    for (int g : grupos) {
        const QString campo = QStringLiteral("c%1").arg(g);
        const QString rotulo = grid->column(g).caption;
        // Groups are added in the grid's grouping order, the same order the sort used; the two
        // must agree.
        report::Group& grupo = rel->addGroup(campo, [campo](const report::Context& ctx) { return ctx.data->value(ctx.row, campo); });
        grupo.header.height = 6;
        grupo.header.computed({recuo, 0, largura - recuo, 5}, [m, g, campo, rotulo](const report::Context& ctx) {
            return rotulo + QStringLiteral(": ") + m->displayText(g, ctx.data->value(ctx.row, campo));
        }, {}, Qt::AlignLeft | Qt::AlignVCenter).font = negrito;
        if (temSoma) {
            grupo.footer.height = 6;
            grupo.footer.label({recuo, 0, 30, 5}, QStringLiteral("Subtotal:"), negrito);
            for (const Posicao& p : posicoes)
                if (p.soma) grupo.footer.sum({p.x, 0, p.w, 5}, QStringLiteral("c%1").arg(p.coluna)).font = negrito;
        }
        // Each nested level starts 3 mm further right.
        recuo += 3;
    }
    report::Band& soma = rel->summary();
    soma.height = 6;
    soma.line(0, 0, largura, 0);
    soma.label({0, 0.5, 30, 5}, QStringLiteral("Total:"), negrito);
    for (const Posicao& p : posicoes)
        if (p.soma) soma.sum({p.x, 0.5, p.w, 5}, QStringLiteral("c%1").arg(p.coluna)).font = negrito;
    rel->setData(std::move(dados));
    return rel;
}

} // namespace lavrix::finance_reports
