/*
 * Builds a receipt as a banded report from a ReciboFatCont. The worksheet lines become the rows of
 * a data table, the payer sentence fills the title band, and the totals close the summary. The
 * sentence and the summary both take their amount from totalReciboFatCont and format it with
 * ValorReciboFatCont, so the figures on the page agree. The caller owns the returned report.
 */
#include "billing/reports/recibofatcont.h"

#include "core/routines/extenso.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

Currency totalReciboFatCont(const ReciboFatCont& r)
{
    Currency total;
    // A line without a value counts as zero, just as its row prints "0,00" in the table.
    for (const LinhaPlanilha& l : r.linhas) total += l.valor.value_or(Currency());
    return total;
}

} // namespace

// No thousands separator is written, so the only point to replace is the decimal one: 1234.5 gives
// "1234,50".
QString ValorReciboFatCont(Currency v) { return QString::number(v.toDouble(), 'f', 2).replace(QChar('.'), QChar(',')); }

QString TextoReciboFatCont(const ReciboFatCont& r)
{
    // The total is worked out once, so the figures and the words in the sentence come from the
    // same amount.
    const Currency total = totalReciboFatCont(r);
    // Nothing reads largura after the call: the words stay in one string, and line breaks are left
    // to the wrapping title label.
    int largura = 0;
    return QString(23, QChar(' ')) + s("Recebemos de ") + r.razaoCliente + s(", inscrita no CNPJ : ") + r.cliente +
           s(", a quantia de R$ ") + ValorReciboFatCont(total) + s(" (") +
           core::ValorPorExtenso(largura, s("REAL"), s("REAIS"), total) +
           s("), referente aos serviços detalhados abaixo: ");
}

std::unique_ptr<report::BandedReport> ReciboHonorariosFatCont(const ReciboFatCont& r)
{
    auto rel = std::make_unique<report::BandedReport>();
    // These column names are the keys the detail band's fields ask for, so a name must change in
    // both places.
    auto dados = std::make_shared<report::TableData>(
        QStringList{s("processo"), s("movimentacao"), s("datamov"), s("Valor")});
    // An invalid movement date goes in as an empty QVariant instead of formatted text.
    for (const LinhaPlanilha& l : r.linhas)
        dados->addRow({l.processo, l.movimentacao,
                       l.datamov.isValid() ? QVariant(l.datamov.toString(s("dd/MM/yyyy hh:mm:ss"))) : QVariant(),
                       ValorReciboFatCont(l.valor.value_or(Currency()))});
    rel->setData(dados);
    const qreal w = rel->contentWidth();
    const QFont normal(s("Arial"), 9);
    const QFont negrito(s("Arial"), 9, QFont::Bold);

    report::Band& h = rel->pageHeader();
    h.height = 34;
    h.label(QRectF(0, 0, 40, 5), s("Pag. [PAGE]"), normal);
    h.label(QRectF(w - 50, 0, 50, 5), s("[DATETIME]"), normal, Qt::AlignRight | Qt::AlignVCenter);
    h.box(QRectF(0, 6, 40, 18)); // the image frame stays empty
    h.label(QRectF(0, 10, w, 8), s("Recibo de Reembolso de Despesas"), QFont(s("Arial"), 13, QFont::Bold),
            Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(0, 26, w, 6), s("Numero Fatura"), negrito, Qt::AlignHCenter | Qt::AlignVCenter);

    report::Band& t = rel->titleBand();
    t.height = 24;
    report::Element& texto = t.label(QRectF(0, 2, w, 20), TextoReciboFatCont(r), normal, Qt::AlignLeft | Qt::AlignTop);
    // texto has to be a reference, otherwise wrap would be set on a copy and the long sentence
    // would not break.
    texto.wrap = true;

    report::Band& d = rel->detail();
    d.height = 5;
    d.label(QRectF(0, 0, 6, 5), s("#"), negrito);
    d.label(QRectF(6, 0, 16, 5), s("# Proc."), normal);
    d.field(QRectF(22, 0, 45, 5), s("processo"));
    d.field(QRectF(68, 0, 60, 5), s("movimentacao"));
    d.field(QRectF(130, 0, 35, 5), s("datamov"));
    // Placed from the right edge, unlike the other columns. The date column ends at 165, so the
    // two stay apart while w is at least 190.
    d.field(QRectF(w - 25, 0, 25, 5), s("Valor"), {}, Qt::AlignRight | Qt::AlignVCenter);

    // One string serves both summary amounts, since nothing is deducted between the fees and the
    // total to pay.
    const QString total = ValorReciboFatCont(totalReciboFatCont(r));
    report::Band& f = rel->summary();
    f.height = 44;
    f.label(QRectF(0, 4, w, 5), r.empresa.nome, negrito);
    f.label(QRectF(0, 9, w, 5), r.empresa.cnpj, normal);
    f.label(QRectF(0, 16, w, 5), s("Este recibo só terá valor após a quitação da fatura."), normal);
    f.label(QRectF(0, 23, 70, 5), s("Honorários.........................."), normal);
    f.label(QRectF(70, 23, 30, 5), total, normal, Qt::AlignRight | Qt::AlignVCenter);
    f.label(QRectF(0, 29, 70, 5), s("Total a Pagar......................"), negrito);
    f.label(QRectF(70, 29, 30, 5), total, negrito, Qt::AlignRight | Qt::AlignVCenter);
    f.label(QRectF(0, 37, w, 5), r.empresa.cidade + s(", [DATETIME]"), normal);
    return rel;
}

} // namespace lavrix::billing
