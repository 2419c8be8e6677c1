/*
 * Builds the invoice cover as a banded report over one table that mixes five kinds of row.
 * linhasFarrago adds the rows in print order, with the kind in Linha and the values in the general
 * columns A to F, whose meaning changes with the kind. The detail band holds the elements of all
 * five kinds one over another, and a print condition picks those of the current row. The heading
 * goes into the title band as fixed labels. A change to what a row carries must be made in both
 * linhasFarrago and detalheFarrago.
 */
#include "expenses/reports/capafaturafarrago.h"

#include "platform/report/datasource.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

namespace {

using ::lavrix::text::s;
using report::Band;
using report::Context;

// The kinds of printed rows.
enum LinhaFarrago { LfTimekeeper, LfHonorarios, LfCabecalhoDespesas, LfDespesa, LfTotais };

// Used for the money fields; the hours come ready from HorasFarrago and print without a mask.
const char* const kMascaraFarrago = "#,##0.00";

QFont fonteFarrago(int pontos, bool negrito = false)
{
    QFont f(s("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

QString dataFarrago(const QDate& d) { return d.toString(s("MM-dd-yyyy")); }

report::Condition linhaFarrago(LinhaFarrago tipo)
{
    // The kind is captured by value because the condition runs while the report is being produced,
    // after detalheFarrago has returned.
    return [tipo](const Context& c) { return c.value(s("Linha")).toInt() == int(tipo); };
}

QVariant valorFarrago(Currency c) { return QVariant::fromValue(c); }

std::shared_ptr<report::TableData> linhasFarrago(const CapaFarrago& capa)
{
    auto d = std::make_shared<report::TableData>(QStringList{s("Linha"), s("A"), s("B"), s("C"), s("D"), s("E"), s("F")});
    const auto linha = [&d](LinhaFarrago tipo, QVariantList valores) {
        // The kind goes in front and nulls fill the row up to the seven columns: an expense's two
        // values become three, then four nulls are added.
        valores.prepend(int(tipo));
        while (valores.size() < 7) valores << QVariant();
        d->addRow(valores);
    };
    for (const TimekeeperFarrago& t : capa.timekeepers)
        linha(LfTimekeeper, {t.nome, t.titulo, valorFarrago(t.padrao), valorFarrago(t.descontado), HorasFarrago(t.minutos),
                             valorFarrago(t.total)});
    // The fee, heading and totals rows are added without a condition, so a cover with no
    // timekeepers or no expenses still shows its totals.
    linha(LfHonorarios, {valorFarrago(capa.honorarios), valorFarrago(capa.desconto), valorFarrago(capa.honorariosDevidos())});
    linha(LfCabecalhoDespesas, {});
    for (const DespesaFarrago& x : capa.despesas) linha(LfDespesa, {x.descricao, valorFarrago(x.total)});
    linha(LfTotais, {valorFarrago(capa.totalDespesas), valorFarrago(capa.totalGeral())});
    return d;
}

void cabecalhoFarrago(report::BandedReport& r, const CabecalhoFarrago& c, qreal w)
{
    Band& t = r.titleBand();
    const QFont normal = fonteFarrago(9);
    const QFont negrito = fonteFarrago(9, true);
    qreal y = 0;
    // Prints a bold caption with its value beside it and moves the shared y down 5.5 mm, so the
    // order of the calls is the order on paper.
    const auto par = [&](const QString& rotulo, const QString& valor, qreal largura = 60) {
        t.label(QRectF(0, y, largura, 5), rotulo, negrito);
        t.label(QRectF(largura + 2, y, w - largura - 2, 5), valor, normal);
        y += 5.5;
    };
    t.label(QRectF(0, y, w, 5), dataFarrago(c.impressao), normal, Qt::AlignRight | Qt::AlignVCenter);
    y += 6;
    par(s("Invoice No."), c.invoice);
    par(s("Tax I.D. No."), c.taxId);
    y += 2;
    t.label(QRectF(0, y, w, 5), c.nomeCliente + s(" TO BE CONFIRMED"), negrito);
    y += 5.5;
    t.label(QRectF(0, y, w, 5), s("Attention: Legal Billing Administration"), normal);
    y += 7;
    par(s("Invoice Submission:"), s("Non-LEDES Invoices"));
    // A matter of blanks alone counts as missing and gets the placeholder; any other text prints
    // untrimmed.
    par(s("Matter name:"), c.matter.trimmed().isEmpty() ? s("TO BE COMPLETED") : c.matter);
    par(s("Month covered:"), dataFarrago(c.inicio) + s(" to ") + dataFarrago(c.fim));
    par(s("Principal Farrago lawyer:"), c.advogado);
    t.label(QRectF(0, y, w, 5), s("Brief description of services:"), negrito);
    y += 5.5;
    for (const QString& l : c.descricao) {
        t.label(QRectF(4, y, w - 4, 4.5), l, normal).wrap = true;
        y += 4.5;
    }
    y += 4;
    t.label(QRectF(0, y, w, 6), s("Timekeeper Summary"), fonteFarrago(11, true));
    y += 7;
    // Column headings over two lines.
    const auto coluna = [&](qreal x, qreal largura, const char* cima, const char* baixo, Qt::Alignment a) {
        // A heading of one word leaves the upper line empty, so the headings align along the lower
        // line.
        if (*cima) t.label(QRectF(x, y, largura, 4.5), s(cima), negrito, a);
        t.label(QRectF(x, y + 4.5, largura, 4.5), s(baixo), negrito, a);
    };
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    // These positions and widths repeat those of the timekeeper fields in detalheFarrago; a column
    // must be moved in both places.
    coluna(0, 60, "", "Name", Qt::AlignLeft | Qt::AlignVCenter);
    coluna(61, 40, "", "Title", Qt::AlignLeft | Qt::AlignVCenter);
    coluna(102, 22, "Standard", "Rate", direita);
    coluna(125, 22, "Discounted", "Rate", direita);
    coluna(148, 16, "", "Hours", direita);
    coluna(165, w - 165, "", "Total", direita);
    y += 9.5;
    t.line(0, y, w, y, 0.3);
    // The height follows the number of description lines: everything else adds up to 80.5 mm and a
    // line adds 4.5, so two lines give 89.5.
    t.height = y + 1;
}

void detalheFarrago(report::BandedReport& r, qreal w)
{
    Band& b = r.detail();
    // Each height must reach the lowest element of its kind. The last totals line starts at 21 and
    // is 5 high, hence 26; the last fee line ends at 18 within 19.
    b.heightOf = [](const Context& c) {
        switch (c.value(s("Linha")).toInt()) {
        case LfHonorarios: return 19.0;
        case LfCabecalhoDespesas: return 12.0;
        case LfTotais: return 26.0;
        default: return 5.0;
        }
    };
    const QFont normal = fonteFarrago(9);
    const QFont negrito = fonteFarrago(9, true);
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    const QString mascara = s(kMascaraFarrago);
    // Ties a column to one kind of row. The same column serves several kinds, so a field without
    // the condition would also print the values of the others.
    const auto campo = [&](LinhaFarrago tipo, const QRectF& rect, const char* nome, const QFont& f,
                           Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, const QString& m = {}) {
        report::Element& e = b.field(rect, s(nome), m, a);
        e.font = f;
        e.printIf = linhaFarrago(tipo);
    };
    const auto rotulo = [&](LinhaFarrago tipo, const QRectF& rect, const QString& texto, const QFont& f,
                            Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        b.label(rect, texto, f, a).printIf = linhaFarrago(tipo);
    };
    // A timekeeper.
    campo(LfTimekeeper, QRectF(0, 0, 60, 5), "A", normal);
    campo(LfTimekeeper, QRectF(61, 0, 40, 5), "B", normal);
    campo(LfTimekeeper, QRectF(102, 0, 22, 5), "C", normal, direita, mascara);
    campo(LfTimekeeper, QRectF(125, 0, 22, 5), "D", normal, direita, mascara);
    campo(LfTimekeeper, QRectF(148, 0, 16, 5), "E", normal, direita);
    campo(LfTimekeeper, QRectF(165, 0, w - 165, 5), "F", normal, direita, mascara);
    // The fee totals.
    b.line(0, 1, w, 1).printIf = linhaFarrago(LfHonorarios);
    rotulo(LfHonorarios, QRectF(80, 2, 84, 5), s("Total Fees at Negotiated Rates"), negrito);
    campo(LfHonorarios, QRectF(165, 2, w - 165, 5), "A", negrito, direita, mascara);
    // The caption is fixed text while the amount comes from the cover's data, so a different rate
    // would need this text changed too.
    rotulo(LfHonorarios, QRectF(80, 7.5, 84, 5), s("Discount ½%"), negrito);
    campo(LfHonorarios, QRectF(165, 7.5, w - 165, 5), "B", negrito, direita, mascara);
    rotulo(LfHonorarios, QRectF(80, 13, 84, 5), s("Total Fees Due"), negrito);
    campo(LfHonorarios, QRectF(165, 13, w - 165, 5), "C", negrito, direita, mascara);
    // The disbursements.
    rotulo(LfCabecalhoDespesas, QRectF(0, 4, w, 6), s("Disbursements*"), fonteFarrago(11, true));
    b.line(0, 11, w, 11, 0.3).printIf = linhaFarrago(LfCabecalhoDespesas);
    campo(LfDespesa, QRectF(0, 0, 140, 5), "A", normal);
    campo(LfDespesa, QRectF(165, 0, w - 165, 5), "B", normal, direita, mascara);
    b.line(0, 1, w, 1).printIf = linhaFarrago(LfTotais);
    b.label(QRectF(0, 2, w, 9),
            s("* If an outside disbursement in any category exceeds $500, please attach a copy or copies of your "
              "receipts or invoices from the provider."),
            fonteFarrago(8), Qt::AlignLeft | Qt::AlignTop)
        .printIf = linhaFarrago(LfTotais);
    // back() is the footnote just added, whose returned reference was used up by printIf; an
    // element added in between would get the wrap instead.
    b.elements.back().wrap = true;
    rotulo(LfTotais, QRectF(80, 11, 84, 5), s("Total Disbursements:"), negrito);
    campo(LfTotais, QRectF(165, 11, w - 165, 5), "A", negrito, direita, mascara);
    rotulo(LfTotais, QRectF(60, 16, 104, 5), s("Total Current Fees and Disbursements:"), negrito);
    campo(LfTotais, QRectF(165, 16, w - 165, 5), "B", negrito, direita, mascara);
    // No figure stands behind this line; the value printed is a fixed dash.
    rotulo(LfTotais, QRectF(80, 21, 84, 5), s("Matter to Date:"), negrito);
    rotulo(LfTotais, QRectF(165, 21, w - 165, 5), s("-"), negrito, direita);
}

} // namespace

QString TituloCapaFarrago() { return s("Fatura Farrago"); }

std::unique_ptr<report::BandedReport> CapaFaturaFarrago(const CapaFarrago& capa, const CabecalhoFarrago& c)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(TituloCapaFarrago());
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    rel->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    rel->setData(linhasFarrago(capa));
    // Read after the page and margins are set, because it depends on them: 210 less twice 6.35
    // leaves 197.3 mm, so the last column, from 165, gets 32.3.
    const qreal w = rel->contentWidth();
    cabecalhoFarrago(*rel, c, w);
    detalheFarrago(*rel, w);
    return rel;
}

} // namespace lavrix::expenses
