/*
 * Builds the expense layouts that list court process numbers, a one-page receipt and an invoice
 * cover, and supplies the header offsets that the English invoice also uses. The two per-process
 * invoices share one table, filled by processosDesp, and close with the common footer from
 * RodapeFaturaDeb. The receipt adds up the expenses itself and prints no rows, while the cover has
 * its own small table of totals. Header offsets stay in pixels until mmDesp converts them at the
 * point of use.
 */
#include "expenses/reports/layoutsdespesadeb.h"

#include "core/routines/datas.h"
#include "core/routines/extenso.h"
#include "core/routines/processos.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

// Callers read topos by index, each with its own fixed meaning for every place, so a list must
// keep its length and order. The English header uses five entries, the synthetic one seven and the
// per-process one four.
PosicaoCabecalhoDeb PosicaoCabecalhoFaturaDeb(CabecalhoFaturaDeb layout, int usoLogo, int alturaBand)
{
    // Adding the same d to the height and to every top moves the whole header and keeps its
    // spacing. Processo with an alturaBand of 20 gives a height of 160 and tops of 79, 95, 112 and
    // 129.
    const auto desloca = [](int altura, QList<int> topos, int d) {
        PosicaoCabecalhoDeb p;
        p.altura = altura + d;
        for (int& t : topos) t += d;
        p.topos = topos;
        return p;
    };
    switch (layout) {
    case CabecalhoFaturaDeb::Ingles:
        // Without a logo alturaBand is ignored and the lines stay at the top.
        if (usoLogo == 0) {
            PosicaoCabecalhoDeb p = desloca(117, {1, 37, 57, 77, 100}, 0);
            p.logo = false;
            return p;
        } else {
            PosicaoCabecalhoDeb p = desloca(117, {1, 37, 57, 77, 100}, alturaBand);
            // The firm name prints beside the logo only for usoLogo 1; any other nonzero value
            // leaves the logo alone.
            p.nomeFirma = usoLogo == 1;
            return p;
        }
    case CabecalhoFaturaDeb::Sintetico:
        if (usoLogo == 0) {
            PosicaoCabecalhoDeb p = desloca(147, {40, 56, 74, 91, 110, 127, 130}, 0);
            p.logo = false;
            return p;
        }
        // The offset is 10 pixels less than alturaBand, so the listed numbers apply as they stand
        // when alturaBand is 10. At 0 the first line moves up from 59 to 49.
        return desloca(163, {59, 77, 96, 113, 130, 145, 148}, alturaBand - 10);
    case CabecalhoFaturaDeb::Processo:
        return desloca(140, {59, 75, 92, 109}, alturaBand);
    }
    // Reached only for a value outside the cases above; the caller then gets a default position.
    return {};
}

// Chooses between two amounts and has no multi-currency case, unlike FaturaDebImpressa::valor, so
// the layouts in this file do not print valorTCon.
Currency ValorDespesaDeb(const DebiteFatura& d, bool transConta) { return transConta ? d.valorFaturar : d.valorT; }

namespace {

QFont fonteDesp(int pt, bool negrito = false)
{
    QFont f(s("Arial"), pt);
    f.setBold(negrito);
    return f;
}

qreal mmDesp(int pixels) { return report::mmFromPixels(pixels); }
QString dataDesp(const QDate& d) { return d.toString(s("dd/MM/yyyy")); }
QString moedaDesp(Currency v) { return report::formatValue(QVariant::fromValue(v), s("R$ #,##0.00")); }

// The rows of the per-process query: type, last process number, date,
// amount and the lawyer's name.
std::shared_ptr<report::TableData> processosDesp(const FaturaDebImpressa& f)
{
    auto t = std::make_shared<report::TableData>(
        QStringList{s("TIPODESPESA"), s("NumProcessoAtual"), s("Data"), s("Valor"), s("RESPONSAVEL")});
    for (const DebiteFatura& d : f.debites) {
        const QStringList p = d.processos; // NumPrc1, NumPrc3, NumPrc2, NumPrc4
        // The list holds numbers 1, 3, 2 and 4, so the two middle ones are swapped back to pass
        // them as 1, 2, 3, 4. Any other length gives an empty process number, which also keeps the
        // indexes in range.
        const QString ultimo = p.size() == 4 ? core::UltimoNumeroProcesso(p[0], p[2], p[1], p[3]) : QString();
        // A lawyer's code that is not in responsaveis prints as a blank; there is no fallback to
        // the code here, as there is in dadosDeb.
        t->addRow({d.tipoExt, ultimo, d.data.date(), QVariant::fromValue(ValorDespesaDeb(d, f.transConta)),
                   f.responsaveis.value(d.advogado)});
    }
    return t;
}

// Margins come first for the same reason as in the other invoices: the builders read
// contentWidth() right after this and derive their columns from it.
std::unique_ptr<report::BandedReport> novaDespesaDeb(const FaturaDebImpressa& f, const QString& titulo)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(titulo);
    r->setMargins(QMarginsF(10, 8, 10, 8));
    r->setData(processosDesp(f));
    return r;
}

