/*
 * Turns the consolidated rows and their summary into a printable report. The rows become an
 * in-memory table whose columns the detail band reads by name, while the summary boxes are
 * formatted to text up front from the given totals and not summed from the rows. Headings, detail
 * cells and boxes share the edges in x, and all three skip the same two columns when the tobrin
 * flag is set. The caller receives ownership of a report that has not been rendered.
 */
#include "finance_reports/reports/repdetfluxo.h"

#include "finance_reports/rules/fluxoconsol.h"
#include "platform/report/format.h"

namespace lavrix::finance_reports {

namespace {

// The trim removes any padding the mask leaves, so the box text aligns by the label's own
// alignment.
QString valorRepDet(Currency v) { return report::formatValue(QVariant::fromValue(v), QStringLiteral("##,#####0.00")).trimmed(); }

// An absent amount becomes a null QVariant and not a zero, which keeps "no value" distinct from
// 0.00 in the table.
QVariant opcionalRepDet(const std::optional<Currency>& v) { return v ? QVariant::fromValue(*v) : QVariant(); }

} // namespace

// The sector as typed decides whether there is a line; a text of blanks counts as no sector. Code
// and description are printed as given.
QString tituloSetorRepDetFluxo(const CabecalhoRepDetFluxo& c)
{
    if (c.setor.trimmed().isEmpty()) return {};
    return QStringLiteral("Setor de Custo: ") + c.setorCodigo + QStringLiteral(" - ") + c.setorDescricao;
}

std::unique_ptr<report::BandedReport> MontaRepDetFluxo(const std::vector<LinhaFluxoConsol>& linhas,
                                                       const ResumoFluxoConsol& resumo, const CabecalhoRepDetFluxo& c)
{
    const QString titulo = QStringLiteral("Fluxo de Caixa Consolidado");
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(titulo);
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(10, 10, 10, 10));
    r->setDuplex(c.frenteVerso);
    // addRow fills these by position, so the order here and in the loop must match. Saldo_linha is
    // computed per row when the table is filled, not by the report.
    auto dados = std::make_shared<report::TableData>(QStringList{QStringLiteral("Codigo"), QStringLiteral("Desc_ext2"),
                                                                 QStringLiteral("Pagar"), QStringLiteral("APagar"),
                                                                 QStringLiteral("Receber"), QStringLiteral("AReceber"),
                                                                 QStringLiteral("Saldo_linha")});
    for (const LinhaFluxoConsol& l : linhas)
        dados->addRow({l.Codigo, DescExt2Consol(l.Codigo, l.Descricao), opcionalRepDet(l.Pagar), opcionalRepDet(l.APagar), opcionalRepDet(l.Receber),
                       opcionalRepDet(l.AReceber), QVariant::fromValue(l.Saldo_linha())});
    r->setData(dados);

    const QFont titulo14(QStringLiteral("Arial"), 14, QFont::Bold);
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    const qreal w = 190;
    // Tipo | Descricao | Pagas | Pagar | Recebidas | Receber | Resultado
    const qreal x[] = {0, 22, 85, 106, 127, 148, 169, 190};
    // When false, the Pagar and Receber columns are left out and the remaining columns keep their
    // places, leaving gaps instead of closing up.
    const bool abertos = !c.tobrin;

    report::Band& cab = r->pageHeader();
    cab.height = 30;
    cab.label(QRectF(0, 0, 70, 5), QStringLiteral("Impresso em: [DATETIME]"));
    cab.label(QRectF(40, 0, 110, 8), titulo, titulo14, Qt::AlignCenter);
    cab.label(QRectF(150, 0, 40, 5), QStringLiteral("pag: [PAGE]"), QFont(QStringLiteral("Arial"), 8), Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(0, 9, 120, 5), QStringLiteral("Período: ") + c.inicio + QStringLiteral(" a ") + c.fim);
    const bool comMoeda = !c.moeda.trimmed().isEmpty();
    cab.label(QRectF(140, 9, 20, 5), comMoeda ? QStringLiteral("Moeda: ") : QString());
    cab.label(QRectF(160, 9, 30, 5), comMoeda ? c.moeda.trimmed() : QString());
    cab.label(QRectF(0, 15, w, 5), tituloSetorRepDetFluxo(c), negrito);
    const char* const titulos[] = {"Tipo", "Descricao", "Pagas", "Pagar", "Recebidas", "Receber", "Resultado"};
    for (int i = 0; i < 7; ++i) {
        // Positions 3 and 5 count from Tipo. The loops over amounts start two columns later, so
        // the same columns are 1 and 3 there; all three tests must change together.
        if (!abertos && (i == 3 || i == 5)) continue;
        report::Element& e = cab.label(QRectF(x[i], 23, x[i + 1] - x[i] - 1, 5), QString::fromUtf8(titulos[i]), negrito);
        if (i >= 2) e.align = Qt::AlignRight | Qt::AlignVCenter;
    }
    cab.line(0, 28.5, w, 28.5);

    report::Band& d = r->detail();
    d.height = 5;
    d.field(QRectF(x[0], 0, x[1] - x[0] - 1, 5), QStringLiteral("Codigo"));
    d.field(QRectF(x[1], 0, x[2] - x[1] - 1, 5), QStringLiteral("Desc_ext2"));
    const char* const valores[] = {"Pagar", "APagar", "Receber", "AReceber", "Saldo_linha"};
    for (int i = 0; i < 5; ++i) {
        if (!abertos && (i == 1 || i == 3)) continue;
        // The amounts begin at the third column, hence the offset of 2: i = 0 runs from x[2] = 85
        // for 106 - 85 - 1 = 20, under Pagas.
        d.field(QRectF(x[i + 2], 0, x[i + 3] - x[i + 2] - 1, 5), QString::fromLatin1(valores[i]), QStringLiteral("##,#####0.00"),
                Qt::AlignRight | Qt::AlignVCenter);
    }

    // The boxes, trimmed, under their columns.
    report::Band& s = r->summary();
    s.height = 12;
    s.line(0, 0.5, w, 0.5);
    s.label(QRectF(x[0], 2, 20, 5), QStringLiteral("Diferença"), negrito);
    s.label(QRectF(x[1], 2, x[2] - x[1] - 1, 5), valorRepDet(resumo.diferenca()), negrito);
    const QString caixas[] = {valorRepDet(resumo.pagoAPagar()), valorRepDet(resumo.aPagar), valorRepDet(resumo.recebidos),
                              valorRepDet(resumo.recebidoAReceber()), valorRepDet(resumo.diferenca())};
    // The boxes follow the column order of the detail amounts, so index i lands on the same edges
    // as the cells above.
    for (int i = 0; i < 5; ++i) {
        if (!abertos && (i == 1 || i == 3)) continue;
        s.label(QRectF(x[i + 2], 2, x[i + 3] - x[i + 2] - 1, 5), caixas[i], negrito, Qt::AlignRight | Qt::AlignVCenter);
    }

    report::Band& rod = r->pageFooter();
    rod.height = 6;
    rod.line(0, 0.5, w, 0.5);
    rod.label(QRectF(0, 1, 60, 5), QStringLiteral("[PAGE]"));
    rod.label(QRectF(110, 1, 80, 5), QStringLiteral("Impresso em : [DATETIME]"), QFont(QStringLiteral("Arial"), 8),
              Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

} // namespace lavrix::finance_reports
