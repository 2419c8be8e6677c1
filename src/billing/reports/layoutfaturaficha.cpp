/*
 * Builds the time-sheet invoice in three layouts. The Portuguese and the English one share
 * faturaFicha and the summary and differ by a flag; the third prints one framed block per sheet.
 * The installation profile picks a header variant and a set of adjustments, and these steer
 * positions, captions and optional parts. Header, summary and footer amounts are mostly written
 * into labels while the report is built, so the figures must be final by then, including any
 * recalculation for a reprint. Callbacks run later, when bands are laid out, and work on shared
 * copies of the sheets.
 */
#include "billing/reports/layoutfaturaficha.h"

#include "billing/data/fichasfaturamento.h"
#include "billing/rules/escolhalayoutfatura.h"
#include "core/routines/ajusteperfil.h"
#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "core/routines/personalizatela.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"

#include <QtMath>
#include <map>

namespace lavrix::billing::timesheet {

using ::lavrix::text::s;

namespace layoutficha {

// Positions are those of the screen layouts, in pixels: converted here once.
qreal px(qreal v) { return report::mmFromPixels(v); }
// All four values are pixels. Rectangles built directly with QRectF are in millimetres unless each
// part goes through px, and the bands below mix both.
QRectF caixa(qreal x, qreal y, qreal w, qreal h) { return QRectF(px(x), px(y), px(w), px(h)); }
QFont fonte(int pt, bool negrito = false) { return FonteLayoutFicha(pt, negrito); }

// The header of the Portuguese invoice, one row per installation pattern
// (the first that covers the profile).
struct VarianteCabecalho {
    // Profile patterns separated by "|", tested as a whole by PerfilAbrange.
    const char* perfis;
    // Pixel positions of the title and the taxpayer number, then the point size of the latter.
    // They count only when a logo is in use; without one, geometriaCabecalho has its own.
    int tituloY, cnpjY, cnpjPt;
    int clientePt;
    bool clienteNegrito;
    int periodoPt;
    bool periodoNegrito;
    // Prints the requester column in the Portuguese invoice even when exibeSolicitante is off.
    bool solicitanteSempre;
    // Pixel widths and position of the first two columns, which must end before the date at 385:
    // 159 + 210 = 369 in the first row of the table, 223 + 150 = 373 in the others.
    int advogadoLargura, tipoX, tipoLargura;
    bool solicitanteAlto;     // "Exibir Solicitante" makes the header taller
    bool contaIdentificadora; // the account group reads "Conta Identificadora : "
};

// Order matters, because the search stops at the first match: the "*" row must stay last. Values
// follow the field order of the struct.
const VarianteCabecalho variantesCabecalho[] = {
    {"Ostrem|Pellor", 46, 58, 9, 10, true, 9, true, true, 155, 159, 210, false, false},
    {"Elbrin|Tobrin", 37, 56, 8, 10, true, 7, false, false, 220, 223, 150, false, false},
    {"Faldor|Corlan", 37, 56, 8, 7, false, 7, false, false, 220, 223, 150, true, false},
    {"Varnel", 37, 56, 8, 7, false, 7, false, false, 220, 223, 150, false, true},
    {"*", 37, 56, 8, 7, false, 7, false, false, 220, 223, 150, false, false},
};

// Returns a reference into the static table, so it stays valid for as long as the program runs.
// The last row also serves when no pattern matches.
const VarianteCabecalho& varianteDoPerfil(const QString& perfil)
{
    for (const VarianteCabecalho& v : variantesCabecalho)
        if (core::PerfilAbrange(QLatin1String(v.perfis), perfil)) return v;
    return variantesCabecalho[std::size(variantesCabecalho) - 1];
}

// Where the page header's lines go (pixels below the extra height `base`).
struct GeometriaCabecalho {
    // Extra height above the whole header, added by the caller to each position, so the other
    // values are relative to it.
    int base;
    int nome, pagina, titulo, cnpj, cliente, periodo, regra, colunas, descricao, altura;
};

// Picks the positions from language, logo and the taller-header flag. The initializers are
// positional and must follow the order of the struct. The English rows give 0 for the taxpayer
// number because that invoice does not print it.
GeometriaCabecalho geometriaCabecalho(const FaturaFichaImpressa& f, const VarianteCabecalho& v, bool ingles, bool alto)
{
    if (ingles) {
        // A large logo well to the right gets a taller header at fixed heights.
        const QRectF& l = f.empresa.posicaoLogo;
        // The logo rectangle is in millimetres, so the pixel limits are converted before
        // comparing. Both limits must be met: far enough right and tall enough.
        const bool logoGrande = f.empresa.usoLogo != 0 && !f.empresa.logo.isNull() && l.left() >= px(200) && l.height() >= px(50);
        if (logoGrande) return {0, 8, 8, 74, 0, 97, 112, 128, 131, 147, 163};
        return {f.alturaBand, 8, 8, 34, 0, 56, 72, 88, 91, 107, 123};
    }
    // Without a logo the header keeps its plain height and positions.
    if (f.empresa.usoLogo == 0) return {0, 1, 1, 37, 56, 71, 86, 109, 111, alto ? 141 : 127, alto ? 157 : 144};
    // The taller variant moves the description title from 127 to 141, making room for one more
    // line, and the header's end from 144 to 157.
    return {f.alturaBand, 1, 1, v.tituloY, v.cnpjY, 71, 86, 109, 111, alto ? 141 : 127, alto ? 157 : 144};
}

// The current row of a band; a page header before the first row reads the
// first.
int linhaDe(const report::Context& c) { return std::max(c.row, 0); }

QString dinheiro(Currency v, const QString& mascara) { return report::formatValue(QVariant::fromValue(v), mascara); }

// Per kind: minutes, task quantity and value, for the kind's subtotal.
struct TotaisTipo {
    // Filled for every kind but 1; kind 1 fills quantidade instead, so one of the two stays zero.
    int minutos = 0;
    Currency quantidade;
    Currency valor;
};

// Adds up the whole invoice once, before printing, so the subtotal can show hours or quantity
// without adding text times in the report. A kind seen for the first time starts from zero.
std::map<int, TotaisTipo> totaisPorTipo(const FaturaFichaImpressa& f)
{
    std::map<int, TotaisTipo> t;
    for (const FichaFaturamento& x : f.fichas) {
        TotaisTipo& tt = t[x.tipoF];
        if (x.tipoF == 1) tt.quantidade += x.quant;
        else tt.minutos += core::HoraEmMinutos(x.tempo);
        tt.valor += x.valorConvT;
    }
    return t;
}

// The lawyer's name, followed by the group in brackets when groups are on and this lawyer has one.
// Profiles with opcoesAdvogado let the two display flags decide instead: both give name and group,
// one gives only that part, and with neither the default text stands.
QString textoAdvogado(const FaturaFichaImpressa& f, const AjusteLayoutFaturaFicha& a, const FichaFaturamento& x)
{
    const QString grupo = f.gruposAdvogado.value(x.advogado);
    QString texto = x.nomeExt;
    if (f.grupoAdvogado && !grupo.isEmpty()) texto = x.nomeExt + s(" (") + grupo + s(")");
    if (a.opcoesAdvogado) {
        if (f.exibeNomeAdvogado && f.exibeGrupoAdvogado) texto = x.nomeExt + s(" (") + grupo + s(")");
        else if (f.exibeNomeAdvogado) texto = x.nomeExt;
        else if (f.exibeGrupoAdvogado) texto = grupo;
    }
    return texto;
}

QString dataTexto(const QDate& d) { return d.toString(s("dd/MM/yyyy")); }

// "h:mm" of a minute total.
QString horasFicha(int minutos) { return core::TotalMinutosEmHoras(minutos).remove(QLatin1Char(' ')); }

} // namespace layoutficha

using namespace layoutficha;

QFont FonteLayoutFicha(int pt, bool negrito)
{
    QFont f(s("Arial"), pt);
    f.setBold(negrito);
    return f;
}

// The unit's number needs both the flag and a chosen footer unit; otherwise the firm's is used,
// cut to 26 characters. When the number is to be removed the result is empty, without the caption.
QString LinhaCnpjFaturaFicha(const FaturaFichaImpressa& f)
{
    if (f.empresa.removerCnpj) return {};
    const bool unidade = f.empresa.rodapeUnidade && !f.opcoes.unidadeRodape.isEmpty();
    return s("CNPJ: ") + (unidade ? f.empresa.cnpjUnidade : f.empresa.cnpj.left(26));
}

// Repeats the condition of LinhaCnpjFaturaFicha, so that address and taxpayer number belong to the
// same office. Change both together.
QString LinhaEnderecoFaturaFicha(const FaturaFichaImpressa& f)
{
    const bool unidade = f.empresa.rodapeUnidade && !f.opcoes.unidadeRodape.isEmpty();
    return unidade ? f.empresa.rodapeDaUnidade : f.empresa.rodape;
}

// Prints the address, the credit line and the extra lines, one under the other. Blank ones are
// skipped, so the footer is only as tall as its text: two lines bring y to 0.5 + 7.2 = 7.7 and the
// height to 9.2 mm.
void RodapeFaturaFicha(report::BandedReport& r, const FaturaFichaImpressa& f, const QString& endereco)
{
    report::Band& b = r.pageFooter();
    const qreal w = r.contentWidth();
    QStringList linhas{endereco, f.linhaCredito};
    linhas << f.linhasRodape;
    qreal y = 0.5;
    b.line(0, y, w, y);
    for (const QString& l : linhas) {
        if (l.trimmed().isEmpty()) continue;
        b.label(QRectF(0, y + 0.5, w, 3.5), l, fonte(7), Qt::AlignHCenter | Qt::AlignVCenter);
        y += 3.6;
    }
    b.height = y + 1.5;
}

namespace layoutficha {

// Makes one table row per sheet, in the same order as f.fichas. The callbacks of faturaFicha rely
// on this: they use the report's row number as an index into the sheets, so nothing may be
// filtered or sorted here.
std::shared_ptr<report::TableData> dadosFichas(const FaturaFichaImpressa& f, const AjusteLayoutFaturaFicha& a, bool ingles)
{
    auto d = std::make_shared<report::TableData>(QStringList{s("TipoF"), s("TipoF_Ext"), s("Data"), s("Advogado"), s("Tipo"),
                                                             s("Tempo"), s("Quant"), s("Valor"), s("ValorT"), s("Obs"),
                                                             s("Solicitante"), s("Pasta"), s("DescPasta"), s("PRConta"),
                                                             s("DescPrConta")});
    d->reserve(int(f.fichas.size()));
    for (const FichaFaturamento& x : f.fichas) {
        const bool tarefa = x.tipoF == 1;
        // The English type falls back to the Portuguese one when it has no translation.
        d->addRow({x.tipoF, TipoFichaExt(x.tipoF, ingles), x.data.date(), textoAdvogado(f, a, x), ingles && !x.typeExt.isEmpty() ? x.typeExt : x.tipoExt,
                   tarefa ? QVariant() : QVariant(x.tempo), tarefa ? QVariant::fromValue(x.quant) : QVariant(),
                   QVariant::fromValue(x.valorConv), QVariant::fromValue(x.valorConvT), x.obs, x.solicitante, x.pasta,
                   x.descPasta, x.prConta, x.descPrConta});
    }
    return d;
}

} // namespace layoutficha

// The sum of the converted amounts, unrounded and added up anew on each call. Callers that
// calculate further with it round it to cents first.
Currency FaturaFichaImpressa::bruto() const
{
    Currency total;
    for (const FichaFaturamento& x : fichas) total += x.valorConvT;
    return total;
}

// Works the six retentions out again from the percentages kept at issue and overwrites them in
// figura. Call it before building the layout, which copies the figures into its labels. A second
// call starts from the same gross and percentages and so gives the same amounts.
void RecalculaRetencaoReimpressao(FaturaFichaImpressa& f)
{
    // Applies only to reprints in a currency other than the real and without conversion. The test
    // of percentuaisEmitidos also protects the dereference below.
    if (!f.opcoes.reimpressao || !f.percentuaisEmitidos || f.converte || f.moedaFatura == s("R$")) return;
    if (ajusteLayoutFaturaFicha(f.perfil).layoutProprio || f.figura.TotalRetencao <= Currency()) return;
    const Currency bruto = f.bruto().rounded(2);
    // The base is the gross, or the gross less the discount, by the same setting that
    // PercentualRetencaoFatura reads.
    const Currency base = f.percRetSemDesc ? bruto : f.desconto.semDesconto(bruto);
    const core::ValoresRetencao& p = *f.percentuaisEmitidos;
    // Each tax is rounded to cents before the total is added, so the total is exactly the sum of
    // its parts. On a base of 900.00, a rate of 1.5 gives 13.50.
    const auto de = [&base](Currency perc) { return (base * perc / std::int64_t(100)).rounded(2); };
    FiguraFatura& g = f.figura;
    g.RetIRRF = de(p.irrf);
    g.RetCSLL = de(p.csll);
    g.RetPIS = de(p.pis);
    g.RetCOFINS = de(p.cofins);
    g.RetISS = de(p.iss);
    g.RetINSS = de(p.inss);
    g.TotalRetencao = g.RetIRRF + g.RetCSLL + g.RetPIS + g.RetCOFINS + g.RetISS + g.RetINSS;
}

// With 10.5 hours of franchise and 700 minutes used, the texts are "10:30", "11:40" and "-01:10".
TextosFranquia TextosDaFranquia(const FranquiaFatura& f)
{
    const auto hm = [](qint64 minutos) {
        // Hours and minutes come from the absolute value and the sign is put in front; otherwise
        // -30 minutes would lose it, since the hour part is 0.
        const QString t = QString::asprintf("%2.2d:%2.2d", int(qAbs(minutos) / 60), int(qAbs(minutos) % 60));
        return minutos < 0 ? s("-") + t : t;
    };
    // Both terms are rounded to whole minutes before the subtraction, so the printed balance
    // agrees with the two printed times.
    const qint64 franquia = qRound64(f.horas * 60);
    const qint64 usados = qRound64(f.minutosUsados);
    return {hm(franquia), hm(usados), hm(franquia - usados)};
}

// The share of the total withheld in the gross, or in the gross after discount. With 1000.00 less
// 10 percent and 54.00 withheld, that is 5.40 or 6.00. The caller supplies vazio, the text for an
// invoice without a base to divide by.
QString PercentualRetencaoFatura(const FaturaFichaImpressa& f, const QString& vazio)
{
    const Currency bruto = f.bruto();
    const Currency ret = f.figura.TotalRetencao;
    const auto perc = [](Currency parte, Currency base) {
        return core::FormataValor(3, 2, (parte.toDouble() / base.toDouble()) * 100) + s(" %");
    };
    if (bruto == Currency()) return vazio;
    if (f.retencaoSobreBruto || f.percRetSemDesc) return perc(ret, bruto);
    const Currency liquido = f.desconto.semDesconto(bruto);
    // A full discount leaves nothing to divide by.
    if (liquido == Currency()) return vazio;
    return perc(ret, liquido);
}

// A title given in the options replaces the whole line, and the invoice number is then not
// appended.
QString TituloFaturaFicha(const OpcoesImpressaoFatura& o, bool prestadora)
{
    if (!o.titulo.isEmpty()) return o.titulo;
    return (prestadora ? s("Fatura de Prestação de Serviços  ") : s("Fatura de Honorários Advocatícios  ")) + o.numero;
}

namespace layoutficha {

// The summary of both invoices: invoice text, discount, retentions and the
// total to pay (the English invoice: its own captions and plain amounts).
void resumoFaturaFicha(report::BandedReport& r, const FaturaFichaImpressa& f, const AjusteLayoutFaturaFicha& a, bool ingles)
{
    report::Band& b = r.summary();
    // The band has been requested but stays without elements, and its height is not set.
    if (!f.opcoes.resumo) return;
    const qreal w = r.contentWidth();
    const QString mascara = ingles ? s("#,##0.00") : f.moeda() + s(" #,##0.00");
    // Rounded to cents first, so that discount and total start from an amount that can be printed.
    const Currency bruto = f.bruto().rounded(2);
    qreal y = 1;
    b.line(0, y, w, y);
    y += 1;
    if (ingles) {
        b.label(QRectF(w - 90, y, 40, 4.5), s("Amount"), fonte(8, true));
        b.label(QRectF(w - 50, y, 50, 4.5), dinheiro(f.bruto(), mascara), fonte(8, true), Qt::AlignRight | Qt::AlignVCenter);
        y += 5;
    }
    if (!f.textoFatura.trimmed().isEmpty()) {
        b.label(QRectF(0, y, w, 9), f.textoFatura, fonte(8)).wrap = true;
        y += 9.5;
    }
    // Discount, retentions and the total to pay all depend on a client; without one, only the
    // lines above are printed.
    if (!f.cliente.isEmpty()) {
        const Currency perc = f.desconto.perc();
        if (perc > Currency()) {
            b.label(QRectF(w - 90, y, 30, 4.5), ingles ? s("Discount") : s("Desconto"), fonte(8, true));
            b.label(QRectF(w - 60, y, 15, 4.5), core::FormataValor(3, 1, perc.toDouble()).trimmed() + s(" %"), fonte(8),
                    Qt::AlignRight | Qt::AlignVCenter);
            const QString valor = ingles ? core::FormataValor(7, 2, f.desconto.valorSobre(bruto).toDouble()).trimmed()
                                         : dinheiro(f.desconto.valorSobre(bruto), mascara);
            b.label(QRectF(w - 45, y, 45, 4.5), valor, fonte(8), Qt::AlignRight | Qt::AlignVCenter);
            y += 5;
        }
        // Portuguese needs an amount withheld and no order to leave it out. English instead needs
        // the profile's adjustment and the invoice's own flag, and prints its lines without
        // looking at the total.
        const bool retem = f.figura.TotalRetencao > Currency() && !f.naoReter;
        const bool linhasIngles = ingles && a.retencoesReaisIngles && f.inglesRetencaoReais;
        if ((retem && !ingles) || linhasIngles) {
            b.label(QRectF(0, y, 60, 4.5), ingles ? s("Retentions :") : s("Retenções :"), fonte(8, true));
            y += 5;
            for (int i = 0; i < f.retencoes.nomes.size(); ++i) {
                // Read with value(), so a list shorter than the names gives a blank cell instead
                // of an access out of range.
                b.label(QRectF(4, y, 40, 4), f.retencoes.nomes.value(i), fonte(8));
                b.label(QRectF(44, y, 25, 4), f.retencoes.aliquotas.value(i), fonte(8), Qt::AlignRight | Qt::AlignVCenter);
                b.label(QRectF(72, y, 35, 4), f.retencoes.valores.value(i), fonte(8), Qt::AlignRight | Qt::AlignVCenter);
                y += 4.2;
            }
            if (!ingles) {
                b.label(QRectF(w - 90, y, 30, 4.5), s("Total Retido:"), fonte(8, true));
                if (!a.layoutProprio)
                    b.label(QRectF(w - 60, y, 15, 4.5), PercentualRetencaoFatura(f, s(" 0.00 %")), fonte(8),
                            Qt::AlignRight | Qt::AlignVCenter);
                b.label(QRectF(w - 45, y, 45, 4.5), dinheiro(f.figura.TotalRetencao, f.moeda() + s(" #,##0.00")), fonte(8),
                        Qt::AlignRight | Qt::AlignVCenter);
                y += 5;
            }
        }
        // The gross less the discount, then less the retentions: 1000.00 with 10 percent off and
        // 54.00 withheld gives 846.00. The English total deducts the six taxes only when their
        // lines are printed, and is otherwise 900.00.
        Currency total = f.desconto.semDesconto(bruto);
        if (!ingles) total -= f.figura.TotalRetencao;
        else if (linhasIngles) total -= f.figura.RetIRRF + f.figura.RetCOFINS + f.figura.RetPIS + f.figura.RetCSLL +
                                        f.figura.RetINSS + f.figura.RetISS;
        b.label(QRectF(w - 90, y, 40, 5), ingles ? s("Total") : s("Total a pagar"), fonte(9, true));
        b.label(QRectF(w - 50, y, 50, 5), dinheiro(total, mascara), fonte(9, true), Qt::AlignRight | Qt::AlignVCenter);
        y += 6;
        if (!ingles && a.notaPessoaJuridica && !f.pessoaFisica) {
            b.label(QRectF(0, y, w, 8),
                    s("OBS.: É dispensada a retenção do CSLL, PIS e COFINS para pagamentos de valor igual ou inferior a "
                      "R$5.000,00 (cinco mil reais). Artigo 31, §3º da Lei nº 10.833/2003, com a redação dada pelo artigo 5º "
                      "da Lei nº 10.925/2004."),
                    fonte(7))
                .wrap = true;
            y += 9;
        }
        if (ingles && a.obsClienteIngles && !f.obsCliente.trimmed().isEmpty()) {
            b.label(QRectF(0, y, w, 12), f.obsCliente, fonte(8)).wrap = true;
            y += 13;
        }
    }
    // y is the next free position after the blocks that printed, so the band ends just below the
    // last one.
    b.height = y + 1;
}

// The invoice body shared by both languages: the kind as outer group, each
// kind on its own pages, the inner group by folder or account, the detail
// rows and the kind's subtotal with the franchise box.
std::unique_ptr<report::BandedReport> faturaFicha(const FaturaFichaImpressa& f, bool ingles)
{
    const AjusteLayoutFaturaFicha a = ajusteLayoutFaturaFicha(f.perfil);
    const VarianteCabecalho& v = varianteDoPerfil(f.perfil);
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(ingles ? s("Invoice") : TituloFaturaFicha(f.opcoes, f.empresa.prestadora).trimmed());
    auto dados = dadosFichas(f, a, ingles);
    r->setData(dados);
    const qreal w = r->contentWidth();
    const QString moeda = f.moeda();
    const QString mascaraValor = ingles ? s("#,##0.00") : s(" ") + moeda + s(" #,##0.00");
    const QString mascaraSoma = ingles ? s("#,##0.00") : moeda + s(" #,##0.00");
    // A copy shared by the callbacks, which run after this function has returned, when the
    // caller's f may no longer exist.
    const auto fichas = std::make_shared<const std::vector<FichaFaturamento>>(f.fichas);
    // Needs at least one sheet, because a row number below zero is turned into 0. Callbacks that
    // can run on an empty invoice test vazio first.
    const auto ficha = [fichas](const report::Context& c) -> const FichaFaturamento& { return (*fichas)[size_t(linhaDe(c))]; };
    const bool vazio = f.fichas.empty();

    // Page header.
    const bool comLogo = f.empresa.usoLogo != 0 && !f.empresa.logo.isNull();
    // The extra line applies only to the Portuguese header, for variants that ask for it and when
    // the requester is shown.
    const bool alto = v.solicitanteAlto && f.exibeSolicitante && !ingles;
    const GeometriaCabecalho g = geometriaCabecalho(f, v, ingles, alto);
    const int extra = g.base;
    report::Band& h = r->pageHeader();
    h.height = px(g.altura + extra);
    if (comLogo) h.image(f.empresa.posicaoLogo, f.empresa.logo);
    if (f.empresa.usoLogo != 2)
        h.label(QRectF(0, px(extra + g.nome), w, px(20)), f.empresa.nome, fonte(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(w - 40, px(extra + g.pagina), 40, 4), s("Pag. [PAGE]"), fonte(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(w - 40, px(extra + g.pagina + 15), 40, 4), s("[DATETIME]"), fonte(7), Qt::AlignRight | Qt::AlignVCenter);
    const int tituloY = g.titulo;
    const int cnpjY = g.cnpj;
    const QString titulo = ingles ? s("Invoice  ") + f.opcoes.numero : TituloFaturaFicha(f.opcoes, f.empresa.prestadora);
    h.label(QRectF(0, px(extra + tituloY), w, px(18)), titulo, fonte(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
    if (!ingles) h.label(QRectF(0, px(extra + cnpjY), w, px(14)), LinhaCnpjFaturaFicha(f), fonte(v.cnpjPt), Qt::AlignHCenter | Qt::AlignVCenter);
    const QString razao = ingles ? f.nomeCliente : f.razaoCliente;
    const bool filtroConta = f.filtroConta;
    // Computed for each page rather than fixed, because the account comes from the current row. It
    // is added only when the invoice is filtered by account and the row has one.
    h.computed(QRectF(0, px(extra + g.cliente), w * 0.7, px(15)),
               [ficha, razao, filtroConta, vazio](const report::Context& c) -> QVariant {
                   QString t = s("Cliente : ") + razao;
                   if (!vazio && filtroConta && !ficha(c).prConta.isEmpty())
                       t += s(" - ") + ficha(c).prConta + s(" / ") + ficha(c).descPrConta;
                   return t;
               })
        .font = fonte(v.clientePt, v.clienteNegrito);
    const QString periodo = ingles ? s("From  ") + dataTexto(f.inicio) + s("  To  ") + dataTexto(f.fim)
                                   : s("Período de ") + dataTexto(f.inicio) + s("  a  ") + dataTexto(f.fim);
    h.label(QRectF(0, px(extra + g.periodo), w * 0.6, px(15)), periodo, fonte(v.periodoPt, v.periodoNegrito));
    if (ingles)
        h.label(QRectF(w * 0.6, px(extra + g.periodo), w * 0.4, px(15)), s("Amount in ") + moeda, fonte(8),
                Qt::AlignRight | Qt::AlignVCenter);
    else if (f.vencimento.isValid())
        h.label(QRectF(w * 0.6, px(extra + g.periodo), w * 0.4, px(15)), s("Vencimento: ") + dataTexto(f.vencimento),
                fonte(v.periodoPt, true), Qt::AlignRight | Qt::AlignVCenter);
    h.line(0, px(extra + g.regra), w, px(extra + g.regra));

    // Column titles by the kind of the current row.
    const auto rotulos = core::AlteracoesTelaInstalacao(s("TForm_Fatura"), f.perfil);
    // Finds the installation's own caption for a screen component; an entry with empty text is
    // ignored and the default used. Capturing rotulos by reference works because the captions are
    // resolved here, not while printing.
    const auto rotulo = [&rotulos](const char* item, const QString& padrao) {
        for (const auto& alt : rotulos)
            if (alt.componente == QLatin1String(item) && !alt.texto.isEmpty()) return alt.texto;
        return padrao;
    };
    const bool solicitante = !ingles && (f.exibeSolicitante || v.solicitanteSempre);
    // With columns to the left the type comes first and the lawyer starts 4 pixels after it. With
    // a type of 150 and a lawyer of 220 pixels, that is 154 to 374, still before the date at 385.
    const int tipoX = a.colunasAEsquerda ? 0 : v.tipoX;
    const int advX = a.colunasAEsquerda ? v.tipoLargura + 4 : 0;
    const qreal ty = px(extra + g.colunas);
    const QString tituloAdv = ingles ? s("Attorney")
                                     : rotulo("QRLabel57", f.empresa.prestadora || a.prestador ? s("Prestador") : s("Advogado"));
    h.label(caixa(advX, extra + g.colunas, v.advogadoLargura, 14), tituloAdv, fonte(8, true));
    h.label(caixa(tipoX, extra + g.colunas, v.tipoLargura, 14), ingles ? s("Type") : rotulo("QRLabel58", s("Tipo")), fonte(8, true));
    h.label(caixa(385, extra + g.colunas, 60, 14), ingles ? s("Date") : s("Data"), fonte(8, true));
    // Chooses a caption by the kind of the current row. One caption suits the whole page only
    // because each kind starts a new one, through tipo.newPage below.
    const auto porTipo = [ficha, vazio](QString tempo, QString tarefa) {
        return [=](const report::Context& c) -> QVariant { return !vazio && ficha(c).tipoF == 1 ? tarefa : tempo; };
    };
    h.computed(caixa(450, extra + g.colunas, 55, 14), porTipo(ingles ? s("Time") : s("Tempo"), ingles ? s("Quant") : s("Quant.")))
        .font = fonte(8, true);
    // Hides the rate and total of each sheet, titles and cells alike; the subtotals by kind and
    // group keep their amounts.
    if (f.exibeValorHora) {
        auto& vh = h.computed(caixa(505, extra + g.colunas, 100, 14),
                              porTipo(ingles ? s("Rate/Hour") : s("Valor Hora"), ingles ? s("Rate/Un.") : s("Valor Un.")));
        vh.font = fonte(8, true);
        vh.align = Qt::AlignRight | Qt::AlignVCenter;
        h.label(QRectF(w - px(110), ty, px(110), px(14)), s("Total"), fonte(8, true), Qt::AlignRight | Qt::AlignVCenter);
    }
    const int descY = g.descricao;
    const int obsX = a.colunasAEsquerda ? 200 : 0;
    h.label(caixa(obsX, extra + descY, 300, 14), ingles ? s("Description") : s("Descrição"), fonte(8, true));
    if (solicitante) h.label(caixa(560, extra + descY, 150, 14), s("Solicitante"), fonte(8, true));

    // Detail.
    report::Band& d = r->detail();
    const bool linhaAlta = a.solicitanteLinhaAlta && f.exibeSolicitante;
    // The observation's lines, roughly: the row grows with them.
    const auto linhasObs = [](const FichaFaturamento& x) { return std::min(40, int(x.obs.size()) / 110 + 1 + int(x.obs.count(QLatin1Char('\n')))); };
    // The field's rectangle is fixed while building, so it takes the largest estimate of all
    // sheets, while each row gets its own height. The estimate counts one line per 110 characters,
    // one more, and one per line break: 250 characters with one break give 2 + 1 + 1 = 4.
    int maxLinhas = 1;
    for (const FichaFaturamento& x : f.fichas) maxLinhas = std::max(maxLinhas, linhasObs(x));
    // The column line, 16 pixels or 47 in the taller form, followed by the estimated text: 4 lines
    // add 14.4 + 0.8 = 15.2 mm.
    d.heightOf = [ficha, linhaAlta, linhasObs](const report::Context& c) { return px(linhaAlta ? 47 : 16) + linhasObs(ficha(c)) * 3.6 + 0.8; };
    d.field(caixa(advX, 1, v.advogadoLargura, 14), s("Advogado")).font = fonte(8);
    d.field(caixa(tipoX, 1, v.tipoLargura, 14), s("Tipo")).font = fonte(8);
    d.field(caixa(385, 1, 60, 14), s("Data"), s("dd/MM/yyyy")).font = fonte(8);
    // Tasks have no Tempo in the table, so the same cell shows their quantity instead.
    d.computed(caixa(450, 1, 55, 14), [](const report::Context& c) -> QVariant {
         const QVariant t = c.value(s("Tempo"));
         return t.isValid() ? t : QVariant(report::formatValue(c.value(s("Quant")), s("#,##0.00")));
     }).font = fonte(8);
    if (f.exibeValorHora) {
        d.field(caixa(505, 1, 100, 14), s("Valor"), mascaraValor, Qt::AlignRight | Qt::AlignVCenter).font = fonte(8);
        d.field(QRectF(w - px(110), px(1), px(110), px(14)), s("ValorT"), mascaraValor, Qt::AlignRight | Qt::AlignVCenter).font =
            fonte(8);
    }
    // In the usual column order the text stops at 555 pixels when the requester is printed,
    // because that column starts at 560.
    auto& obs = d.field(QRectF(px(obsX), px(linhaAlta ? 30 : 16), a.colunasAEsquerda ? px(505) : px(solicitante ? 555 : 715),
                               maxLinhas * 3.6 + 0.8),
                        s("Obs"));
    obs.font = fonte(8);
    obs.wrap = true;
    obs.align = Qt::AlignLeft | Qt::AlignTop;
    if (solicitante) d.field(caixa(560, linhaAlta ? 30 : 16, 150, 14), s("Solicitante")).font = fonte(8);

    // The kind: each on its own pages, with its subtotal and franchise box.
    const auto totais = std::make_shared<std::map<int, TotaisTipo>>(totaisPorTipo(f));
    report::Group& tipo = r->groupByField(s("TipoF"), s("TipoF"));
    // The header captions depend on the kind, so two kinds must not share a page.
    tipo.newPage = true;
    // Answers already obtained, by row. The footer asks for the franchise several times, for its
    // height, labels, values and box, and this way the query runs once per row.
    auto franquias = std::make_shared<std::map<int, std::optional<TextosFranquia>>>();
    const auto franquiaDe = [franquias, ficha, consulta = f.franquia, ingles](const report::Context& c) {
        const int linha = linhaDe(c);
        auto it = franquias->find(linha);
        if (it == franquias->end()) {
            // An empty answer is stored as well, so a sheet without a franchise is not queried
            // again. The English invoice never asks and so never shows the box.
            std::optional<TextosFranquia> t;
            if (consulta && !ingles)
                if (const auto fr = consulta(ficha(c))) t = TextosDaFranquia(*fr);
            it = franquias->emplace(linha, t).first;
        }
        return it->second;
    };
    report::Band& st = tipo.footer;
    // 8 mm hold the subtotal line alone; 24 also hold the franchise box, which ends at 7.5 + 14.5
    // = 22 mm.
    st.heightOf = [franquiaDe](const report::Context& c) { return franquiaDe(c) ? 24.0 : 8.0; };
    st.line(0, 0.5, w, 0.5);
    st.computed(QRectF(0, 1, 90, 5), [](const report::Context& c) -> QVariant { return s("Total ") + c.value(s("TipoF_Ext")).toString(); })
        .font = fonte(8, true);
    const bool valorHora = f.exibeValorHora;
    // Shows the quantity for kind 1 and hours for the others, and stays blank when rates are
    // hidden.
    st.computed(QRectF(px(450), 1, px(100), 5),
                [totais, valorHora, ingles](const report::Context& c) -> QVariant {
                    if (!valorHora) return {};
                    const TotaisTipo& t = (*totais)[c.value(s("TipoF")).toInt()];
                    if (c.value(s("TipoF")).toInt() == 1)
                        return report::formatValue(QVariant::fromValue(t.quantidade), ingles ? s("#,#0.0") : s("#,##0.00"));
                    return horasFicha(t.minutos);
                })
        .font = fonte(8, true);
    st.sum(QRectF(w - 50, 1, 50, 5), s("ValorT"), mascaraSoma).font = fonte(8, true);
    // Adds one line of the franchise box; the member pointer says which of the texts it prints.
    // The reference to st is used only while building, and the stored callbacks hold copies of
    // franquiaDe.
    const auto caixaFranquia = [&st, franquiaDe](qreal y, const QString& rotulo, QString TextosFranquia::*campo) {
        st.label(QRectF(0, y, 45, 4.5), rotulo, fonte(8)).printIf = [franquiaDe](const report::Context& c) {
            return bool(franquiaDe(c));
        };
        st.computed(QRectF(45, y, 20, 4.5), [franquiaDe, campo](const report::Context& c) -> QVariant {
              const auto t = franquiaDe(c);
              return t ? QVariant((*t).*campo) : QVariant();
          }).font = fonte(8, true);
    };
    // The three lines run from 8 to 21.5 mm, inside the frame drawn from 7.5 to 22.
    caixaFranquia(8, s("Franquia: "), &TextosFranquia::franquia);
    caixaFranquia(12.5, s("Horas Utilizadas:"), &TextosFranquia::utilizadas);
    caixaFranquia(17, s("Saldo Final do Período: "), &TextosFranquia::saldo);
    st.box(QRectF(0, 7.5, 70, 14.5)).printIf = [franquiaDe](const report::Context& c) { return bool(franquiaDe(c)); };

    // Inside each kind: by folder or by account.
    if (f.agrupamento != AgrupamentoFatura::Nenhum) {
        // Any grouping other than by folder counts as by account.
        const bool pasta = f.agrupamento == AgrupamentoFatura::Pasta;
        // Declared after the kind, so it nests inside it and starts over with each kind.
        report::Group& g = r->groupByField(s("Interno"), pasta ? s("Pasta") : s("PRConta"));
        g.header.height = px(18);
        const QString rotuloGrupo = pasta ? (ingles ? s("File :") : s("Pasta: "))
                                          : (ingles ? s("Case") : (v.contaIdentificadora ? s("Conta Identificadora : ") : s("Caso")));
        g.header.label(QRectF(0, 0, v.contaIdentificadora ? 40 : 18, px(18)), rotuloGrupo, fonte(8, true));
        // Leaves room for the caption, which is 40 mm wide in the long form and 18 otherwise, plus
        // one millimetre.
        const qreal x = v.contaIdentificadora ? 41 : 19;
        if (pasta) g.header.field(QRectF(x, 0, 30, px(18)), s("Pasta")).font = fonte(8, true);
        // By folder, the description starts 31 mm further on, after the folder number, and its
        // width takes it up to the right edge.
        g.header.field(QRectF(pasta ? x + 31 : x, 0, w - x - 31, px(18)), pasta ? s("DescPasta") : s("DescPrConta")).font =
            fonte(8, true);
        g.footer.height = px(18);
        g.footer.label(QRectF(w - 90, 0, 30, px(18)), s("SubTotal "), fonte(8, true));
        g.footer.sum(QRectF(w - 50, 0, 50, px(18)), s("ValorT"), mascaraSoma).font = fonte(8, true);
    }

    resumoFaturaFicha(*r, f, a, ingles);
    RodapeFaturaFicha(*r, f, LinhaEnderecoFaturaFicha(f));
    return r;
}

} // namespace layoutficha

// The Portuguese invoice.
std::unique_ptr<report::BandedReport> QuickRep2(const FaturaFichaImpressa& f) { return faturaFicha(f, false); }

// The English invoice, with the same groups and detail.
std::unique_ptr<report::BandedReport> Relating(const FaturaFichaImpressa& f) { return faturaFicha(f, true); }

// A layout of its own, with its own table and summary: one framed block per sheet, no groups, and
// totals gathered while the table is filled. It shares only the title, the taxpayer number line
// and the footer routine with the other two, and it reads valor and valorT, not the converted
// amounts.
std::unique_ptr<report::BandedReport> qrFaturaHonorarioOstrem(const FaturaFichaImpressa& f)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Fatura"));
    const qreal w = r->contentWidth();
    auto d = std::make_shared<report::TableData>(QStringList{s("Data"), s("Obs"), s("Solicitante"), s("Rotulo"), s("Tempo"),
                                                             s("Advogado"), s("Valor"), s("ValorT")});
    Currency valorTempo, valorTarefa, quantidade;
    int minutos = 0;
    for (const FichaFaturamento& x : f.fichas) {
        const bool tarefa = x.tipoF == 1;
        (tarefa ? valorTarefa : valorTempo) += x.valorT;
        if (tarefa) quantidade += x.quant;
        else minutos += core::HoraEmMinutos(x.tempo);
        // Tempo already holds printable text here, either the time or the formatted quantity, and
        // Rotulo says which of the two it is.
        d->addRow({x.data.date(), x.tipoExt + s(" - ") + x.obs, x.solicitante, tarefa ? s("Tarefa") : s("Tempo"),
                   tarefa ? report::formatValue(QVariant::fromValue(x.quant), s("#,##0.00")) : x.tempo, x.nomeExt,
                   QVariant::fromValue(x.valor), QVariant::fromValue(x.valorT)});
    }
    r->setData(d);

    report::Band& h = r->pageHeader();
    const int a = f.alturaBand;
    h.height = px(140 + a);
    if (!f.empresa.logo.isNull()) h.image(f.empresa.posicaoLogo, f.empresa.logo);
    h.label(QRectF(0, px(a + 59), w, px(15)), LinhaCnpjFaturaFicha(f), fonte(9), Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(0, px(a + 75), w, px(17)), TituloFaturaFicha(f.opcoes, f.empresa.prestadora), fonte(12, true),
            Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(0, px(a + 92), w, px(15)), s("Cliente: ") + f.razaoCliente, fonte(10, true));
    h.label(QRectF(0, px(a + 109), w, px(15)), s("Período: ") + dataTexto(f.inicio) + s("  a  ") + dataTexto(f.fim), fonte(9, true));
    h.label(QRectF(w - 40, px(a + 1), 40, 4), s("Pag. [PAGE]"), fonte(7), Qt::AlignRight | Qt::AlignVCenter);

    // One block per time sheet.
    report::Band& b = r->detail();
    // Fixed height, unlike the detail of the shared layout: the description wraps within 11.5 mm
    // and ends at 26, just inside the frame.
    b.height = 27;
    b.box(QRectF(0, 0.5, w, 26));
    // The third title reads "Tarefa" or "Tempo" by the row.
    const QStringList titulos{s("Data"), s("Solicitante"), QString(), s("Responsável"), s("Valor Hora/Tarefa"), s("Total")};
    const QStringList campos{s("Data"), s("Solicitante"), s("Tempo"), s("Advogado"), s("Valor"), s("ValorT")};
    const qreal col = w / 6;
    // Six equal columns, with a 1 mm gap on either side of each. The third title is skipped and
    // computed below; from the fifth on, the cells are amounts and take the money mask.
    for (int i = 0; i < 6; ++i) {
        if (i != 2) b.label(QRectF(1 + i * col, 1, col - 2, 4), titulos[i], fonte(7, true));
        auto& e = b.field(QRectF(1 + i * col, 5, col - 2, 4.5), campos[i], i >= 4 ? s("#,##0.00") : QString());
        e.font = fonte(8);
    }
    b.computed(QRectF(1 + 2 * col, 1, col - 2, 4), [](const report::Context& c) -> QVariant { return c.value(s("Rotulo")); })
        .font = fonte(7, true);
    b.label(QRectF(1, 10.5, 60, 4), s("Descrição da atividade: "), fonte(7, true));
    auto& memo = b.field(QRectF(1, 14.5, w - 2, 11.5), s("Obs"));
    memo.font = fonte(8);
    memo.wrap = true;
    memo.align = Qt::AlignLeft | Qt::AlignTop;

    // Summary: totals, the four retention lines and the total to pay.
    report::Band& sm = r->summary();
    const auto zeroTraco = [](Currency v) { return v == Currency() ? s(" - ") : dinheiro(v, s("#,##0.00")); };
    qreal y = 2;
    // Adds one caption and value, then moves y down 5 mm, so the order of the calls is the order
    // on paper.
    const auto linha = [&](const QString& rotulo, const QString& valor, bool negrito = false) {
        sm.label(QRectF(w - 110, y, 70, 4.5), rotulo, fonte(8, negrito));
        sm.label(QRectF(w - 40, y, 40, 4.5), valor, fonte(8, negrito), Qt::AlignRight | Qt::AlignVCenter);
        y += 5;
    };
    linha(s("Total Tempo"), horasFicha(minutos));
    linha(s("Total Tarefa"), dinheiro(quantidade, s("#,##0.00")));
    linha(s("Valor Tempo"), zeroTraco(valorTempo));
    linha(s("Valor Tarefa"), zeroTraco(valorTarefa));
    sm.label(QRectF(w - 110, y, 70, 4.5), s("Retenções"), fonte(8, true));
    y += 5;
    const bool retem = !f.cliente.isEmpty() && f.figura.TotalRetencao > Currency() && !f.naoReter;
    struct Imposto {
        const char* nome;
        double aliquota;
        Currency valor;
        // Full caption with its rate, printed with a dash when nothing is withheld; nome is used
        // otherwise, with the rate of the invoice added when it applies.
        const char* fixo;
    };
    // Only these four taxes are listed, and only they are deducted from the total.
    const Imposto impostos[] = {{"I.R.R.F. - ", f.aliquotas.irrf, f.figura.RetIRRF, "I.R.R.F. - 1,5%"},
                                {"COFINS - ", f.aliquotas.cofins, f.figura.RetCOFINS, "COFINS - 3%"},
                                {"PIS - ", f.aliquotas.pis, f.figura.RetPIS, "PIS - 0,65%"},
                                {"CSLL - ", f.aliquotas.csll, f.figura.RetCSLL, "CSLL - 1%"}};
    Currency retido;
    for (const Imposto& i : impostos) {
        if (!retem) {
            linha(QString::fromUtf8(i.fixo), s("-"));
            continue;
        }
        // Added only when retentions apply, so otherwise retido stays zero and the total is the
        // plain sum.
        retido += i.valor;
        // A tax without an amount loses its rate and shows a dash, unless its rate is 999, which
        // keeps both rate and amount on the line.
        if (i.valor > Currency() || qFuzzyCompare(i.aliquota, 999.0)) {
            linha(QString::fromUtf8(i.nome) + core::FormataValor(2, 2, i.aliquota).trimmed() + s(" %"),
                  core::FormataValor(6, 2, i.valor.toDouble()).trimmed());
        } else {
            linha(QString::fromUtf8(i.nome), s(" - "));
        }
    }
    // With 1000.00 of time, 200.00 of tasks and 73.80 withheld, the total is 1126.20. A negative
    // sum of retentions is not added back.
    const Currency total = valorTempo + valorTarefa - (retido > Currency() ? retido : Currency());
    linha(s("Total a pagar"), dinheiro(total, s("#,##0.00")), true);
    sm.height = y + 2;

    // This layout brings its own address line in place of the one the other two take from the firm
    // or unit.
    RodapeFaturaFicha(*r, f, f.enderecoLayoutProprio);
    return r;
}

} // namespace lavrix::billing::timesheet
