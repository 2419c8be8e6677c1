/*
 * Lays out the fee receipt of a time-sheet invoice in the page header and one long summary band.
 * The invoice's sheets are the report's rows, but the detail band has no height, so the content
 * comes from the summary. There a running position y moves down with each printed row, which makes
 * the order of the statements the order on the page. TotalReciboFatura supplies the amount that is
 * printed in figures and then spelled out by extensoRecibo.
 */
#include "billing/reports/recibohonorarios.h"

#include "billing/rules/escolhalayoutfatura.h"
#include "core/routines/datas.h"
#include "core/routines/extenso.h"
#include "core/routines/numeros.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing::timesheet {

using ::lavrix::text::s;

namespace recibofatura {

// Blanks at both ends are dropped so that the label's alignment, not padding, sets where the
// figure stands.
QString valorRecibo(int largura, int decimais, Currency v) { return core::FormataValor(largura, decimais, v.toDouble()).trimmed(); }

// The amount in words in lines of at most 80 characters.
QStringList extensoRecibo(const FaturaFichaImpressa& f, Currency total)
{
    // With several currencies the words follow the invoice's own currency and come back as one
    // entry, without the cut made below.
    if (f.multiplasMoedas) return {core::ValorPorExtensoMoeda(f.moeda(), true, total)};
    int largura = 80;
    const QString texto = core::ValorPorExtenso(largura, s("REAL"), s("REAIS"), total);
    // After the call largura serves as the cut position. A text of 95 characters with largura at
    // 74 gives pieces of 74 and 21, each trimmed of the blank at the cut. There is a single cut,
    // so the second piece takes all the rest. A short text, or a largura of zero or less, stays
    // whole.
    if (texto.size() <= 80 || largura <= 0) return {texto};
    return {texto.left(largura).trimmed(), texto.mid(largura).trimmed()};
}

} // namespace recibofatura

using namespace recibofatura;

// The gross is rounded before the discount is applied, so the rounding rule acts on the full fees
// and not on the reduced amount. If a rounded gross of 1000.00 becomes 900.00 after the discount
// and the retentions are 61.50, the result is 838.50.
Currency TotalReciboFatura(const FaturaFichaImpressa& f)
{
    const Currency bruto = core::ArredondaImposto(2, f.bruto(), f.arredondamento);
    return f.desconto.semDesconto(bruto) - f.figura.TotalRetencao;
}

