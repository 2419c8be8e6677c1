/*
 * Loads the payments into an in-memory table and lays out bands that read its columns by name. The
 * array x holds the columns' left edges and is shared by the headings, the detail cells and the
 * total's rule, so these stay aligned. The caller owns the returned report, which is only
 * described here and not yet rendered.
 */
#include "finance_reports/reports/repdetalhefluxo.h"

namespace lavrix::finance_reports {

std::unique_ptr<report::BandedReport> MontaRepDetalhe(const QString& titulo, const std::vector<BaixaDetalheFluxo>& linhas)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(titulo);
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setPrintsWithoutData(true);
    // Values are matched to these names by position, so addRow below must keep the same order. The
    // bands look the names up as text, and a renamed column has to change there as well.
    auto dados = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Tipodoc"), QStringLiteral("Numdoc"), QStringLiteral("Dt_baixa"), QStringLiteral("CliFor"),
        QStringLiteral("Valor"), QStringLiteral("TipodocOr"), QStringLiteral("NumDocOr"), QStringLiteral("Portador"),
        QStringLiteral("Obs"), QStringLiteral("moedaRel"), QStringLiteral("lk_centro")});
    for (const BaixaDetalheFluxo& b : linhas)
        dados->addRow({b.Tipodoc, b.Numdoc, b.Dt_baixa, b.CliFor, QVariant::fromValue(b.Valor), b.TipodocOr, b.NumDocOr,
                       b.Portador, b.Obs, b.moedaRel, b.lk_centro});
    r->setData(dados);

    const QFont titulo12(QStringLiteral("Arial"), 12, QFont::Bold);
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& cab = r->pageHeader();
    cab.height = 16;
    cab.label(QRectF(0, 0, 280, 7), titulo, titulo12).align = Qt::AlignCenter;
    // Documento | Data | Cliente/Fornecedor | Valor | Documento (Origem) | Banco | Moeda | Setor de Custo | Observação
    const qreal x[] = {0, 30, 50, 110, 140, 175, 200, 215, 245, 284};
    const char* const titulos[] = {"Documento", "Data", "Cliente/Fornecedor", "Valor", "Documento (Origem)",
                                   "Banco", "Moeda", "Setor de Custo", "Observação"};
    // Each heading is as wide as its column less a gap of 1: column 0 gets 30 - 0 - 1 = 29, a
    // width the detail cells repeat as literals. x needs one entry more than there are headings,
    // because x[i + 1] closes the last one.
    for (int i = 0; i < 9; ++i) {
        report::Element& e = cab.label(QRectF(x[i], 10, x[i + 1] - x[i] - 1, 5), QString::fromUtf8(titulos[i]), negrito);
        if (i == 3) e.align = Qt::AlignRight | Qt::AlignVCenter;
    }
    cab.line(0, 15.5, 284, 15.5);

    report::Band& d = r->detail();
    d.height = 5;
    // Type and number share one cell, so they are joined at print time. The space stays even when
    // one part is empty.
    d.computed(QRectF(x[0], 0, 29, 5), [](const report::Context& c) {
        return QVariant(c.value(QStringLiteral("Tipodoc")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("Numdoc")).toString());
    });
    d.field(QRectF(x[1], 0, 19, 5), QStringLiteral("Dt_baixa"), QStringLiteral("dd/MM/yyyy"));
    d.field(QRectF(x[2], 0, 59, 5), QStringLiteral("CliFor"));
    d.field(QRectF(x[3], 0, 29, 5), QStringLiteral("Valor"), QStringLiteral("###,###,##0.00"), Qt::AlignRight | Qt::AlignVCenter);
    d.computed(QRectF(x[4], 0, 34, 5), [](const report::Context& c) {
        return QVariant(c.value(QStringLiteral("TipodocOr")).toString() + QLatin1Char(' ') +
                        c.value(QStringLiteral("NumDocOr")).toString());
    });
    d.field(QRectF(x[5], 0, 24, 5), QStringLiteral("Portador"));
    d.field(QRectF(x[6], 0, 14, 5), QStringLiteral("moedaRel"));
    d.field(QRectF(x[7], 0, 29, 5), QStringLiteral("lk_centro"));
    d.field(QRectF(x[8], 0, 39, 5), QStringLiteral("Obs")).wrap = true;

    report::Band& s = r->summary();
    s.height = 7;
    // The rule runs from 110 to 139, over the total's column alone.
    s.line(x[3], 0.5, x[4] - 1, 0.5);
    s.sum(QRectF(x[3], 1, 29, 5), QStringLiteral("Valor"), QStringLiteral("###,###,##0.00"));

    report::Band& rod = r->pageFooter();
    rod.height = 6;
    rod.label(QRectF(200, 0, 84, 5), QStringLiteral("Página [PAGE] de [PAGES]")).align = Qt::AlignRight | Qt::AlignVCenter;
    return r;
}

} // namespace lavrix::finance_reports
