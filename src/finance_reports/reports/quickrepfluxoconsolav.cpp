/*
 * Builds the printed consolidated cash flow in two shapes, a grouped one and a flat one, from rows
 * and totals that are already computed. Both builders take the same path: create the page, load
 * the rows into a table, draw the shared header from a vector of column edges, bind the detail
 * fields by column name, then write the summary boxes and the page footer. Titles, fields, sums
 * and boxes all take their position from those edges. The closing boxes come from the summary
 * object, not from adding up the printed rows.
 */
#include "finance_reports/reports/quickrepfluxoconsolav.h"

#include "finance_reports/rules/fluxoconsolav.h"
#include "platform/report/format.h"

namespace lavrix::finance_reports {

namespace {

const char* const kMascaraConsolAv = "#,##0.00";

// Formats an amount while the report is being built, for the boxes that are plain labels and not
// bound to a table column. Trimming drops any padding, which would shift the left-aligned
// difference.
QString valorRepConsolAv(Currency v) { return report::formatValue(QVariant::fromValue(v), QString::fromLatin1(kMascaraConsolAv)).trimmed(); }

QColor corRepConsolAv(CorOrcamentoConsolAv c)
{
    // There is no default case: black is the result for Preto and also for a number outside the
    // enum, since the colour travels through the table as an int and is cast back.
    switch (c) {
    case CorOrcamentoConsolAv::Azul: return Qt::blue;
    case CorOrcamentoConsolAv::Marrom: return QColor(128, 0, 0);
    case CorOrcamentoConsolAv::Verde: return QColor(0, 128, 0);
    case CorOrcamentoConsolAv::Preto: break;
    }
    return Qt::black;
}

// Both layouts start from this page and differ here only in orientation. A true frenteVerso has no
// effect unless the header belongs to the budget twin.
std::unique_ptr<report::BandedReport> novoRelConsolAv(const CabecalhoFluxoConsolAv& c, QPageLayout::Orientation o)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Fluxo de Caixa Consolidado"));
    r->setPage(QPageSize(QPageSize::A4), o);
    r->setMargins(QMarginsF(10, 10, 10, 10));
    r->setDuplex(c.gemeo == GemeoConsolAv::Orcamento && c.frenteVerso);
    return r;
}

// The header: date and time, title, page, the period and the currency line,
// then the column titles at x.
void cabecalhoConsolAv(report::BandedReport& r, const CabecalhoFluxoConsolAv& c, qreal w, const std::vector<qreal>& x,
                       const QStringList& titulos)
{
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& cab = r.pageHeader();
    cab.height = 24;
    cab.label(QRectF(0, 0, 70, 5), QStringLiteral("Impresso em: [DATETIME]"));
    cab.label(QRectF(w / 2 - 60, 0, 120, 8), QStringLiteral("Fluxo de Caixa Consolidado"), QFont(QStringLiteral("Arial"), 14, QFont::Bold),
              Qt::AlignCenter);
    cab.label(QRectF(w - 40, 0, 40, 5), QStringLiteral("pag: [PAGE]"), QFont(QStringLiteral("Arial"), 8), Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(0, 9, 120, 5), rotuloPeriodoConsolAv(c.gemeo) + c.inicio + QStringLiteral(" a ") + c.fim);
    // A symbol made of blanks counts as none, and both labels are then added empty.
    const bool comMoeda = !c.moeda.trimmed().isEmpty();
    cab.label(QRectF(w - 50, 9, 20, 5), comMoeda ? rotuloMoedaConsolAv(c.gemeo) : QString());
    cab.label(QRectF(w - 30, 9, 30, 5), comMoeda ? c.moeda.trimmed() : QString());
    // x must hold one entry more than titulos, because title i ends at x[i + 1]: six titles need
    // seven edges. A shorter x would be read past its end.
    for (int i = 0; i < titulos.size(); ++i) {
        report::Element& e = cab.label(QRectF(x[std::size_t(i)], 17, x[std::size_t(i) + 1] - x[std::size_t(i)] - 1, 5), titulos[i], negrito);
        // The code and the description come first, so the amounts start at index 2.
        if (i >= 2) e.align = Qt::AlignRight | Qt::AlignVCenter;
    }
    cab.line(0, 23, w, 23);
}

// The width comes from the caller because the orientations differ: 277 for landscape and 190 for
// portrait, which is A4's 297 and 210 less two margins of 10.
void rodapeConsolAv(report::BandedReport& r, qreal w)
{
    report::Band& rod = r.pageFooter();
    rod.height = 6;
    rod.line(0, 0.5, w, 0.5);
    rod.label(QRectF(0, 1, 60, 5), QStringLiteral("[PAGE]"));
    rod.label(QRectF(w - 80, 1, 80, 5), QStringLiteral("Impresso em : [DATETIME]"), QFont(QStringLiteral("Arial"), 8),
              Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

QString rotuloPeriodoConsolAv(GemeoConsolAv g)
{
    return g == GemeoConsolAv::Orcamento ? QStringLiteral("Período :") : QStringLiteral("Período: ");
}

QString rotuloMoedaConsolAv(GemeoConsolAv g)
{
    return g == GemeoConsolAv::Orcamento ? QStringLiteral("Moeda : ") : QStringLiteral("Moeda: ");
}

std::unique_ptr<report::BandedReport> MontaQuickRep1ConsolAv(const std::vector<LinhaFluxoConsolAv>& linhas,
                                                             const ResumoFluxoConsol& resumo, const CabecalhoFluxoConsolAv& c)
{
    auto r = novoRelConsolAv(c, QPageLayout::Landscape);
    // The last two columns serve the grouping and are not detail fields: Grupo tells group rows
    // from leaf rows for the sums, and Titulo is the heading text, code and name joined by " - ".
    auto dados = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Codigo"), QStringLiteral("Desc_ext2"), QStringLiteral("Pagar"), QStringLiteral("APagar"), QStringLiteral("Receber"),
        QStringLiteral("AReceber"), QStringLiteral("T_Setor"), QStringLiteral("T_Unidade"), QStringLiteral("Grupo"), QStringLiteral("Titulo")});
    for (const LinhaFluxoConsolAv& l : linhas)
        dados->addRow({l.Codigo, DescExt2Consol(l.Codigo, l.Descricao), QVariant::fromValue(l.Pagar), QVariant::fromValue(l.APagar),
                       QVariant::fromValue(l.Receber), QVariant::fromValue(l.AReceber), l.T_Setor, l.T_Unidade, l.grupo(),
                       c.porUnidade ? l.T_Unidade + QStringLiteral(" - ") + l.UNidade_ext : l.T_Setor + QStringLiteral(" - ") + l.Setor_ext});
    r->setData(dados);

    const qreal w = 277;
    // Tipo | Descricao | Pagas | Pagar | Recebidas | Receber
    const std::vector<qreal> x = {0, 30, 157, 187, 217, 247, 277};
    cabecalhoConsolAv(*r, c, w, x,
                      {QStringLiteral("Tipo"), QStringLiteral("Descricao"), QStringLiteral("Pagas"), QStringLiteral("Pagar"),
                       QStringLiteral("Recebidas"), QStringLiteral("Receber")});
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    // The break is on the code while the heading prints Titulo, and both follow porUnidade.
    // Changing one choice without the other would give headings that don't match their groups. The
    // rows are not sorted here.
    report::Group& g = r->groupByField(QStringLiteral("grupo"), c.porUnidade ? QStringLiteral("T_Unidade") : QStringLiteral("T_Setor"));
    g.header.height = 6;
    g.header.label(QRectF(0, 0.5, 20, 5), c.porUnidade ? QStringLiteral("Unidade") : QStringLiteral("Setor"), negrito);
    g.header.field(QRectF(20, 0.5, 200, 5), QStringLiteral("Titulo")).font = negrito;
    g.footer.height = 7;
    g.footer.line(x[2], 0.5, w, 0.5);
    const char* const valores[] = {"Pagar", "APagar", "Receber", "AReceber"};
    // Group rows are printed like the others but kept out of the sums. With a group row of 100
    // above leaves of 60 and 40, the footer shows 100 and not 200.
    const report::Condition folha = [](const report::Context& k) { return !k.value(QStringLiteral("Grupo")).toBool(); };
    for (int i = 0; i < 4; ++i) {
        // Amount i goes to column i + 2: APagar, with i = 1, starts at 187 and is 217 - 187 - 1 =
        // 29 wide.
        report::Element& s = g.footer.sum(QRectF(x[std::size_t(i) + 2], 1, x[std::size_t(i) + 3] - x[std::size_t(i) + 2] - 1, 5),
                                          QString::fromLatin1(valores[i]), QString::fromLatin1(kMascaraConsolAv));
        s.sumIf = folha;
        s.font = negrito;
    }

    report::Band& d = r->detail();
    d.height = 5;
    d.field(QRectF(x[0], 0, x[1] - x[0] - 1, 5), QStringLiteral("Codigo"));
    d.field(QRectF(x[1], 0, x[2] - x[1] - 1, 5), QStringLiteral("Desc_ext2"));
    for (int i = 0; i < 4; ++i)
        d.field(QRectF(x[std::size_t(i) + 2], 0, x[std::size_t(i) + 3] - x[std::size_t(i) + 2] - 1, 5), QString::fromLatin1(valores[i]),
                QString::fromLatin1(kMascaraConsolAv), Qt::AlignRight | Qt::AlignVCenter);

    // The boxes: the difference, then Edit6, Edit4, Edit3 and Edit7 under their columns.
    report::Band& s = r->summary();
    s.height = 12;
    s.line(0, 0.5, w, 0.5);
    s.label(QRectF(x[0], 2, 28, 5), QStringLiteral("Diferença"), negrito);
    s.label(QRectF(x[1], 2, 60, 5), valorRepConsolAv(resumo.diferenca()), negrito);
    // The order decides the column: the first value lands under "Pagas", the second under "Pagar",
    // the third under "Recebidas" and the last under "Receber".
    const Currency caixas[] = {resumo.pagoAPagar(), resumo.aPagar, resumo.recebidos, resumo.recebidoAReceber()};
    for (int i = 0; i < 4; ++i)
        s.label(QRectF(x[std::size_t(i) + 2], 2, x[std::size_t(i) + 3] - x[std::size_t(i) + 2] - 1, 5), valorRepConsolAv(caixas[i]), negrito,
                Qt::AlignRight | Qt::AlignVCenter);
    rodapeConsolAv(*r, w);
    return r;
}

// One builder serves both twins because each adds four amount columns to the code and the
// description. Field names and titles must grow in step, as the same index later picks the title,
// the field and the edges.
std::unique_ptr<report::BandedReport> MontaRepDetFluxoConsolAv(const std::vector<LinhaFluxoConsolAv>& linhas,
                                                               const std::vector<OrcamentoLinhaConsolAv>& orcamentos,
                                                               const ResumoFluxoConsol& resumo, const CabecalhoFluxoConsolAv& c)
{
    const bool orc = c.gemeo == GemeoConsolAv::Orcamento;
    auto r = novoRelConsolAv(c, QPageLayout::Portrait);
    const qreal w = 190;
    QStringList campos{QStringLiteral("Codigo"), QStringLiteral("Desc_ext2")};
    QStringList titulos{QStringLiteral("Tipo"), QStringLiteral("Descricao")};
    if (orc) {
        campos << QStringLiteral("calc_pagasrecebidas") << QStringLiteral("calc_apagarareceber") << QStringLiteral("calc_orcamento")
               << QStringLiteral("calc_orca_perc");
        titulos << QStringLiteral("Pagas/Recebidas") << QStringLiteral("A pagar/A receber") << QStringLiteral("Orçamento") << QStringLiteral("%");
    } else {
        campos << QStringLiteral("Pagar") << QStringLiteral("APagar") << QStringLiteral("Receber") << QStringLiteral("AReceber");
        titulos << QStringLiteral("Pagas") << QStringLiteral("Pagar") << QStringLiteral("Recebidas") << QStringLiteral("Receber");
    }
    // Cor is appended to the table but left out of campos, so the "%" column can look it up while
    // no field prints it.
    auto dados = std::make_shared<report::TableData>(campos + QStringList{QStringLiteral("Cor")});
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const LinhaFluxoConsolAv& l = linhas[i];
        QVariantList v{l.Codigo, DescExt2Consol(l.Codigo, l.Descricao)};
        if (orc) {
            // Budgets are matched to rows by position. If the list is shorter, the remaining rows
            // take a default record instead of reading past the end: with 5 rows and 3 budgets,
            // rows 3 and 4 do.
            const OrcamentoLinhaConsolAv o = i < orcamentos.size() ? orcamentos[i] : OrcamentoLinhaConsolAv();
            v << QVariant::fromValue(o.calc_pagasrecebidas) << QVariant::fromValue(o.calc_apagarareceber)
              << QVariant::fromValue(o.calc_orcamento) << o.calc_orca_perc << int(corOrcamentoConsolAv(o));
        } else {
            // The closing 0 fills Cor, so that a standard row also has 2 + 4 + 1 = 7 values. No
            // colour rule reads it in this variant.
            v << QVariant::fromValue(l.Pagar) << QVariant::fromValue(l.APagar) << QVariant::fromValue(l.Receber)
              << QVariant::fromValue(l.AReceber) << 0;
        }
        dados->addRow(v);
    }
    r->setData(dados);
    const std::vector<qreal> x = {0, 22, 106, 127, 148, 169, 190};
    cabecalhoConsolAv(*r, c, w, x, titulos);

