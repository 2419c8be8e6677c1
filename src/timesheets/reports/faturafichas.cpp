/*
 * Lays out the invoice of a client's time sheets on A4, in Portuguese or English. ModeloFatura
 * moves the lines into a shared vector and gives the report a table with one row per line; the
 * detail elements then fetch their text from the vector by row number. Header, detail and summary
 * test the same options, so a column's heading and its contents appear or vanish together. Only
 * time and line values are summed here; discount, retention and payable amounts come ready in the
 * options.
 */
#include "timesheets/reports/faturafichas.h"

#include "timesheets/data/fichatempo.h"

#include "platform/report/datasource.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"

#include <QTextDocument>

namespace lavrix::timesheets {

namespace {

using ::lavrix::text::s;
using report::Band;
using report::Context;

QFont fonteFatura(int pontos, bool negrito = false)
{
    QFont f(s("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Without a currency the number stands alone; otherwise one space separates the two.
QString valorFatura(Currency v, const QString& moeda)
{
    const QString texto = report::formatValue(QVariant::fromValue(v), s("#,##0.00"));
    return moeda.isEmpty() ? texto : moeda + s(" ") + texto;
}

// Left edge and width of a column in millimetres, shared by the headings and the detail fields.
struct ColunaFatura {
    qreal x, w;
};
// The last column ends at 165 + 25 = 190, the full width of A4 (210) less the two margins of 10.
// Widening one column means moving all those to its right.
const ColunaFatura fAdvogado{0, 42}, fTipo{43, 30}, fData{74, 18}, fRotulo{93, 16}, fTempo{109, 14}, fRotuloValor{124, 18},
    fValor{142, 22}, fTotal{165, 25};

QRectF naColuna(const ColunaFatura& c, qreal y, qreal h = 4) { return {c.x, y, c.w, h}; }

// Fills both the page header and the page footer. English drops the CNPJ and the requester, and
// adds the currency beside the period.
void cabecalhoFatura(report::BandedReport& r, const OpcoesFatura& o, const CabecalhoImpressao& c, qreal w)
{
    Band& h = r.pageHeader();
    h.height = 40;
    // usoLogo 0 prints the firm name without the logo, 2 the logo without the name, and other
    // values print both.
    if (c.usoLogo != 0 && !c.logo.isNull()) h.image(QRectF(0, 0, 30, 12), c.logo);
    h.label(QRectF(0, 0, w, 7), o.ingles ? s("Invoice") : TituloFatura(c.prestadora), fonteFatura(14, true), Qt::AlignCenter);
    if (c.usoLogo != 2) h.label(QRectF(0, 8, w, 5), c.empresa, fonteFatura(11, true), Qt::AlignCenter);
    if (!o.ingles) h.label(QRectF(0, 13, w, 4), c.cnpj.isEmpty() ? QString() : s("CNPJ: ") + c.cnpj, fonteFatura(8), Qt::AlignCenter);
    h.label(QRectF(0, 19, w, 5), s("Cliente : ") + o.cliente, fonteFatura(9, true));
    const QString inicio = o.inicio.toString(s("dd/MM/yyyy"));
    const QString fim = o.fim.toString(s("dd/MM/yyyy"));
    if (o.ingles) {
        h.label(QRectF(0, 24, w / 2, 5), s("From  ") + inicio + s("  To  ") + fim, fonteFatura(9));
        h.label(QRectF(w / 2, 24, w / 2, 5), s("Values in ") + o.moeda, fonteFatura(9), Qt::AlignRight | Qt::AlignVCenter);
    } else {
        h.label(QRectF(0, 24, w, 5), s("Período de ") + inicio + s("  a  ") + fim, fonteFatura(9));
    }
    const QFont f = fonteFatura(7, true);
    const qreal y = 32;
    QString advogado = o.ingles ? s("Lawyer") : (o.rotuloPrestador ? s("Prestador") : s("Advogado"));
    h.label(naColuna(fAdvogado, y), advogado, f);
    // English keeps the type column even when semTipo is set. detalheFatura repeats this
    // condition, and the two must stay the same.
    if (!o.semTipo || o.ingles) h.label(naColuna(fTipo, y), o.ingles ? s("Type") : s("Tipo"), f);
    h.label(naColuna(fData, y), o.ingles ? s("Date") : s("Data"), f);
    h.label(naColuna(fTempo, y), o.ingles ? s("Time/Quant") : s("Tempo/Quant."), f, Qt::AlignRight | Qt::AlignVCenter);
    h.label(naColuna(fValor, y), o.ingles ? s("Value/Hour") : s("Valor Hora"), f, Qt::AlignRight | Qt::AlignVCenter);
    h.label(naColuna(fTotal, y), s("Total"), f, Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(0, y + 4, 30, 4), o.ingles ? s("Description") : s("Descrição"), f);
    // The second heading line belongs to the second line of each entry, where description and
    // requester stand.
    if (o.solicitante && !o.ingles) h.label(QRectF(100, y + 4, 40, 4), s("Solicitante"), f);
    h.line(0, 39.5, w, 39.5, 0.3);

    Band& p = r.pageFooter();
    p.height = 14;
    p.line(0, 0.5, w, 0.5, 0.3);
    p.label(QRectF(0, 1.5, w, 4), o.rodape1, fonteFatura(7), Qt::AlignCenter);
    p.label(QRectF(0, 5.5, w, 4), o.rodape2, fonteFatura(7), Qt::AlignCenter);
    p.label(QRectF(0, 9.5, w, 4), c.rodape, fonteFatura(7), Qt::AlignCenter);
}

// Each field is computed from the invoice line at the current row, so the table and the vector
// must have the same length and order. The lambdas hold d by value, which keeps the lines alive
// until the report is printed.
void detalheFatura(report::BandedReport& r, const std::shared_ptr<std::vector<LinhaFatura>>& d, const OpcoesFatura& o, qreal w)
{
    Band& b = r.detail();
    b.height = 10;
    // Estimates the room for the wrapped description: 9 for the two basic lines and 4 more for
    // every full 150 characters. With 320 characters, 320 / 150 gives 2, so the height is 9 + 4 *
    // 2 = 17.
    b.heightOf = [d](const Context& c) { return 9.0 + 4.0 * int((*d)[size_t(c.row)].obs.size() / 150); };
    const QFont f = fonteFatura(7);
    // Adds one field with the common font and returns it, so the caller can still change it, as
    // done for the description at the end.
    const auto campo = [&](QRectF rect, std::function<QString(const LinhaFatura&)> texto,
                           Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) -> report::Element& {
        report::Element& e = b.computed(rect, [d, texto](const Context& c) { return QVariant(texto((*d)[size_t(c.row)])); }, {}, a);
        e.font = f;
        return e;
    };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // Copied into locals because the lambdas run at print time, when the options passed by
    // reference may no longer exist.
    const bool grupo = o.grupoAdvogado;
    const bool ingles = o.ingles;
    const QString moeda = o.moeda;
    // With grouping on, the group follows in brackets, but only if the line has one; this avoids
    // empty brackets.
    campo(naColuna(fAdvogado, 0), [grupo](const LinhaFatura& l) {
        return grupo && !l.grupoAdvogado.isEmpty() ? l.advogadoNome + s(" (") + l.grupoAdvogado + s(")") : l.advogadoNome;
    });
    if (!o.semTipo || o.ingles) campo(naColuna(fTipo, 0), [](const LinhaFatura& l) { return l.tipoDescricao; });
    campo(naColuna(fData, 0), [](const LinhaFatura& l) { return l.data.toString(s("dd/MM/yyyy")); });
    // tipoF 1 marks a line charged by quantity; any other value is charged by time. This label,
    // the number beside it and the value label all follow the same test, so they agree on each
    // line.
    campo(naColuna(fRotulo, 0), [ingles](const LinhaFatura& l) {
        if (ingles) return l.tipoF == 1 ? s("Quant") : s("Time");
        return l.tipoF == 1 ? s("Quant.") : s("Tempo");
    });
    campo(naColuna(fTempo, 0), [](const LinhaFatura& l) { return l.tipoF == 1 ? l.quant.toBr(2) : l.tempo; }, direita);
    campo(naColuna(fRotuloValor, 0), [ingles](const LinhaFatura& l) {
        if (ingles) return l.tipoF == 1 ? s("Value/Un.") : s("Value/Hour");
        return l.tipoF == 1 ? s("Valor Un.") : s("Valor Hora");
    });
    campo(naColuna(fValor, 0), [moeda](const LinhaFatura& l) { return valorFatura(l.valor, moeda); }, direita);
    campo(naColuna(fTotal, 0), [moeda](const LinhaFatura& l) { return valorFatura(l.valorT, moeda); }, direita);
    if (o.solicitante && !o.ingles) campo(QRectF(100, 4, 60, 4), [](const LinhaFatura& l) { return l.solicitante; });
    // With the requester shown, the description stops at 98 to stay clear of the field that starts
    // at 100; otherwise it uses the full width.
    report::Element& obs = campo(QRectF(0, 4, o.solicitante && !o.ingles ? 98 : w, 4), [](const LinhaFatura& l) { return l.obs; });
    obs.wrap = true;
}

// Places everything at fixed positions from a running y, so the order of the calls is the order on
// paper and each block starts where the last one ended.
void resumoFatura(report::BandedReport& r, const OpcoesFatura& o, const SomasFatura& somas, qreal w)
{
    Band& b = r.summary();
    const QFont f = fonteFatura(8, true);
    const QFont n = fonteFatura(8);
    const ResumoFatura& z = o.resumo;
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    qreal y = 1;
    b.line(0, 0.5, w, 0.5, 0.3);
    // Prints one amount line at the right edge and moves y on by 5. An empty meio leaves out the
    // middle label.
    const auto linha = [&](const QString& rotulo, const QString& meio, const QString& valor, const QFont& fonte) {
        b.label(QRectF(w - 110, y, 50, 4.5), rotulo, fonte);
        if (!meio.isEmpty()) b.label(QRectF(w - 60, y, 25, 4.5), meio, fonte, direita);
        b.label(QRectF(w - 35, y, 35, 4.5), valor, fonte, direita);
        y += 5;
    };
    const auto retencoes = [&](const QString& titulo) {
        b.label(QRectF(0, y, 40, 4.5), titulo, f);
        y += 5;
        // The names set the number of rows. value(i) gives an empty text where the rates or
        // amounts are shorter, instead of reading past their end.
        for (int i = 0; i < o.linhasRetencao.nomes.size(); ++i) {
            b.label(QRectF(5, y, 30, 4), o.linhasRetencao.nomes.value(i), n);
            b.label(QRectF(35, y, 25, 4), o.linhasRetencao.aliquotas.value(i), n, direita);
            b.label(QRectF(62, y, 35, 4), o.linhasRetencao.valores.value(i), n, direita);
            y += 4.5;
        }
    };
    // y isn't advanced here, so the total time stands at the left on the same line as the first
    // amount at the right.
    b.label(QRectF(0, y, 30, 4.5), o.ingles ? s("Total time") : s("Tempo total"), f);
    b.label(QRectF(30, y, 20, 4.5), HorasDoTotal(somas.minutos), f, direita);
    if (!o.ingles) {
        linha(s("Sub Total"), {}, valorFatura(z.subTotal, o.moeda), f);
        if (z.mostraDesconto()) linha(s("Desconto"), z.descontoPercentual.toBr(2) + s(" %"), valorFatura(z.desconto, o.moeda), n);
        if (z.mostraRetencao()) {
            // The percentage is optional; without it only the retained amount is printed.
            linha(s("Total Retido:"), z.percentualRetido ? z.percentualRetido->toBr(2) + s(" %") : QString(),
                  valorFatura(z.retido, o.moeda), n);
            retencoes(s("Retenções :"));
        }
        linha(s("Total a pagar"), {}, valorFatura(z.aPagar, o.moeda), f);
    } else {
        linha(s("Total"), {}, valorFatura(z.subTotal, o.moeda), f);
        if (z.mostraDesconto()) linha(s("Discount"), z.descontoPercentual.toBr(2) + s(" %"), valorFatura(z.desconto, o.moeda), n);
        // In English the retentions are listed only on request, and without the line of their
        // total.
        if (o.retencoesIngles && z.mostraRetencao()) {
            retencoes(s("Retentions :"));
        }
        linha(s("Amount"), {}, valorFatura(z.aPagar, o.moeda), f);
        if (!o.obsFatura.isEmpty()) {
            // The note is kept as rich text; the page model prints its text.
            QTextDocument doc;
            doc.setHtml(o.obsFatura);
            // Each line of the plain text gets its own label without wrapping, so only the breaks
            // of the note itself divide it.
            for (const QString& l : doc.toPlainText().split(QLatin1Char('\n'))) {
                b.label(QRectF(0, y, w, 4), l, n);
                y += 4.5;
            }
        }
    }
    // The height is known only now. A Portuguese invoice without discount or retention goes from y
    // 1 to 6 after the subtotal and to 11 after the payable amount, which gives 12.
    b.height = y + 1;
}

} // namespace

QString TituloFatura(bool prestadora)
{
    return prestadora ? s("Fatura de Prestação de Serviços") : s("Fatura de Honorários Advocatícios");
}

// Lines charged by quantity add their value but no time. A line of 90 minutes and one of 3 units
// give minutos 90 and the sum of both values in total. No lines give the starting values of
// SomasFatura.
SomasFatura SomaFatura(const std::vector<LinhaFatura>& linhas)
{
    SomasFatura r;
    for (const LinhaFatura& l : linhas) {
        if (l.tipoF != 1) r.minutos += MinutosDe(l.tempo);
        r.total += l.valorT;
    }
    return r;
}

// Takes the lines by value and moves them into shared storage, so the report doesn't depend on the
// caller's vector.
std::unique_ptr<report::BandedReport> ModeloFatura(std::vector<LinhaFatura> linhas, const OpcoesFatura& o, const CabecalhoImpressao& c)
{
    auto d = std::make_shared<std::vector<LinhaFatura>>(std::move(linhas));
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(o.ingles ? s("Invoice") : TituloFatura(c.prestadora));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(10, 10, 10, 10));
    // The table exists to give the detail band its rows; the printed texts come from the vector.
    // It is filled in the vector's order, so that a row number means the same line in both.
    auto dados = std::make_shared<report::TableData>(QStringList{s("Numero")});
    for (const LinhaFatura& l : *d) dados->addRow({l.numero});
    r->setData(dados);
    // Needs the page size and margins set above.
    const qreal w = r->contentWidth();
    cabecalhoFatura(*r, o, c, w);
    detalheFatura(*r, d, o, w);
    resumoFatura(*r, o, SomaFatura(*d), w);
    return r;
}

} // namespace lavrix::timesheets
