/*
 * Builds the service-order printouts: a simple invoice, a detailed landscape invoice and a
 * receipt. Both invoices put the orders into a table through dadosOS, and their bands fetch the
 * values by column name; the receipt prints texts worked out from the first payable. The simple
 * invoice and the receipt share the discount rule of DescontoPagavelFaturaOS, while the detailed
 * one uses the invoice values alone. The builders only lay out what they are given and hand the
 * finished report, with its ownership, to the caller.
 */
#include "expenses/reports/faturaos/faturaos.h"

#include "core/routines/extenso.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// The grey of a folder's sum and the button face of its heading.
const QColor kCinzaSomaOS(181, 181, 181);
const QColor kFaceBotaoOS(240, 240, 240);

QFont fonteOS(int pontos, bool negrito = false)
{
    QFont f(s("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Gives the amount without a currency sign; a caller that wants one puts it in front.
QString valorOS(Currency v) { return report::formatValue(QVariant::fromValue(v), s("#,##0.00")); }

QString dataOS(const QDate& d) { return d.toString(s("dd/MM/yyyy")); }

// The values of a row must follow the order of the column names, since the pairing is by position.
// Data is stored as formatted text because campoOS sets no mask, while Valor stays a Currency for
// the mask and the sums. The rows keep the order of the vector.
std::shared_ptr<report::TableData> dadosOS(const std::vector<OrdemFaturaOS>& ordens)
{
    auto t = std::make_shared<report::TableData>(QStringList{
        s("Pasta"), s("Advogado"), s("Numero"), s("TipoServico"), s("Solicitante"), s("Data"), s("Valor"), s("Obs"),
        s("OutraParte"), s("Setor"), s("Unidade"), s("Conta"), s("Processo"), s("Tribunal"), s("Vara"), s("Instancia"),
        s("Comarca"), s("UF")});
    for (const OrdemFaturaOS& o : ordens)
        t->addRow({o.pasta, o.advogado, o.numero, o.tipoServico, o.solicitante, dataOS(o.dataPrazo), QVariant::fromValue(o.valor),
                   o.obs, o.outraParte, o.setor, o.nomeUnidade, o.conta, o.numProcesso, o.tribunal, o.vara, o.instancia,
                   o.comarca, o.uf});
    return t;
}

QString periodoOS(const ValoresFaturaOS& v) { return s("Período de: ") + dataOS(v.inicio) + s("  a  ") + dataOS(v.fim); }

QString impressoOS(const ValoresFaturaOS& v)
{
    // A valid time is printed as fixed text; without one the label carries a bracketed token like
    // the [PAGE] of the headers.
    return v.impressoEm.isValid() ? v.impressoEm.toString(s("dd/MM/yyyy hh:mm:ss")) : s("[DATETIME]");
}

void campoOS(report::Band& b, const QRectF& r, const QString& campo, int pontos = 8, bool negrito = false,
             Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    report::Element& e = b.field(r, campo, {}, a);
    e.font = fonteOS(pontos, negrito);
}

void valorCampoOS(report::Band& b, const QRectF& r)
{
    report::Element& e = b.field(r, s("Valor"), s("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);
    e.font = fonteOS(8);
}

void rodapeOS(report::BandedReport& r, const EmpresaFaturaOS& e, qreal largura)
{
    // Three lines of 4 mm starting at 2, 6 and 10 fill the band exactly to its 14 mm; a fourth
    // line needs a greater height.
    report::Band& f = r.pageFooter();
    f.height = 14;
    f.line(0, 1, largura, 1, 0.3);
    f.label(QRectF(0, 2, largura, 4), LinhaRodapeFaturaOS(e), fonteOS(7), Qt::AlignCenter);
    f.label(QRectF(0, 6, largura, 4), e.rodapeFatura1, fonteOS(7), Qt::AlignCenter);
    f.label(QRectF(0, 10, largura, 4), e.rodapeFatura2, fonteOS(7), Qt::AlignCenter);
}

// The logo and the firm's name by GRF_usar; answers where the lines below
// begin (mm): with no logo the lines move up into its place.
qreal logoENomeOS(report::Band& b, const EmpresaFaturaOS& e, qreal largura, bool sempreLogo)
{
    // usoLogo 0 drops the logo and its space, and 2 keeps the logo but drops the name; sempreLogo
    // overrides both. A null image still reserves the alturaBand height, and a dropped name still
    // takes its 6 mm.
    const bool logo = sempreLogo || e.usoLogo != 0;
    if (logo && !e.logo.isNull()) b.image(e.posicaoLogo, e.logo);
    const qreal y = logo ? report::mmFromPixels(e.alturaBand) : 0;
    if (sempreLogo || e.usoLogo != 2) b.label(QRectF(0, y, largura, 6), e.nome, fonteOS(12, true), Qt::AlignCenter);
    return y + 6;
}

void linhaDottedOS(report::Band& b, qreal y, const QString& rotulo, const QString& valor)
{
    // The dots follow the caption inside its own 90 mm, and the value is right-aligned to end at
    // 140 mm, so amounts on successive lines stay in one column.
    b.label(QRectF(10, y, 90, 6), rotulo + s(" ") + QString(60, QChar('.')), fonteOS(10));
    b.label(QRectF(100, y, 40, 6), valor, fonteOS(10, true), Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

QString LinhaCnpjFaturaOS(const EmpresaFaturaOS& e, const QString& prefixo)
{
    // The removal option wins over everything else. With a unit footer the unit's number is used
    // under a fixed caption, so the caller's prefix counts only for the firm's own number.
    if (e.removerCnpj) return {};
    if (e.rodapeUnidade) return s("CNPJ - ") + e.cnpjUnidade;
    return prefixo + e.cnpj;
}

QString LinhaRodapeFaturaOS(const EmpresaFaturaOS& e) { return e.rodapeUnidade ? e.rodapeDaUnidade : e.rodape; }

Currency DescontoPagavelFaturaOS(const ValoresFaturaOS& v, const PagavelFaturaOS& p)
{
    // An amount set on the invoice wins; otherwise the payable's discount is a percentage of its
    // original value. With 7.5 on 33.30 the result is 2.4975, rounded to 2.50.
    if (v.desconto != Currency()) return v.desconto;
    return (p.desconto * p.valorOr / Currency(100)).rounded(2);
}

TotaisFaturaOS TotaisFaturaOSSimples(const ValoresFaturaOS& v, const std::vector<PagavelFaturaOS>& pagaveis)
{
    // These texts stand when no discount applies: zero discount and the full invoice total.
    TotaisFaturaOS t{s("R$ 0,00"), valorOS(v.total)};
    // With payables, only the first one decides, and v.desconto alone does not start a discount;
    // that happens only when the list is empty. A payable of 200.00 at 10 with no invoice amount
    // gives a discount of 20.00 and 180.00 to pay.
    if (!pagaveis.empty()) {
        const PagavelFaturaOS& p = pagaveis.front();
        if (p.desconto > Currency()) {
            t.desconto = valorOS(DescontoPagavelFaturaOS(v, p));
            t.totalAPagar = valorOS(p.valorOr - (p.desconto * p.valorOr / Currency(100)).rounded(2));
        }
    } else if (v.desconto > Currency()) {
        t.desconto = valorOS(v.desconto);
        t.totalAPagar = valorOS(v.total - v.desconto);
    }
    return t;
}

std::unique_ptr<report::BandedReport> FaturaOSSimples(const std::vector<OrdemFaturaOS>& ordens, const ValoresFaturaOS& v,
                                                      const std::vector<PagavelFaturaOS>& pagaveis, const EmpresaFaturaOS& e)
{
    // With no orders there is no report, so the caller must test for null.
    if (ordens.empty()) return nullptr;
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Fatura de Reembolso de Despesas"));
    r->setData(dadosOS(ordens));
    const qreal w = r->contentWidth();

    report::Band& h = r->pageHeader();
    qreal y = logoENomeOS(h, e, w, false);
    h.label(QRectF(0, y, w, 6), v.tituloLinha, fonteOS(12, true), Qt::AlignCenter);
    h.label(QRectF(0, y + 6, w, 4), LinhaCnpjFaturaOS(e, s("CNPJ - ")), fonteOS(8), Qt::AlignCenter);
    h.label(QRectF(w - 40, y, 40, 4), s("Pag. [PAGE]"), fonteOS(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(w - 40, y + 4, 40, 4), impressoOS(v), fonteOS(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(0, y + 11, w, 5), periodoOS(v), fonteOS(9));
    h.line(0, y + 17, w, y + 17, 0.3);
    // The positions and widths repeat those of the detail fields below; a column must be moved in
    // both places.
    const std::vector<std::pair<QRectF, QString>> colunas{
        {QRectF(0, y + 18, 25, 4), s("Pasta")},        {QRectF(25, y + 18, 40, 4), s("Advogado")},
        {QRectF(65, y + 18, 15, 4), s("Número")},      {QRectF(80, y + 18, 35, 4), s("Tipo Serviço")},
        {QRectF(115, y + 18, 35, 4), s("Solicitante")}, {QRectF(150, y + 18, 18, 4), s("Data")}};
    for (const auto& [rect, texto] : colunas) h.label(rect, texto, fonteOS(8, true));
    h.label(QRectF(168, y + 18, w - 168, 4), s("Valor"), fonteOS(8, true), Qt::AlignRight | Qt::AlignVCenter);
    // The offsets hang from y, so the header shrinks with the logo. With usoLogo 0 y is 6, the
    // rule falls at 23, the headings at 24 and the band ends at 29.
    h.height = y + 23;

    report::Band& d = r->detail();
    d.height = 8;
    campoOS(d, QRectF(0, 0, 25, 4), s("Pasta"));
    campoOS(d, QRectF(25, 0, 40, 4), s("Advogado"));
    campoOS(d, QRectF(65, 0, 15, 4), s("Numero"));
    campoOS(d, QRectF(80, 0, 35, 4), s("TipoServico"));
    campoOS(d, QRectF(115, 0, 35, 4), s("Solicitante"));
    campoOS(d, QRectF(150, 0, 18, 4), s("Data"));
    valorCampoOS(d, QRectF(168, 0, w - 168, 4));
    // The observation gets a second line under the order, which is why the band is 8 mm high and
    // not 4.
    campoOS(d, QRectF(25, 4, w - 25, 4), s("Obs"), 7);

    // A constant key keeps all the orders in one group, so the subtotal covers the same rows as
    // the total of the summary.
    report::Group& g = r->addGroup(s("Fatura"), [](const report::Context&) { return QVariant(1); });
    g.header.height = 1;
    g.header.line(0, 0.5, w, 0.5);
    g.footer.height = 6;
    g.footer.label(QRectF(120, 1, 40, 4), s("Subtotal"), fonteOS(8, true));
    g.footer.sum(QRectF(160, 1, w - 160, 4), s("Valor")).font = fonteOS(8, true);

    // The discount and the amount to pay are texts fixed before printing, whereas the original
    // total is summed from the rows.
    const TotaisFaturaOS t = TotaisFaturaOSSimples(v, pagaveis);
    report::Band& sm = r->summary();
    sm.height = 20;
    sm.line(0, 1, w, 1);
    sm.label(QRectF(110, 2, 50, 5), s("Total Vl.Original"), fonteOS(9, true));
    sm.sum(QRectF(160, 2, w - 160, 5), s("Valor")).font = fonteOS(9, true);
    sm.label(QRectF(110, 8, 50, 5), s("Desconto"), fonteOS(9, true));
    sm.label(QRectF(160, 8, w - 160, 5), t.desconto, fonteOS(9, true), Qt::AlignRight | Qt::AlignVCenter);
    sm.label(QRectF(110, 14, 50, 5), s("Total a pagar"), fonteOS(9, true));
    sm.label(QRectF(160, 14, w - 160, 5), t.totalAPagar, fonteOS(9, true), Qt::AlignRight | Qt::AlignVCenter);

    rodapeOS(*r, e, w);
    return r;
}

std::unique_ptr<report::BandedReport> FaturaOSDetalhada(const std::vector<OrdemFaturaOS>& ordens, const ValoresFaturaOS& v,
                                                        const OpcoesFaturaOS& o, const EmpresaFaturaOS& e)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Faturamento de Providência/OS"));
    // Must come before contentWidth, or w would be the width of the page before it was turned.
    r->setOrientation(QPageLayout::Landscape);
    r->setData(dadosOS(ordens));
    const qreal w = r->contentWidth();

    report::Band& h = r->pageHeader();
    // The last argument forces the logo and the name here, whatever usoLogo says.
    const qreal y = logoENomeOS(h, e, w, true);
    h.label(QRectF(0, y, w, 6), s("Fatura de Providências/OS"), fonteOS(12, true), Qt::AlignCenter);
    h.label(QRectF(0, y + 6, w, 4), LinhaCnpjFaturaOS(e, s("CNPJ - ")), fonteOS(8), Qt::AlignCenter);
    h.label(QRectF(0, y + 11, 150, 5), periodoOS(v), fonteOS(9));
    h.label(QRectF(w - 50, y, 50, 4), s("Pag. [PAGE]"), fonteOS(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(w - 50, y + 4, 50, 4), impressoOS(v), fonteOS(7), Qt::AlignRight | Qt::AlignVCenter);
    h.line(0, y + 17, w, y + 17, 0.3);
    const std::vector<std::pair<qreal, QString>> cab1{{0, s("Pasta")},         {30, s("Advogado")},    {75, s("Número")},
                                                      {92, s("Tipo Serviço")}, {130, s("Solicitante")}, {165, s("Outra Parte")},
                                                      {205, s("Setor Custo")}, {230, s("Unidade")},    {252, s("Conta Ident")}};
    for (const auto& [x, texto] : cab1) h.label(QRectF(x, y + 18, 30, 4), texto, fonteOS(8, true));
    h.label(QRectF(0, y + 22, 30, 4), s("Data"), fonteOS(8, true));
    h.label(QRectF(w - 30, y + 22, 30, 4), s("Valor"), fonteOS(8, true), Qt::AlignRight | Qt::AlignVCenter);
    h.height = y + 27;

    report::Group& g = r->groupByField(s("Pasta"), s("Pasta"));
    // When the option is set, each folder starts on a new page.
    g.newPage = o.umaPaginaPorPasta;
    g.header.height = 5;
    g.header.box(QRectF(0, 0, w, 5), 0).fill = kFaceBotaoOS;
    campoOS(g.header, QRectF(0, 0.5, 30, 4), s("Pasta"), 8, true);
    // These columns belong to the folder heading and are not repeated on the order lines, so they
    // show the value of a single row of the folder.
    campoOS(g.header, QRectF(165, 0.5, 40, 4), s("OutraParte"), 8, true);
    campoOS(g.header, QRectF(205, 0.5, 25, 4), s("Setor"), 8, true);
    campoOS(g.header, QRectF(230, 0.5, 22, 4), s("Unidade"), 8, true);
    campoOS(g.header, QRectF(252, 0.5, w - 252, 4), s("Conta"), 8, true);
    g.footer.height = 5;
    g.footer.box(QRectF(0, 0, w, 5), 0).fill = kCinzaSomaOS;
    g.footer.sum(QRectF(w - 40, 0.5, 40, 4), s("Valor")).font = fonteOS(8, true);

    // The detail: 34 pixels high, 54 with the observation line.
    report::Band& d = r->detail();
    d.height = report::mmFromPixels(o.apresentarObservacao ? 54 : 34);
    campoOS(d, QRectF(30, 0, 45, 4), s("Advogado"));
    campoOS(d, QRectF(75, 0, 17, 4), s("Numero"));
    campoOS(d, QRectF(92, 0, 38, 4), s("TipoServico"));
    campoOS(d, QRectF(130, 0, 35, 4), s("Solicitante"));
    campoOS(d, QRectF(205, 0, 25, 4), s("Data"));
    valorCampoOS(d, QRectF(w - 40, 0, 40, 4));
    // Each entry holds the position, the caption width, the caption and the column of one pair on
    // the second line.
    const std::vector<std::tuple<qreal, qreal, QString, QString>> linha2{
        {30, 20, s("Nº Processo :"), s("Processo")}, {105, 13, s("Tribunal"), s("Tribunal")},
        {150, 8, s("Vara"), s("Vara")},               {180, 15, s("Instância"), s("Instancia")},
        {215, 14, s("Comarca"), s("Comarca")},        {255, 6, s("UF"), s("UF")}};
    for (std::size_t i = 0; i < linha2.size(); ++i) {
        const auto& [x, larguraRotulo, rotulo, campo] = linha2[i];
        // A field runs from the end of its caption to the start of the next pair, and the last one
        // to the page edge. The process number starts at 30 + 20 = 50 and ends at 105, so it is 55
        // mm wide.
        const qreal fim = i + 1 < linha2.size() ? std::get<0>(linha2[i + 1]) : w;
        d.label(QRectF(x, 4, larguraRotulo, 4), rotulo, fonteOS(7, true));
        campoOS(d, QRectF(x + larguraRotulo, 4, fim - x - larguraRotulo, 4), campo, 7);
    }
    // The second line ends at 8 mm and this one starts at 9, in the extra height given to the band
    // above by the same option.
    if (o.apresentarObservacao) {
        d.label(QRectF(30, 9, 10, 4), s("Obs :"), fonteOS(7, true));
        campoOS(d, QRectF(40, 9, w - 40, 4), s("Obs"), 7);
    }

    report::Band& sm = r->summary();
    sm.height = 24;
    sm.line(0, 1, w, 1);
    sm.label(QRectF(w - 100, 2, 60, 5), s("Total Vl.Original"), fonteOS(9, true));
    sm.sum(QRectF(w - 40, 2, 40, 5), s("Valor")).font = fonteOS(9, true);
    sm.label(QRectF(w - 100, 8, 60, 5), s("Desconto"), fonteOS(9, true));
    // The invoice discount is subtracted as an amount; no payable or percentage enters this
    // report.
    sm.label(QRectF(w - 40, 8, 40, 5), valorOS(v.desconto), fonteOS(9, true), Qt::AlignRight | Qt::AlignVCenter);
    sm.label(QRectF(w - 100, 14, 60, 5), s("Total a pagar"), fonteOS(9, true));
    sm.label(QRectF(w - 40, 14, 40, 5), valorOS(v.total - v.desconto), fonteOS(9, true), Qt::AlignRight | Qt::AlignVCenter);
    // This report has no page footer, so the firm's line closes the summary instead.
    sm.label(QRectF(0, 19, w, 4), LinhaRodapeFaturaOS(e), fonteOS(7), Qt::AlignCenter);
    return r;
}

std::unique_ptr<report::BandedReport> ReciboFaturaOS(const std::vector<PagavelFaturaOS>& pagaveis, const ValoresFaturaOS& v,
                                                     const EmpresaFaturaOS& e)
{
    // Without a payable there is nothing to receipt and the result is null. When there are
    // several, only the first is printed.
    if (pagaveis.empty()) return nullptr;
    const PagavelFaturaOS& p = pagaveis.front();
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Recibo de Despesas"));
    auto dados = std::make_shared<report::TableData>(QStringList{s("Cpr")});
    // The table has a single row and no band prints its column; the receipt is drawn in the page
    // header and the summary, with the detail at height zero.
    dados->addRow({p.cpr});
    r->setData(dados);
    const qreal w = r->contentWidth();
    const auto px = [](qreal v) { return report::mmFromPixels(v); };

    // The header: 131 pixels plus AlturaBand with the logo, the name at 66
    // and the title at 102 (both moved down by AlturaBand); without the logo
    // 115, the name at 2 and the title at 38.
    report::Band& h = r->pageHeader();
    const bool logo = e.usoLogo != 0;
    h.height = logo ? px(131 + e.alturaBand) : px(115);
    const qreal topoNome = logo ? px(66 + e.alturaBand) : px(2);
    const qreal topoTitulo = logo ? px(102 + e.alturaBand) : px(38);
    if (logo && !e.logo.isNull()) h.image(e.posicaoLogo, e.logo);
    if (e.usoLogo != 2) h.label(QRectF(0, topoNome, w, px(20)), e.nome, fonteOS(12, true), Qt::AlignCenter);
    h.label(QRectF(0, topoTitulo, w, px(22)), s("Recibo de Providências ") + v.numeroFatura, fonteOS(14, true), Qt::AlignCenter);
    r->detail().height = 0;

    report::Band& b = r->summary();
    qreal y = 4;
    linhaDottedOS(b, y, s("Despesas"), valorOS(p.valorOr));
    y += 6;
    // The percentage decides whether the two lines appear, though the amount shown may be the one
    // set on the invoice. The final value is printed as the payable holds it, not worked out here.
    if (p.desconto > Currency()) {
        linhaDottedOS(b, y, s("Desconto"), valorOS(DescontoPagavelFaturaOS(v, p)));
        linhaDottedOS(b, y + 6, s("Valor Total"), s("R$ ") + valorOS(p.valor));
    }
    // The space of the two discount lines is skipped even when they are absent, so the text below
    // starts at 28 mm either way.
    y += 18;
    b.label(QRectF(10, y, 30, 6), s("Recebemos de "), fonteOS(10));
    b.label(QRectF(40, y, w - 40, 6), e.nome, fonteOS(10, true));
    y += 6;
    b.label(QRectF(10, y, w - 10, 6), s("a quantia supra referida de "), fonteOS(10));
    y += 6;
    int largura = 80;
    // The amount in words is that of p.valor, the payable's final value, not of the original one.
    const QString extenso = core::ValorPorExtenso(largura, s("REAL"), s("REAIS"), p.valor);
    // A text of up to 80 characters stays on one line. A longer one is cut at largura, and the
    // second line takes all the rest: with largura at 80, 120 characters split into 80 and 40
    // before trimming.
    const QStringList linhas = extenso.size() <= 80 || largura <= 0
                                   ? QStringList{extenso}
                                   : QStringList{extenso.left(largura).trimmed(), extenso.mid(largura).trimmed()};
    for (const QString& l : linhas) {
        b.label(QRectF(10, y, w - 10, 6), l, fonteOS(10, true));
        y += 6;
    }
    y += 6;
    b.label(QRectF(10, y, w - 10, 6), e.cidade + s(" _____  de ________________ de _______."), fonteOS(10));
    y += 18;
    b.line(w / 2 - 45, y, w / 2 + 45, y);
    b.label(QRectF(0, y + 0.5, w, 5), e.nome, fonteOS(9, true), Qt::AlignCenter);
    b.label(QRectF(0, y + 5.5, w, 5), LinhaCnpjFaturaOS(e, s("CNPJ: ")), fonteOS(9), Qt::AlignCenter);
    // The height is known only after the words are placed: one line puts the signature rule at 70
    // mm and the end at 82, and a second line moves both down by 6.
    b.height = y + 12;

    rodapeOS(*r, e, w);
    return r;
}

} // namespace lavrix::expenses