    report::Band& d = r->detail();
    d.height = 5;
    d.field(QRectF(x[0], 0, x[1] - x[0] - 1, 5), QStringLiteral("Codigo"));
    d.field(QRectF(x[1], 0, x[2] - x[1] - 1, 5), QStringLiteral("Desc_ext2"));
    for (int i = 2; i < 6; ++i) {
        report::Element& e = d.field(QRectF(x[std::size_t(i)], 0, x[std::size_t(i) + 1] - x[std::size_t(i)] - 1, 5), campos[i],
                                     QString::fromLatin1(kMascaraConsolAv), Qt::AlignRight | Qt::AlignVCenter);
        // Index 5 is the percentage column. The rule runs per row at print time, turning the
        // stored int back into the enum and then into a colour.
        if (orc && i == 5)
            e.colorOf = [](const report::Context& k) { return corRepConsolAv(CorOrcamentoConsolAv(k.value(QStringLiteral("Cor")).toInt())); };
    }

    // "Diferença" with Edit8, Edit6 under the first amount column and Edit7
    // under the second; the standard screen also Edit4 under "Pagar" and
    // Edit3 under "Recebidas".
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& s = r->summary();
    s.height = 12;
    s.line(0, 0.5, w, 0.5);
    s.label(QRectF(x[0], 2, 20, 5), QStringLiteral("Diferença"), negrito);
    s.label(QRectF(x[1], 2, x[2] - x[1] - 1, 5), valorRepConsolAv(resumo.diferenca()), negrito);
    std::vector<std::pair<int, Currency>> caixas;
    if (orc) caixas = {{2, resumo.pagoAPagar()}, {3, resumo.recebidoAReceber()}};
    else caixas = {{2, resumo.pagoAPagar()}, {3, resumo.aPagar}, {4, resumo.recebidos}, {5, resumo.recebidoAReceber()}};
    // The first of each pair is a column index into x, so a box can skip columns: the budget twin
    // fills 2 and 3 and leaves 4 and 5 without a box.
    for (const auto& [i, v] : caixas)
        s.label(QRectF(x[std::size_t(i)], 2, x[std::size_t(i) + 1] - x[std::size_t(i)] - 1, 5), valorRepConsolAv(v), negrito,
                Qt::AlignRight | Qt::AlignVCenter);
    rodapeConsolAv(*r, w);
    return r;
}

} // namespace lavrix::finance_reports