QString clienteDesp(const FaturaDebImpressa& f)
{
    QString l = s("Cliente: ") + f.razaoCliente;
    if (!f.conta.isEmpty()) l += s(" - ") + f.conta;
    return l;
}

// The logo at its configured place, below the header's offset.
void logoDesp(report::Band& h, const FaturaDebImpressa& f)
{
    if (!f.empresa.logo.isNull()) h.image(f.empresa.posicaoLogo, f.empresa.logo);
}

// The date is the day of printing, not f.hoje, so a reprint shows the current day. The two labels
// take the top 8 mm on the right.
void paginaDataDesp(report::Band& h, qreal w)
{
    h.label(QRectF(w - 40, 0, 40, 4), s("Pág. [PAGE]"), fonteDesp(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(w - 40, 4, 40, 4), dataDesp(QDate::currentDate()), fonteDesp(7), Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

// Entries 0 to 4 of topos place the CNPJ, title, client, period and sector, entry 5 the rule and
// entry 6 the column headings. The detail fields repeat the x positions of those headings, so a
// column has to be moved in both places.
std::unique_ptr<report::BandedReport> Qrpsintetico(const FaturaDebImpressa& f)
{
    auto r = novaDespesaDeb(f, s("Fatura de Reembolso de Despesas"));
    const qreal w = r->contentWidth();
    const PosicaoCabecalhoDeb pos = PosicaoCabecalhoFaturaDeb(CabecalhoFaturaDeb::Sintetico, f.empresa.usoLogo, f.alturaBand);
    report::Band& h = r->pageHeader();
    h.height = mmDesp(pos.altura);
    if (pos.logo) logoDesp(h, f);
    paginaDataDesp(h, w);
    // An empty text prints nothing but its place stays reserved, because the positions are fixed.
    // An invoice without a sector therefore shows a gap above the rule.
    const auto linha = [&](int i, const QString& texto, const QFont& fonte, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        if (!texto.isEmpty()) h.label(QRectF(0, mmDesp(pos.topos[i]), w, 4.5), texto, fonte, a);
    };
    linha(0, LinhaCnpjFaturaDeb(f, s("CNPJ - ")), fonteDesp(8), Qt::AlignHCenter | Qt::AlignVCenter);
    linha(1, s("Fatura de Reembolso de Despesas ") + f.numero, fonteDesp(11, true), Qt::AlignHCenter | Qt::AlignVCenter);
    linha(2, clienteDesp(f), fonteDesp(9, true));
    linha(3, s("Período: ") + dataDesp(f.inicio) + s(" a ") + dataDesp(f.fim), fonteDesp(8));
    linha(4, f.setor.isEmpty() ? QString() : s("Setor de Custo: ") + f.setor + s(" - ") + f.nomeSetor, fonteDesp(8));
    const qreal regua = mmDesp(pos.topos[5]);
    h.line(0, regua, w, regua);
    const qreal colunas = mmDesp(pos.topos[6]);
    h.label(QRectF(0, colunas, 50, 4.5), s("Processo"), fonteDesp(8, true));
    h.label(QRectF(55, colunas, 60, 4.5), s("Responsável"), fonteDesp(8, true));
    h.label(QRectF(120, colunas, 25, 4.5), s("Data"), fonteDesp(8, true));
    h.label(QRectF(w - 35, colunas, 35, 4.5), s("Valor"), fonteDesp(8, true), Qt::AlignRight | Qt::AlignVCenter);

    // The caller's mask covers the rows, the subtotals and the total. The discount and the net go
    // through moedaDesp instead and carry "R$" whatever this mask says.
    const QString mascara = f.mascaraDespesa;
    // Rows reach this group in the order of f.debites, since nothing here sorts them. The type
    // appears in the group header only and is not repeated in the rows.
    report::Group& g = r->groupByField(s("Tipo"), s("TIPODESPESA"));
    g.header.height = 6;
    g.header.field(QRectF(0, 1, w - 40, 5), s("TIPODESPESA")).font = fonteDesp(8, true);
    g.header.label(QRectF(w - 40, 1, 40, 5), s("Nº Processo"), fonteDesp(7), Qt::AlignRight | Qt::AlignVCenter);
    g.footer.height = 6;
    g.footer.line(w - 35, 0.5, w, 0.5);
    g.footer.sum(QRectF(w - 35, 1, 35, 5), s("Valor"), mascara).font = fonteDesp(8, true);

    report::Band& d = r->detail();
    d.height = 4.5;
    d.field(QRectF(0, 0, 50, 4.5), s("NumProcessoAtual")).font = fonteDesp(7);
    d.field(QRectF(55, 0, 60, 4.5), s("RESPONSAVEL")).font = fonteDesp(7);
    d.field(QRectF(120, 0, 25, 4.5), s("Data"), s("dd/MM/yyyy")).font = fonteDesp(7);
    d.field(QRectF(w - 35, 0, 35, 4.5), s("Valor"), mascara, Qt::AlignRight | Qt::AlignVCenter).font = fonteDesp(7);

    report::Band& sm = r->summary();
    sm.line(0, 1, w, 1);
    sm.label(QRectF(w - 80, 2, 45, 5), s("Total a pagar"), fonteDesp(9, true));
    sm.sum(QRectF(w - 35, 2, 35, 5), s("Valor"), mascara).font = fonteDesp(9, true);
    qreal ys = 8;
    // The stored discount on a reprint with the stored texts, else the typed one.
    if (f.desconto > Currency(0)) {
        // Only a discount above zero gets here, so a negative one prints neither its own line nor
        // the net. A caption made of spaces counts as empty and gives way to "Desconto".
        sm.label(QRectF(w - 80, ys, 45, 5), f.textoDesconto.trimmed().isEmpty() ? s("Desconto") : f.textoDesconto, fonteDesp(8));
        sm.label(QRectF(w - 35, ys, 35, 5), moedaDesp(f.desconto), fonteDesp(8), Qt::AlignRight | Qt::AlignVCenter);
        ys += 5;
        sm.label(QRectF(w - 80, ys, 45, 5), s("Valor Liq."), fonteDesp(8, true));
        sm.label(QRectF(w - 35, ys, 35, 5), moedaDesp(f.liquido), fonteDesp(8, true), Qt::AlignRight | Qt::AlignVCenter);
        ys += 5;
    }
    // Without a discount the height is 10; the discount and the net add 5 mm each and make it 20.
    sm.height = ys + 2;
    RodapeFaturaDeb(*r, f, w);
    return r;
}

// Here pos.altura marks where the column headings begin, not where the band ends, so the height is
// worked out after the headings and their rule. The layout prints no discount: its total is the
// plain sum of the rows.
std::unique_ptr<report::BandedReport> qrReembolsodespesaOstrem(const FaturaDebImpressa& f)
{
    auto r = novaDespesaDeb(f, s("Fatura de Reembolso de Despesas"));
    const qreal w = r->contentWidth();
    const PosicaoCabecalhoDeb pos = PosicaoCabecalhoFaturaDeb(CabecalhoFaturaDeb::Processo, f.empresa.usoLogo, f.alturaBand);
    report::Band& h = r->pageHeader();
    logoDesp(h, f);
    paginaDataDesp(h, w);
    const auto linha = [&](int i, const QString& texto, const QFont& fonte, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        if (!texto.isEmpty()) h.label(QRectF(0, mmDesp(pos.topos[i]), w, 4.5), texto, fonte, a);
    };
    linha(0, LinhaCnpjFaturaDeb(f, s("CNPJ: ")), fonteDesp(8), Qt::AlignHCenter | Qt::AlignVCenter);
    linha(1, s("Fatura de Reembolso de Despesas"), fonteDesp(11, true), Qt::AlignHCenter | Qt::AlignVCenter);
    linha(2, clienteDesp(f), fonteDesp(9, true));
    linha(3, s("Período: ") + dataDesp(f.inicio) + s("  a  ") + dataDesp(f.fim), fonteDesp(8));
    // The headings start 1 mm below the measured header, their rule lies 5 mm further down and the
    // band closes half a millimetre after it.
    const qreal colunas = mmDesp(pos.altura) + 1;
    h.label(QRectF(0, colunas, 60, 4.5), s("Tipo de Despesa"), fonteDesp(8, true));
    h.label(QRectF(60, colunas, 50, 4.5), s("Nº do Processo"), fonteDesp(8, true));
    h.label(QRectF(115, colunas, 25, 4.5), s("Data"), fonteDesp(8, true));
    h.label(QRectF(w - 35, colunas, 35, 4.5), s("Valor"), fonteDesp(8, true), Qt::AlignRight | Qt::AlignVCenter);
    h.line(0, colunas + 5, w, colunas + 5);
    h.height = colunas + 5.5;

    // The mask has no symbol because "R$" is a separate label, 10 mm wide, to the left of each
    // amount; this lines the symbols up in a column of their own.
    const QString mascara = s("#,##0.00");
    report::Group& g = r->groupByField(s("Tipo"), s("TIPODESPESA"));
    g.header.height = 5.5;
    g.header.field(QRectF(0, 0.5, 60, 5), s("TIPODESPESA")).font = fonteDesp(8, true);
    g.footer.height = 6;
    g.footer.label(QRectF(w - 80, 1, 30, 5), s("Subtotal"), fonteDesp(8, true));
    g.footer.label(QRectF(w - 45, 1, 10, 5), s("R$"), fonteDesp(8, true));
    g.footer.sum(QRectF(w - 35, 1, 35, 5), s("Valor"), mascara).font = fonteDesp(8, true);

    report::Band& d = r->detail();
    d.height = 4.5;
    // The first 60 mm of the row stay empty, under the type printed in the group header.
    d.field(QRectF(60, 0, 50, 4.5), s("NumProcessoAtual")).font = fonteDesp(7);
    d.field(QRectF(115, 0, 25, 4.5), s("Data"), s("dd/MM/yyyy")).font = fonteDesp(7);
    d.label(QRectF(w - 45, 0, 10, 4.5), s("R$"), fonteDesp(7));
    d.field(QRectF(w - 35, 0, 35, 4.5), s("Valor"), mascara, Qt::AlignRight | Qt::AlignVCenter).font = fonteDesp(7);

    report::Band& sm = r->summary();
    sm.height = 9;
    sm.line(0, 1, w, 1);
    sm.label(QRectF(w - 80, 2, 40, 5), s("Total a pagar"), fonteDesp(9, true));
    // The total has no separate "R$" label: its mask contains the symbol and some spaces, so the
    // field is 45 mm wide and covers both the symbol and the amount columns.
    sm.sum(QRectF(w - 45, 2, 45, 5), s("Valor"), s("R$     #,##0.00")).font = fonteDesp(9, true);
    RodapeFaturaDeb(*r, f, w);
    return r;
}

// The leading 23 spaces are the paragraph's indent. The same valor is written in figures and in
// words, so the two agree; the figures use no thousands separator, so 1234 stays in one piece.
QString FraseReciboYelvar(const QString& nome, const QString& codigo, Currency valor)
{
    int largura = 200;
    return QString(23, QChar(' ')) + s("Recebemos de ") + nome.toUpper() + s(", inscrita no C.N.P.J./M.F. sob o nº ") +
           codigo.toUpper() + s(", o valor de R$ ") + report::formatValue(QVariant::fromValue(valor), s("0.00")) + s(" (") +
           core::ValorPorExtenso(largura, s("REAL"), s("REAIS"), valor) +
           s("), referente ao reembolso de despesas e custas processuais, ") + s("conforme comprovantes em anexo. ");
}

// The whole receipt sits on the title band and no table is attached: the expenses count only
// through soma. y moves down block by block and gives the band its height at the end.
std::unique_ptr<report::BandedReport> qrFatYelvar(const FaturaDebImpressa& f, const QStringList& linhasFixas)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Recibo de Reembolso de Despesas"));
    r->setMargins(QMarginsF(15, 10, 15, 10));
    const qreal w = r->contentWidth();
    Currency soma;
    for (const DebiteFatura& d : f.debites) soma += ValorDespesaDeb(d, f.transConta);
    // The name and code in the sentence come from the first expense alone, while soma covers them
    // all, so the list has to belong to one client. Calling front() on an empty vector is
    // undefined, hence the null pointer, which later leaves the sentence empty.
    const DebiteFatura* primeiro = f.debites.empty() ? nullptr : &f.debites.front();

    report::Band& t = r->titleBand();
    qreal y = 0;
    if (f.empresa.usoLogo != 0 && !f.empresa.logo.isNull()) {
        t.image(f.empresa.posicaoLogo, f.empresa.logo);
        y = f.empresa.posicaoLogo.bottom() + 2;
    }
    paginaDataDesp(t, w);
    // At least 10 mm are kept free so that the full-width title starts below the page number and
    // date, which end at 8. A logo ending at 25 puts the title at 27.
    y = std::max<qreal>(y, 10);
    t.label(QRectF(0, y, w, 7), s("Recibo de Reembolso de Despesas"), fonteDesp(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
    y += 8;
    t.label(QRectF(0, y, w, 5), s("Número: ") + f.numero, fonteDesp(9, true), Qt::AlignHCenter | Qt::AlignVCenter);
    y += 9;
    t.box(QRectF(w - 60, y, 60, 14));
    t.label(QRectF(w - 58, y + 1, 56, 5), s("Valor Reembolso"), fonteDesp(8, true));
    t.label(QRectF(w - 58, y + 7, 8, 5), s("(+)"), fonteDesp(8));
    t.label(QRectF(w - 48, y + 7, 8, 5), s("R$"), fonteDesp(8));
    t.label(QRectF(w - 40, y + 7, 38, 5), report::formatValue(QVariant::fromValue(soma), s("0.00")), fonteDesp(9, true),
            Qt::AlignRight | Qt::AlignVCenter);
    // The box is 14 mm high, which leaves 4 mm before the sentence.
    y += 18;
    const QString frase = primeiro ? FraseReciboYelvar(primeiro->cliExt, primeiro->cliente, soma) : QString();
    t.label(QRectF(0, y, w, 20), frase, fonteDesp(10)).wrap = true;
    y += 24;
    const QDate hoje = f.hoje.isValid() ? f.hoje : QDate::currentDate();
    t.label(QRectF(0, y, w, 5),
            s("Belo Horizonte, ") + hoje.toString(s("dd")) + s(" de ") + core::MesPortugues(hoje.month()) + s(" de ") +
                hoje.toString(s("yyyy")),
            fonteDesp(10));
    y += 12;
    for (const QString& l : linhasFixas) {
        if (l.trimmed().isEmpty()) continue;
        t.label(QRectF(0, y, w, 5), l, fonteDesp(9)).wrap = true;
        y += 5.5;
    }
    t.height = y + 2;
    return r;
}

// Begins with a dash because it is appended to the address. Only the fax is optional: when it is
// blank its caption goes too, while the CEP and telephone captions remain.
QString CepTelefoneFaxDeb(const EnderecoCapaDeb& e)
{
    QString l = s(" - CEP ") + e.cep + s(" - Tel. ") + e.telefone;
    if (!e.fax.trimmed().isEmpty()) l += s(" - Fax ") + e.fax;
    return l;
}

QString LinhaEnderecoCapaDeb(const EnderecoCapaDeb& e)
{
    return e.endereco + s(" - ") + e.bairro + s(" - ") + e.cidade + s(" - ") + e.uf + CepTelefoneFaxDeb(e);
}

// Takes its own CapaFaturaDeb and not the invoice value, so the totals arrive already added up by
// description and are only listed and summed here.
std::unique_ptr<report::BandedReport> repCapa(const CapaFaturaDeb& c)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Capa"));
    // The cover is whole without totals.
    r->setPrintsWithoutData(true);
    r->setMargins(QMarginsF(15, 12, 15, 12));
    const qreal w = r->contentWidth();
    auto dados = std::make_shared<report::TableData>(QStringList{s("Descricao"), s("Total")});
    for (const TotalCapaDeb& t : c.totais) dados->addRow({t.descricao, QVariant::fromValue(t.total)});
    r->setData(dados);

    report::Band& h = r->pageHeader();
    qreal y = 0;
    // y moves 7 mm even for an empty text, so a missing bank line leaves a gap and the client
    // stays in place. Seven calls and the extra 4 mm put the rule at 53 and the band's end at 55.
    const auto linha = [&](const QString& texto, const QFont& fonte, Qt::Alignment a = Qt::AlignHCenter | Qt::AlignVCenter) {
        if (!texto.isEmpty()) h.label(QRectF(0, y, w, 6), texto, fonte, a);
        y += 7;
    };
    linha(c.nomeFirma, fonteDesp(13, true));
    linha(c.cnpj, fonteDesp(9));
    y += 4;
    linha(s("FATURA DE REEMBOLSO DE DESPESAS Nº ") + c.numero, fonteDesp(12, true));
    linha(s("EMISSÃO: ") + dataDesp(c.emissao), fonteDesp(9), Qt::AlignLeft | Qt::AlignVCenter);
    // The due date is text and prints exactly as given, whereas the issue date is formatted from a
    // QDate.
    linha(s("VENCIMENTO: ") + c.vencimento, fonteDesp(9), Qt::AlignLeft | Qt::AlignVCenter);
    linha(c.linhaBanco, fonteDesp(9), Qt::AlignLeft | Qt::AlignVCenter);
    linha(c.cliente, fonteDesp(10, true), Qt::AlignLeft | Qt::AlignVCenter);
    h.line(0, y, w, y);
    h.height = y + 2;

    report::Band& d = r->detail();
    d.height = 5;
    d.field(QRectF(0, 0, w - 40, 5), s("Descricao")).font = fonteDesp(9);
    d.field(QRectF(w - 40, 0, 40, 5), s("Total"), s("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter).font = fonteDesp(9);
    report::Band& sm = r->summary();
    sm.height = 7;
    sm.line(w - 40, 1, w, 1);
    sm.sum(QRectF(w - 40, 1.5, 40, 5), s("Total"), s("#,##0.00")).font = fonteDesp(9, true);

    report::Band& p = r->pageFooter();
    p.height = 12;
    p.line(0, 0.5, w, 0.5);
    // A unit's footer replaces the whole composed address. The web line below follows the same
    // flag, so the firm's site does not appear under a unit's address.
    const QString endereco = c.rodapeUnidade ? c.rodapeDaUnidade : LinhaEnderecoCapaDeb(c.endereco);
    p.label(QRectF(0, 1.5, w, 4.5), endereco, fonteDesp(7), Qt::AlignHCenter | Qt::AlignVCenter);
    if (!c.rodapeUnidade && !c.web.isEmpty())
        p.label(QRectF(0, 6, w, 4.5), c.web, fonteDesp(7), Qt::AlignHCenter | Qt::AlignVCenter);
    return r;
}

} // namespace lavrix::expenses