std::unique_ptr<report::BandedReport> QuickRep1(const FaturaFichaImpressa& f)
{
    const AjusteLayoutFaturaFicha a = ajusteLayoutFaturaFicha(f.perfil);
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Recibo de Honorários"));
    // The rows carry just the sheet number, and no field prints it.
    auto dados = std::make_shared<report::TableData>(QStringList{s("Numero")});
    for (const FichaFaturamento& x : f.fichas) dados->addRow({x.numero});
    r->setData(dados);
    const qreal w = r->contentWidth();
    const auto px = [](qreal v) { return report::mmFromPixels(v); };

    // Header.
    const int extra = f.empresa.usoLogo == 0 ? 0 : f.alturaBand;
    report::Band& h = r->pageHeader();
    // Pixel measures are converted to millimetres. The logo's height is added only when a logo is
    // in use: with alturaBand at 60 the header is 179 pixels high and the name and title move down
    // by 60.
    h.height = px(119 + extra);
    if (f.empresa.usoLogo != 0 && !f.empresa.logo.isNull()) h.image(f.empresa.posicaoLogo, f.empresa.logo);
    // usoLogo 0 prints the name without an image, 2 leaves the name out, and other values allow
    // both.
    if (f.empresa.usoLogo != 2)
        h.label(QRectF(0, px(extra + 2), w, px(20)), f.empresa.nome, FonteLayoutFicha(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(0, px(extra + 38), w, px(22)), s("Recibo de Honorários  ") + f.opcoes.numero, FonteLayoutFicha(14, true),
            Qt::AlignHCenter | Qt::AlignVCenter);
    // Keeps the sheet rows from taking up space above the summary.
    r->detail().height = 0;

    // Body.
    report::Band& b = r->summary();
    // Everything below is placed relative to y, so a row added or removed shifts the rest of the
    // receipt.
    qreal y = 4;
    // Prints a caption and its value on one row and then advances y, which it captures by
    // reference. Anything that belongs beside the row must therefore be placed before the call.
    const auto linha = [&](const QString& rotulo, const QString& valor, qreal altura = 6) {
        b.label(QRectF(10, y, 70, altura), rotulo, FonteLayoutFicha(10));
        b.label(QRectF(80, y, 40, altura), valor, FonteLayoutFicha(10, true), Qt::AlignRight | Qt::AlignVCenter);
        y += altura;
    };
    const Currency bruto = f.bruto();
    linha(s("Honorários......"), valorRecibo(6, 2, bruto));
    const Currency perc = f.desconto.perc();
    // The percentage is placed first because linha moves y on. Without a client or a positive
    // percentage the caption still prints with an empty value, so the rows below keep their
    // position.
    if (!f.cliente.isEmpty() && perc > Currency()) {
        b.label(QRectF(125, y, 20, 6), valorRecibo(3, 1, perc) + s(" %"), FonteLayoutFicha(10), Qt::AlignRight | Qt::AlignVCenter);
        linha(s("Desconto......"), valorRecibo(7, 2, f.desconto.valorSobre(bruto)));
    } else {
        linha(s("Desconto......"), QString());
    }
    const bool retem = f.figura.TotalRetencao > Currency() && !f.naoReter;
    if (retem) {
        b.label(QRectF(125, y, 10, 6), s("--->"), FonteLayoutFicha(10));
        b.label(QRectF(135, y, 25, 6), PercentualRetencaoFatura(f, s(" 0.00 ")), FonteLayoutFicha(10), Qt::AlignRight | Qt::AlignVCenter);
        linha(s("Total de Retenções ......"), valorRecibo(6, 2, f.figura.TotalRetencao));
        // The names set the number of rows. value(i) gives an empty string where the rates or
        // amounts have fewer entries, so lists of unequal length do not read out of range. Each
        // row takes 4.5, so three retentions push the total down by 13.5.
        for (int i = 0; i < f.retencoes.nomes.size(); ++i) {
            b.label(QRectF(20, y, 40, 4.5), f.retencoes.nomes.value(i), FonteLayoutFicha(8));
            b.label(QRectF(60, y, 25, 4.5), f.retencoes.aliquotas.value(i), FonteLayoutFicha(8), Qt::AlignRight | Qt::AlignVCenter);
            b.label(QRectF(88, y, 32, 4.5), f.retencoes.valores.value(i), FonteLayoutFicha(8), Qt::AlignRight | Qt::AlignVCenter);
            y += 4.5;
        }
    } else {
        linha(s("Total de Retenções ......"), QString());
    }
    const Currency total = TotalReciboFatura(f);
    linha(s("Total a pagar......"), valorRecibo(6, 2, total));
    y += 6;
    // A reprint takes the payer from the first sheet, and a new receipt takes it from the invoice.
    // The test for an empty list must stay, as front() on an empty vector is undefined.
    const bool daFicha = f.opcoes.reimpressao && !f.fichas.empty();
    const QString documento = DocumentoClienteRecibo(daFicha ? f.fichas.front().cliente : f.cliente);
    const QString pagador = documento + s(" - ") + (daFicha ? f.fichas.front().cliExt : f.razaoCliente);
    b.label(QRectF(10, y, 35, 6), s("Recebemos de "), FonteLayoutFicha(10));
    b.label(QRectF(45, y, w - 45, 6), pagador, FonteLayoutFicha(10, true));
    y += 6;
    b.label(QRectF(10, y, 20, 6), s("CNPJ/CPF:"), FonteLayoutFicha(10));
    b.label(QRectF(32, y, 80, 6), documento, FonteLayoutFicha(10));
    y += 6;
    b.label(QRectF(10, y, w - 10, 6), s("a quantia supra referida de "), FonteLayoutFicha(10));
    y += 6;
    // One or two lines may come back, and y advances for each so that the reference text never
    // overlaps them.
    for (const QString& l : extensoRecibo(f, total)) {
        b.label(QRectF(10, y, w - 10, 6), l, FonteLayoutFicha(10, true));
        y += 6;
    }
    // The box is 12 high and y advances 16, which leaves a gap of 4 after the wrapped text.
    b.label(QRectF(10, y, w - 10, 12), LinhaReferenteRecibo(f.textoRecibo), FonteLayoutFicha(10)).wrap = true;
    y += 16;
    // The profile chooses between the date written out from f.hoje, with the day unpadded, and
    // blanks to be filled in by hand.
    const QString local = a.dataPorExtenso ? f.empresa.cidade + s(", ") + QString::number(f.hoje.day()) + s(" de ") +
                                                 core::MesPortugues(f.hoje.month()) + s(" de ") + QString::number(f.hoje.year())
                                           : f.empresa.cidade + s(" _____  de ________________ de _______.");
    b.label(QRectF(10, y, w - 10, 6), local, FonteLayoutFicha(10));
    y += 18;
    // The signature line is 90 long and centred, with the firm's name and CNPJ line centred
    // beneath it.
    b.line(w / 2 - 45, y, w / 2 + 45, y);
    b.label(QRectF(0, y + 0.5, w, 5), f.empresa.nome, FonteLayoutFicha(9, true), Qt::AlignHCenter | Qt::AlignVCenter);
    b.label(QRectF(0, y + 5.5, w, 5), LinhaCnpjFaturaFicha(f), FonteLayoutFicha(9),
            Qt::AlignHCenter | Qt::AlignVCenter);
    y += 14;
    b.label(QRectF(0, y, w, 5), s("Este recibo só terá valor após a quitação da fatura."), FonteLayoutFicha(8),
            Qt::AlignHCenter | Qt::AlignVCenter);
    // The height can be set only now, because the retention rows and the lines in words change
    // where y ends. The last text is 5 high, so 1 remains below it.
    b.height = y + 6;

    RodapeFaturaFicha(*r, f, LinhaEnderecoFaturaFicha(f));
    return r;
}

} // namespace lavrix::billing::timesheet
