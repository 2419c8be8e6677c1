/*
 * Builds the printable layouts of a listing of accounts payable and receivable, from rows and
 * filter settings handed in ready. montaLayoutCpr picks a builder, and the builder fixes the page
 * first, then the title and data, and then lists its columns as ColunaCpr entries. posicoesCpr
 * turns the finished list into positions once, and the caption, detail and sum helpers walk list
 * and positions by the same index, which is what keeps them aligned. A column added after that
 * step would have no position. Titles and the filter summary are derived from the same context
 * that decides which columns, subtotals and totals appear.
 */
#include "finance_reports/reports/layoutslistagemcpr.h"

#include "core/routines/cpfcnpj.h"
#include "platform/report/format.h"

#include <QSet>

namespace lavrix::finance_reports {

namespace {

using report::Band;
using report::Context;
using report::Element;

// Shared by the detail amounts and by the precomputed totals that relatoCpr formats itself, so
// both print in the same form.
const QString kMascaraCpr = QStringLiteral("#,##0.00");

QFont fonteCpr(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Bands and rectangles are measured in millimetres; measures given in pixels pass through here
// first.
qreal pxCpr(qreal px) { return report::mmFromPixels(px); }

// One printed column: its caption and what its detail prints.
struct ColunaCpr {
    QString legenda;
    // Also the key by which somasCpr sums or hides a column and by which relatoCpr finds where to
    // place a precomputed total, so amount columns need it set.
    QString campo;          // a field of the rows
    // Wins over campo in the detail when set; the date and status columns use it and leave campo
    // empty.
    report::Expression expr; // or a computed text
    // A relative weight, not a percentage: the weights of a layout need not add up to 100, because
    // posicoesCpr divides by their sum.
    qreal largura = 10;     // share of the width
    bool valor = false;     // an amount: right-aligned with the mask, summed
    // Applies to the caption, the detail and the sum of the column alike.
    int pontos = 8;
    // Affects the detail only; captions and sums keep the default colour.
    bool vermelhoPagar = false; // payables' amounts in red
};

// Dates before 1900 count as not settled and print blank. Without that floor, 30/12/1899 would
// print as 30/12/99 and read like a date of 1999.
QVariant dataBaixaCpr(const Context& c)
{
    const QDateTime d = c.value(QStringLiteral("Dt_baixa")).toDateTime();
    if (!d.isValid() || d.date() < QDate(1900, 1, 1)) return QString();
    return d.date().toString(QStringLiteral("dd/MM/yy"));
}

// Blank for a null or unparsable date, but with no lower limit on the year, unlike dataBaixaCpr.
QVariant dataCurtaCpr(const Context& c, const QString& campo)
{
    const QDateTime d = c.value(campo).toDateTime();
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yy")) : QString();
}

// The short status name; a refused record shows its sub-status.
QVariant statusImpressoCpr(const Context& c, bool comSubStatus)
{
    // A missing status reads as 0. The sub-status replaces the name only for status 6, and only
    // when it has text, so a refused record without one still shows its status name.
    const int s = c.value(QStringLiteral("Status")).toInt();
    const QString sub = c.value(QStringLiteral("SubStatusDesc")).toString();
    if (comSubStatus && s == 6 && !sub.isEmpty()) return sub;
    return statusCurtoCpr(s);
}

// Left edges and widths in millimetres, parallel to the column list: entry i belongs to column i.
struct PosicoesCpr {
    QList<qreal> x, w;
};

// Shares the width out in proportion to the weights, leaving no gap between columns; the gaps are
// cut later, when the rectangles are made. Weights 5 and 15 over 200 mm give widths 50 and 150,
// starting at 0 and 50. The weights must have a sum above zero.
PosicoesCpr posicoesCpr(const QList<ColunaCpr>& colunas, qreal largura)
{
    qreal total = 0;
    for (const ColunaCpr& c : colunas) total += c.largura;
    PosicoesCpr p;
    qreal x = 0;
    for (const ColunaCpr& c : colunas) {
        const qreal w = c.largura * largura / total;
        p.x << x;
        p.w << w;
        x += w;
    }
    return p;
}

Qt::Alignment alinhaCpr(bool valor) { return (valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter; }

// Needs at least one column, because the closing rule is measured from the last position. Amount
// captions stop 2.5 mm short of the column's edge, as the detail amounts do, so both end on the
// same vertical.
void cabecalhoColunasCpr(Band& b, const QList<ColunaCpr>& colunas, const PosicoesCpr& p, qreal altura)
{
    b.height = altura;
    for (int i = 0; i < colunas.size(); ++i)
        b.label(QRectF(p.x[i], 0.5, p.w[i] - (colunas[i].valor ? 2.5 : 0.5), altura - 1), colunas[i].legenda, fonteCpr(colunas[i].pontos, true),
                alinhaCpr(colunas[i].valor));
    // Drawn 0.2 mm above the bottom edge so that it stays inside the band.
    b.line(0, altura - 0.2, p.x.last() + p.w.last(), altura - 0.2);
}

// Adds the elements but leaves the band's height alone; each builder sets it afterwards, according
// to how many lines a record takes.
void linhaDetalheCpr(Band& b, const QList<ColunaCpr>& colunas, const PosicoesCpr& p)
{
    for (int i = 0; i < colunas.size(); ++i) {
        const ColunaCpr& c = colunas[i];
        // Amounts keep a gap before the next column.
        const QRectF r(p.x[i], 0.3, p.w[i] - (c.valor ? 2.5 : 0.5), 4);
        // The mask goes to amounts only; other columns get an empty one, which is why excelCpr
        // sets its own mask for dates later.
        Element& e = c.expr ? b.computed(r, c.expr, c.valor ? kMascaraCpr : QString(), alinhaCpr(c.valor))
                            : b.field(r, c.campo, c.valor ? kMascaraCpr : QString(), alinhaCpr(c.valor));
        e.font = fonteCpr(c.pontos);
        if (c.vermelhoPagar)
            e.colorOf = [](const Context& x) {
                // Decided row by row while printing. Whatever is not exactly "R" prints red, an
                // empty Tipo included.
                return x.value(QStringLiteral("Tipo")).toString() != QLatin1String("R") ? QColor(Qt::red) : QColor(Qt::black);
            };
    }
}

// The sums of the amount columns under their captions (a column that
// names a sum expression sums it instead).
void somasCpr(Band& b, const QList<ColunaCpr>& colunas, const PosicoesCpr& p, qreal topo,
              const QHash<QString, report::Expression>& expressoes = {}, const QSet<QString>& ocultas = {})
{
    // Text columns are skipped, and so are the fields in ocultas, which lets the caller print its
    // own total in that place.
    for (int i = 0; i < colunas.size(); ++i) {
        const ColunaCpr& c = colunas[i];
        if (!c.valor || ocultas.contains(c.campo)) continue;
        // Starts 4 mm further left than the detail, since a total may have more digits, yet ends
        // at the same right edge. With x = 100 and w = 20 the sum spans 96 to 117.5 and the detail
        // amount 100 to 117.5.
        const QRectF r(p.x[i] - 4, topo, p.w[i] + 1.5, 4);
        Element& e = expressoes.contains(c.campo) ? b.sumOf(r, expressoes.value(c.campo)) : b.sum(r, c.campo);
        e.font = fonteCpr(c.pontos);
    }
}

// The group key and the footer's value field of an OrdemBox item;
// "Tipos Lanc. Cod." groups by the launch type code it orders by.
QPair<QString, QString> grupoCpr(const FiltroFinanceiro& f)
{
    // Only the printed text follows this choice; the grouping under item 8 stays on Centro.
    const QString setor = f.cbDescricaoSetor ? QStringLiteral("DescSetor") : QStringLiteral("Centro");
    // The first of the pair decides where a group breaks, the second is what the footer shows.
    // They differ for item 4, which breaks on the client but prints CNPJ, and may differ for item
    // 8. Values not listed, 0 among them, fall back to the due date.
    switch (f.OrdemBox) {
    case 1: return {QStringLiteral("Dt_Progr"), QStringLiteral("Dt_Progr")};
    case 2: return {QStringLiteral("Dt_aceite"), QStringLiteral("Dt_aceite")};
    case 3: return {QStringLiteral("Tipodoc"), QStringLiteral("Tipodoc")};
    case 4: return {QStringLiteral("Cliente"), QStringLiteral("CNPJ")};
    case 5: return {QStringLiteral("Tipolan"), QStringLiteral("Tipolan")};
    case 6: return {QStringLiteral("MesV"), QStringLiteral("MesV")};
    case 7: return {QStringLiteral("MesA"), QStringLiteral("MesA")};
    case 8: return {QStringLiteral("Centro"), setor};
    case 9: return {QStringLiteral("Dt_baixa"), QStringLiteral("Dt_baixa")};
    case 10: return {QStringLiteral("Tipolan"), QStringLiteral("Tipolan")};
    default: return {QStringLiteral("Dt_Vencim"), QStringLiteral("Dt_Vencim")};
    }
}

// The title band: the title, "Impresso em ", the two summary lines and the
// currency line.
void bandaTituloCpr(Band& b, const ImpressaoListagemCpr& p, const QString& titulo, qreal largura, bool comMoedaFiltro,
                    qreal alturaCom, qreal alturaSem, bool primeiraNegrito)
{
    // Both heights come in pixels: alturaCom applies when a currency line is printed, alturaSem
    // when it is not, so no blank strip is left under the summary.
    const FiltroFinanceiro& f = p.contexto.filtro;
    b.label(QRectF(0, 0, largura, 8), titulo, fonteCpr(14, true), Qt::AlignCenter);
    b.label(QRectF(largura - 70, 9, 70, 4), QStringLiteral("Impresso em [DATETIME]"), fonteCpr(7), Qt::AlignRight | Qt::AlignVCenter);
    const QStringList resumo = resumoFiltroCpr(p.contexto);
    b.label(QRectF(0, 14, largura, 4), resumo.value(0), fonteCpr(8, primeiraNegrito));
    b.label(QRectF(0, 18.5, largura, 4), resumo.value(1), fonteCpr(8));
    QString legenda, valor;
    // Serves as the width of the caption and as the start of the value after it, so the longer
    // caption "Moeda Filtro : " has to raise it to 85 pixels.
    qreal x = pxCpr(60);
    // A conversion takes precedence over the currency filter, because the amounts are then
    // expressed in the target currency. Its symbol is preferred, and the plain selection stands in
    // when the symbol is empty.
    if (p.contexto.comConversao()) {
        legenda = QStringLiteral("Moeda : ");
        valor = f.DBLookMoedaSimbolo.isEmpty() ? f.DBLookMoeda : f.DBLookMoedaSimbolo;
    } else if (comMoedaFiltro && !f.DBLookMoedaFiltro.trimmed().isEmpty()) {
        legenda = QStringLiteral("Moeda Filtro : ");
        valor = f.DBLookMoedaFiltro.trimmed();
        x = pxCpr(85);
    }
    b.height = pxCpr(legenda.isEmpty() ? alturaSem : alturaCom);
    if (!legenda.isEmpty()) {
        b.label(QRectF(0, 23, x, 4), legenda, fonteCpr(8, true));
        b.label(QRectF(x, 23, 40, 4), valor, fonteCpr(8, true));
    }
}

void rodapePaginaCpr(Band& b, qreal largura)
{
    b.height = 5;
    b.label(QRectF(largura - 40, 0.5, 40, 4), QStringLiteral("Página [PAGE]"), fonteCpr(7), Qt::AlignRight | Qt::AlignVCenter);
}

void paginaCpr(report::BandedReport& r, QPageSize::PageSizeId tamanho, bool retrato)
{
    r.setPage(QPageSize(tamanho), retrato ? QPageLayout::Portrait : QPageLayout::Landscape);
    r.setMargins(QMarginsF(8, 8, 8, 8));
}

// Serves two layouts. With descontos set, the page is landscape whatever p.retrato says, and the
// retention columns, the apportionment line, the partial settlement sum and the totals per record
// are all switched off.
std::unique_ptr<report::BandedReport> relatoCpr(const ImpressaoListagemCpr& p, bool descontos)
{
    const ContextoListagemCpr& c = p.contexto;
    const FiltroFinanceiro& f = c.filtro;
    auto r = std::make_unique<report::BandedReport>();
    const bool retrato = !descontos && p.retrato;
    // Has to come before contentWidth is read below, since the columns are shared out over the
    // width that this page and its margins leave.
    paginaCpr(*r, QPageSize::A4, retrato);
    r->setDuplex(f.chkBoxFrenteVerso);
    // Set before the title band is built, which takes its text back from r->title().
    r->setTitle(tituloListagemCpr(c));
    r->setData(std::make_shared<DadosListagemCpr>(p.linhas));
    const qreal w = r->contentWidth();
    const bool irrf = !descontos && f.Checkirrf;
    const int pt = irrf ? 6 : 8;
    // With details on, a record becomes a boxed block of two or three lines instead of a single
    // line.
    const bool com = f.detalhes == 1;
    const QString setor = f.cbDescricaoSetor ? QStringLiteral("DescSetor") : QStringLiteral("Centro");
    QList<ColunaCpr> col;
    col << ColunaCpr{QStringLiteral("Tipo"), QStringLiteral("Tipodoc"), {}, 6}
        << ColunaCpr{QStringLiteral("Número"), QStringLiteral("Numdoc"), {}, 8}
        << ColunaCpr{QStringLiteral("Cliente / Fornecedor / Banco"), QStringLiteral("cli_ext"), {}, descontos ? 18 : 30}
        << ColunaCpr{QStringLiteral("Vencto."), {}, [](const Context& x) { return dataCurtaCpr(x, QStringLiteral("Dt_Vencim")); }, 7};
    // In portrait there is room for one of the two dates, and the profile says which:
    // retratoDataBaixa shows the settlement date and drops the competence date, otherwise the
    // reverse. Landscape and the discount layout show both. The choice of competence date has no
    // effect with irrf, whose branch leaves that column out.
    const bool competencia = descontos || !retrato || !c.perfil.retratoDataBaixa;
    const bool dataBaixa = descontos || !retrato || c.perfil.retratoDataBaixa;
    // The gross and retained amounts take the place of the programming and competence dates, and
    // the amounts shrink to 6 points.
    if (irrf) {
        col << ColunaCpr{QStringLiteral("Valor Tot"), QStringLiteral("ValorT"), {}, 9, true, pt}
            << ColunaCpr{QStringLiteral("Retenção"), QStringLiteral("Valor_Ret"), {}, 9, true, pt};
    } else {
        col << ColunaCpr{QStringLiteral("Progr."), {}, [](const Context& x) { return dataCurtaCpr(x, QStringLiteral("Dt_Progr")); }, 7};
        if (competencia)
            col << ColunaCpr{QStringLiteral("Compet."), {}, [](const Context& x) { return dataCurtaCpr(x, QStringLiteral("Dt_aceite")); }, 7};
    }
    if (descontos) {
        // Pairs of caption and row field. The captions hold accented letters and are decoded as
        // UTF-8; the field names are plain ASCII.
        const char* const campos[][2] = {{"Valor Or.", "Valor_Or"}, {"Desc. Com.", "DescontoComercial"}, {"Vl.Fatura", "ValorFatura"},
                                         {"Retenções", "Retencoes"}, {"Vl. Liberado", "ValorLiberado"}, {"Desc. Fin.", "DescontoFinanceiro"},
                                         {"Vl.Pago", "Valor_Pago"}, {"Valor Atual", "ValorAtualCalculado"}};
        for (const auto& k : campos) col << ColunaCpr{QString::fromUtf8(k[0]), QString::fromLatin1(k[1]), {}, 9, true, 7};
    } else {
        col << ColunaCpr{irrf ? QStringLiteral("Líquido") : QStringLiteral("Valor Or."), QStringLiteral("MValor"), {}, 10, true, pt, true}
            << ColunaCpr{QStringLiteral("Baixado"), QStringLiteral("MValorPg"), {}, 10, true, pt, true}
            << ColunaCpr{QStringLiteral("Valor Atual"), QStringLiteral("MValorTot"), {}, 10, true, pt, true};
    }
    col << ColunaCpr{QStringLiteral("Status"), {}, [](const Context& x) { return statusImpressoCpr(x, true); }, descontos ? 11 : 9};
    if (dataBaixa) col << ColunaCpr{QStringLiteral("Dt. Baixa"), {}, dataBaixaCpr, 7};
    // The list is complete from here on; adding, removing or reordering columns must happen above
    // this line.
    const PosicoesCpr pos = posicoesCpr(col, w);

    bandaTituloCpr(r->titleBand(), p, r->title(), w, true, 107, 88, false);
    cabecalhoColunasCpr(r->columnHeader(), col, pos, 5);
    Band& d = r->detail();
    linhaDetalheCpr(d, col, pos);
    // The apportionment line needs all four conditions; it is a third line inside the detailed
    // block, so it cannot appear without details.
    const bool rateio = !descontos && f.cbRateio && com && p.usaRateioUCusteio;
    // 56 pixels hold three lines of text, 42 hold two and 18 hold one. Set before the box below,
    // which is drawn to this height.
    d.height = pxCpr(rateio ? 56 : com ? 42 : 18);
    if (com) {
        d.box(QRectF(0, 0, w, d.height - 0.2), 0.1);
        const qreal y = pxCpr(20);
        d.field(QRectF(w * 0.45, y, w * 0.12, 4), QStringLiteral("Portador")).font = fonteCpr(7);
        d.field(QRectF(w * 0.57, y, w * 0.25, 4), QStringLiteral("tipo_ext")).font = fonteCpr(7);
        d.field(QRectF(w * 0.82, y, w * 0.17, 4), setor).font = fonteCpr(7);
        if (rateio) {
            // On this third line the remarks start at 392 pixels, to the right of the unit and
            // costing fields. Without apportionment they take the left 45% of the second line
            // instead.
            const qreal y3 = pxCpr(36);
            d.field(QRectF(pxCpr(8), y3, w * 0.15, 4), QStringLiteral("DescUnidade")).font = fonteCpr(7);
            d.field(QRectF(pxCpr(8) + w * 0.15, y3, w * 0.1, 4), QStringLiteral("TipoCusteio")).font = fonteCpr(7);
            d.field(QRectF(pxCpr(8) + w * 0.25, y3, w * 0.15, 4), QStringLiteral("DescCusteio")).font = fonteCpr(7);
            d.field(QRectF(pxCpr(392), y3, w - pxCpr(392), 4), QStringLiteral("C_Obs")).font = fonteCpr(7);
        } else {
            d.field(QRectF(pxCpr(8), y, w * 0.45 - pxCpr(8), 4), QStringLiteral("C_Obs")).font = fonteCpr(7);
        }
    }
    // Subtotals by the order chosen.
    QHash<QString, report::Expression> somaOriginal;
    // With partial settlements on, a record of status 4 enters the grand total with its paid
    // amount. For a status 4 record of 100 with 40 paid and an open one of 200, the total of
    // MValor is 240, not 300. The printed rows keep their own MValor.
    if (!descontos && f.cbBaixaParcial)
        somaOriginal.insert(QStringLiteral("MValor"), [](const Context& x) {
            return x.value(QStringLiteral("Status")).toInt() != 4 ? x.value(QStringLiteral("MValor")) : x.value(QStringLiteral("MValorPg"));
        });
    if (f.Subgroup == 1) {
        const auto [chave, campo] = grupoCpr(f);
        report::Group& g = r->groupByField(QStringLiteral("QRGroup1"), chave);
        g.header.height = pxCpr(1);
        g.footer.height = pxCpr(24);
        g.footer.label(QRectF(0, 0.5, 32, 4), QStringLiteral("Sub-Total do grupo :"), fonteCpr(8, true));
        // Date fields are recognised by their prefix and printed as dd/MM/yy; other group fields
        // print as they are.
        const bool data = campo.startsWith(QLatin1String("Dt_"));
        // The field name is captured by copy because the expression runs when the report is
        // printed, after this function has returned.
        Element& e = data ? g.footer.computed(QRectF(32, 0.5, 40, 4), [campo](const Context& x) { return dataCurtaCpr(x, campo); })
                          : g.footer.field(QRectF(32, 0.5, 40, 4), campo);
        e.font = fonteCpr(8, true);
        QSet<QString> ocultas;
        if (!irrf) ocultas << QStringLiteral("ValorT") << QStringLiteral("Valor_Ret");
        somasCpr(g.footer, col, pos, 0.5, {}, ocultas);
        // Separates the groups when records are boxed; it is drawn just inside the footer's 24
        // pixels.
        if (com) g.footer.line(0, pxCpr(24) - 0.3, w, pxCpr(24) - 0.3, 0.1);
    }
    // The grand totals: each record once for the installations that ask so.
    Band& s = r->summary();
    s.height = 8;
    s.line(0, 0.5, w, 0.5);
    // For these installations the totals arrive already computed in p.totais instead of being
    // summed from the printed rows, where one record may take several. The consolidated listing
    // and the discount layout keep the plain sums.
    const bool porRegistro = !descontos && c.perfil.totaisPorRegistro && !f.cbConsolidado;
    QSet<QString> ocultas;
    if (!descontos && (porRegistro || !irrf)) ocultas << QStringLiteral("ValorT") << QStringLiteral("Valor_Ret");
    // The sums that the precomputed totals replace are hidden first, or both figures would print
    // on top of each other. MValorPg is not replaced and is still summed from the rows.
    if (porRegistro) ocultas << QStringLiteral("MValor") << QStringLiteral("MValorTot");
    somasCpr(s, col, pos, 1.5, somaOriginal, ocultas);
    if (porRegistro) {
        // Places a ready total under the column of that field, in the same rectangle somasCpr
        // would use. It returns without printing when the layout has no such column.
        const auto rotulo = [&](const char* nome, const QString& campo, Currency v) {
            const int i = int(std::find_if(col.begin(), col.end(), [&](const ColunaCpr& k) { return k.campo == campo; }) - col.begin());
            if (i >= col.size()) return;
            Element& e = s.label(QRectF(pos.x[i] - 4, 1.5, pos.w[i] + 1.5, 4), report::formatValue(v.toVariant(), kMascaraCpr),
                                 fonteCpr(pt), Qt::AlignRight | Qt::AlignVCenter);
            e.text = e.text.trimmed();
            (void)nome;
        };
        rotulo("QRLblTotValOr", QStringLiteral("MValor"), p.totais.original());
        rotulo("QRLblTotValAtu", QStringLiteral("MValorTot"), p.totais.atual());
        if (irrf) {
            rotulo("QRLblTotValT", QStringLiteral("ValorT"), p.totais.bruto());
            rotulo("QRLblTotValR", QStringLiteral("Valor_Ret"), p.totais.retido());
        }
    }
    rodapePaginaCpr(r->pageFooter(), w);
    return r;
}

// Landscape in all cases and without apportionment or precomputed totals. It has columns of its
// own for unit, sector and remarks; group and launch type give way to the gross and retained
// amounts under irrf.
std::unique_ptr<report::BandedReport> relHarbeltCpr(const ImpressaoListagemCpr& p)
{
    const ContextoListagemCpr& c = p.contexto;
    const FiltroFinanceiro& f = c.filtro;
    auto r = std::make_unique<report::BandedReport>();
    paginaCpr(*r, QPageSize::A4, false);
    r->setDuplex(f.chkBoxFrenteVerso);
    r->setTitle(tituloRelHarbelt(c));
    r->setData(std::make_shared<DadosListagemCpr>(p.linhas));
    const qreal w = r->contentWidth();
    const bool irrf = f.Checkirrf;
    const int pt = irrf ? 6 : 8;
    QList<ColunaCpr> col;
    col << ColunaCpr{QStringLiteral("Tipo"), QStringLiteral("Tipodoc"), {}, 5} << ColunaCpr{QStringLiteral("Número"), QStringLiteral("Numdoc"), {}, 7}
        << ColunaCpr{QStringLiteral("Unidade"), QStringLiteral("Unidade"), {}, 7}
        << ColunaCpr{QStringLiteral("Cliente / Fornecedor"), QStringLiteral("cli_ext"), {}, 22}
        << ColunaCpr{QStringLiteral("SC"), f.cbDescricaoSetor ? QStringLiteral("DescSetor") : QStringLiteral("Centro"), {}, 6};
    if (irrf)
        col << ColunaCpr{QStringLiteral("Valor Tot"), QStringLiteral("ValorT"), {}, 8, true, pt}
            << ColunaCpr{QStringLiteral("Retenção"), QStringLiteral("Valor_Ret"), {}, 8, true, pt};
    else
        col << ColunaCpr{QStringLiteral("Grupo"), QStringLiteral("GrupoLan"), {}, 7} << ColunaCpr{QStringLiteral("Tipo Lan."), QStringLiteral("tipo_ext"), {}, 12};
    col << ColunaCpr{QStringLiteral("Vencim."), {}, [](const Context& x) { return dataCurtaCpr(x, QStringLiteral("Dt_Vencim")); }, 6}
        << ColunaCpr{QStringLiteral("Dt. Baixa"), {}, dataBaixaCpr, 6}
        << ColunaCpr{irrf ? QStringLiteral("Líquido") : QStringLiteral("Valor Or."), QStringLiteral("MValor"), {}, 9, true, pt, true}
        << ColunaCpr{QStringLiteral("Baixado"), QStringLiteral("MValorPg"), {}, 9, true, pt, true}
        << ColunaCpr{QStringLiteral("Valor Atual"), QStringLiteral("MValorTot"), {}, 9, true, pt, true}
        << ColunaCpr{QStringLiteral("Descrição"), QStringLiteral("C_Obs"), {}, 14};
    const PosicoesCpr pos = posicoesCpr(col, w);
    Band& t = r->titleBand();
    // This layout prints a currency line only for a conversion, not for a currency filter, and
    // sets the first summary line in bold.
    bandaTituloCpr(t, p, r->title(), w, false, 113, 94, true);
    // Stops 70 mm before the right edge, where bandaTituloCpr has put the printing time at the
    // same height.
    t.label(QRectF(0, 9, w - 70, 4), p.nomeEmpresa + QStringLiteral(" - ") + p.nomeBanco, fonteCpr(8, true));
    t.label(QRectF(w - 40, 0, 40, 4), QStringLiteral("Página [PAGE]"), fonteCpr(7), Qt::AlignRight | Qt::AlignVCenter);
    cabecalhoColunasCpr(r->columnHeader(), col, pos, 5);
    // A second rule at the top of the band, so the captions stand between two lines.
    r->columnHeader().line(0, 0.1, w, 0.1);
    Band& d = r->detail();
    linhaDetalheCpr(d, col, pos);
    d.height = pxCpr(f.detalhes == 1 ? 42 : 18);
    if (f.detalhes == 1) {
        d.box(QRectF(0, 0, w, d.height - 0.2), 0.1);
        d.field(QRectF(pxCpr(8), pxCpr(20), w * 0.3, 4), QStringLiteral("Portador")).font = fonteCpr(7);
    }
    // Same grouping rules as relatoCpr, with the key and the printed field taken from grupoCpr.
    if (f.Subgroup == 1) {
        const auto [chave, campo] = grupoCpr(f);
        report::Group& g = r->groupByField(QStringLiteral("QRGroup2"), chave);
        g.header.height = pxCpr(1);
        g.footer.height = pxCpr(24);
        g.footer.label(QRectF(0, 0.5, 32, 4), QStringLiteral("Sub-Total do grupo :"), fonteCpr(8, true));
        const bool data = campo.startsWith(QLatin1String("Dt_"));
        Element& e = data ? g.footer.computed(QRectF(32, 0.5, 40, 4), [campo](const Context& x) { return dataCurtaCpr(x, campo); })
                          : g.footer.field(QRectF(32, 0.5, 40, 4), campo);
        e.font = fonteCpr(8, true);
        // Nothing needs hiding here: the gross and retained columns are in the list only when irrf
        // is on, and somasCpr visits only listed columns.
        somasCpr(g.footer, col, pos, 0.5);
        if (f.detalhes == 1) g.footer.line(0, pxCpr(24) - 0.3, w, pxCpr(24) - 0.3, 0.1);
    }
    Band& s = r->summary();
    s.height = 8;
    s.line(0, 0.5, w, 0.5);
    somasCpr(s, col, pos, 1.5);
    // Left empty and narrow, since the page number is printed beside the title.
    r->pageFooter().height = 2;
    return r;
}

// Meant for a spreadsheet: one flat line per record, with no groups, totals, page footer or filter
// summary.
std::unique_ptr<report::BandedReport> excelCpr(const ImpressaoListagemCpr& p)
{
    const FiltroFinanceiro& f = p.contexto.filtro;
    auto r = std::make_unique<report::BandedReport>();
    paginaCpr(*r, QPageSize::LetterExtra, false);
    r->setDuplex(f.chkBoxFrenteVerso);
    r->setTitle(QStringLiteral("RELATÓRIO"));
    r->setData(std::make_shared<DadosListagemCpr>(p.linhas));
    const qreal w = r->contentWidth();
    const bool irrf = f.Checkirrf;
    QList<ColunaCpr> col;
    // The dates are listed as plain fields here rather than as text expressions, so they reach the
    // report as the rows supply them and get their format from a mask.
    col << ColunaCpr{QStringLiteral("Tipo"), QStringLiteral("Tipodoc"), {}, 5} << ColunaCpr{QStringLiteral("Número"), QStringLiteral("Numdoc"), {}, 7}
        << ColunaCpr{QStringLiteral("Cliente/Fornecedor"), QStringLiteral("cli_ext"), {}, 20}
        << ColunaCpr{QStringLiteral("Vencimento"), QStringLiteral("Dt_Vencim"), {}, 7};
    if (irrf)
        col << ColunaCpr{QStringLiteral("Valor Tot"), QStringLiteral("ValorT"), {}, 8, true}
            << ColunaCpr{QStringLiteral("Retenção"), QStringLiteral("Valor_Ret"), {}, 8, true};
    else
        col << ColunaCpr{QStringLiteral("Programação"), QStringLiteral("Dt_Progr"), {}, 7}
            << ColunaCpr{QStringLiteral("Aceite"), QStringLiteral("Dt_aceite"), {}, 7};
    col << ColunaCpr{QStringLiteral("Valor Or."), QStringLiteral("MValor"), {}, 8, true}
        << ColunaCpr{QStringLiteral("Valor Pago"), QStringLiteral("MValorPg"), {}, 8, true}
        << ColunaCpr{QStringLiteral("Valor Atual"), QStringLiteral("MValorTot"), {}, 8, true}
        << ColunaCpr{QStringLiteral("Centro"), QStringLiteral("Centro"), {}, 6}
        << ColunaCpr{QStringLiteral("Tipo Lançamento"), QStringLiteral("tipo_ext"), {}, 12}
        << ColunaCpr{QStringLiteral("Status"), {}, [](const Context& x) { return statusImpressoCpr(x, false); }, 8}
        << ColunaCpr{QStringLiteral("Nota Fiscal"), QStringLiteral("NumNf"), {}, 6}
        << ColunaCpr{QStringLiteral("Obs"), QStringLiteral("C_Obs"), {}, 14};
    const PosicoesCpr pos = posicoesCpr(col, w);
    // The captions go into the title band rather than the column header, so they come once at the
    // top and do not recur among the rows on later pages.
    cabecalhoColunasCpr(r->titleBand(), col, pos, 5);
    Band& d = r->detail();
    linhaDetalheCpr(d, col, pos);
    // Runs after linhaDetalheCpr, which created these elements without a mask for non-amounts. A
    // new date column gets the format by itself if its field name starts with Dt_.
    for (Element& e : d.elements)
        if (e.field.startsWith(QLatin1String("Dt_"))) e.mask = QStringLiteral("dd/MM/yy");
    d.height = pxCpr(18);
    return r;
}

// An index outside the list, negative included, gives an empty string instead of failing.
QString itemCpr(const QStringList& itens, int i) { return itens.value(i); }

} // namespace

// Returns exactly two lines: the period with the client or supplier, then the remaining filters.
// bandaTituloCpr reads them by position.
QStringList resumoFiltroCpr(const ContextoListagemCpr& c)
{
    const FiltroFinanceiro& f = c.filtro;
    // Indexed by dataUse, so the order is part of the filter's coding: 0 is the competence date, 1
    // the due date, and so on up to 5. New entries belong at the end.
    static const QStringList usos = {QStringLiteral("Competência"), QStringLiteral("Vencimento"), QStringLiteral("Programação"),
                                     QStringLiteral("Baixa (CPR)"), QStringLiteral("Digitação"), QStringLiteral("Baixa (CPRBaixadas)")};
    // An untouched date mask still holds its slashes and blanks, so "  /  /    " counts as empty
    // while "01/02/2026" leaves 01022026 and counts as typed.
    const auto digitada = [](const QString& t) { return !QString(t).remove(QLatin1Char('/')).trimmed().isEmpty(); };
    QString um, dois;
    // With dataUse 1 and both dates typed, the line reads "Data de Vencimento Inicio : 01/02/2026
    // Fim : 28/02/2026". With only the end typed it starts at " Fim : ", without naming the kind
    // of date.
    if (digitada(f.DataI)) um = QStringLiteral("Data de ") + usos.value(f.dataUse) + QStringLiteral(" Inicio : ") + f.DataI;
    if (digitada(f.DataF)) um += QStringLiteral(" Fim : ") + f.DataF;
    if (!f.Editcli.trimmed().isEmpty()) {
        // Trimmed because it is also the lookup key. Clients are searched before suppliers, so a
        // code in both shows the client's name; a code in neither shows just the formatted number.
        const QString cod = f.Editcli.trimmed();
        um += QStringLiteral("    Cliente/Fornecedor :") + core::FormataCPFCNPJFixo(cod, false);
        if (c.cadastros.clientes.contains(cod)) um += QLatin1Char(' ') + c.cadastros.clientes.value(cod);
        else if (c.cadastros.fornecedores.contains(cod)) um += QLatin1Char(' ') + c.cadastros.fornecedores.value(cod);
    }
    if (!f.FiltroGrupoCli.isEmpty()) dois += QStringLiteral("Grupo Economico : ") + textoDoFiltro(f.textoGrupoCli, f.FiltroGrupoCli);
    if (!f.EditEst.trimmed().isEmpty()) dois += QStringLiteral("Estado :") + f.EditEst;
    if (!f.Edit11.trimmed().isEmpty()) dois += QStringLiteral(" Conta Cliente: ") + f.Edit11;
    if (!f.DblUnidade.trimmed().isEmpty()) dois += QStringLiteral(" Unidade: ") + textoDoFiltro(f.textoUnidade, f.DblUnidade);
    if (!f.EditLan.trimmed().isEmpty())
        dois += QStringLiteral("   Tipo Lan. : ") + f.EditLan + QStringLiteral(" - ") + c.cadastros.tiposLan.value(f.EditLan.trimmed());
    dois += QStringLiteral("   Custo : ") + itemCpr({QStringLiteral("Todos"), QStringLiteral("Fixo"), QStringLiteral("Variável")}, f.Custobox);
    dois += QStringLiteral("   Tipo : ") + itemCpr({QStringLiteral("Todos"), QStringLiteral("Debitos"), QStringLiteral("Creditos")}, f.tipobox);
    if (!f.EditCusto.trimmed().isEmpty()) dois += QStringLiteral("   Centro : ") + f.EditCusto;
    if (!f.FiltroTipoDoc.trimmed().isEmpty()) dois += QStringLiteral("   Tipo Doc : ") + f.FiltroTipoDoc;
    if (!f.EditBan.trimmed().isEmpty()) dois += QStringLiteral("   Banco : ") + f.EditBan;
    if (!f.Edit1.trimmed().isEmpty()) dois += QStringLiteral("   Banco2 : ") + f.Edit1;
    if (f.cbConsolidado) dois += QStringLiteral("   Consolidado");
    if (f.Checkirrf) dois += QStringLiteral("   Valores sem retenção");
    dois += QStringLiteral("   Local : ") + itemCpr({QStringLiteral("Matriz"), QStringLiteral("Filial"), QStringLiteral("Todos")}, f.localgroup);
    dois += QStringLiteral("   Clientes : ") +
            itemCpr({QStringLiteral("Locais"), QStringLiteral("Internacionais"), QStringLiteral("Todos")}, f.nacionalgroup);
    if (f.chbValores) dois += QStringLiteral("   (Valores convertidos em reais)");
    return {um, dois};
}

// Later assignments win: the general title, then the one for debits or credits, then the analytic
// title, which overrides both. A title typed by the user counts only when the profile has
// tituloGastos and the listing is limited to debits or credits.
QString tituloListagemCpr(const ContextoListagemCpr& c)
{
    const FiltroFinanceiro& f = c.filtro;
    QString t = QStringLiteral("Relação de Contas");
    const QString proprio = f.edtTitulo.trimmed();
    // With tituloGastos set, a typed title of only blanks is trimmed to nothing and gives "GASTOS
    // - Débitos".
    if (f.tipobox == 1) t = c.perfil.tituloGastos ? (proprio.isEmpty() ? QStringLiteral("GASTOS - Débitos") : proprio)
                                                  : QStringLiteral("Relação de Contas - Débitos");
    if (f.tipobox == 2) t = c.perfil.tituloGastos ? (proprio.isEmpty() ? QStringLiteral("RECEBIMENTOS - Créditos") : proprio)
                                                  : QStringLiteral("Relação de Contas - Créditos");
    if (c.perfil.tituloAnalitico) t = QStringLiteral("Relatório Analítico de Despesas/Receitas");
    return t;
}

// Depends on the type filter alone; the profile and a typed title have no effect here.
QString tituloRelHarbelt(const ContextoListagemCpr& c)
{
    switch (c.filtro.tipobox) {
    case 1: return QStringLiteral("Relatório de Contas a Pagar");
    case 2: return QStringLiteral("Relatório de Contas a Receber");
    default: return QStringLiteral("Relatório de Contas a Pagar e Receber");
    }
}

// The caller owns the report returned. Any layout without a case of its own gets the standard
// listing, so a new layout needs a case here to be reached.
std::unique_ptr<report::BandedReport> montaLayoutCpr(LayoutListagemCpr layout, const ImpressaoListagemCpr& p)
{
    switch (layout) {
    case LayoutListagemCpr::relComDescontos: return relatoCpr(p, true);
    case LayoutListagemCpr::qrCPRExcel: return excelCpr(p);
    case LayoutListagemCpr::RelHarbelt: return relHarbeltCpr(p);
    default: return relatoCpr(p, false);
    }
}

} // namespace lavrix::finance_reports
