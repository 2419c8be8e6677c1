/*
 * Turns the amount to invoice into the figures an invoice preview shows and keeps. A
 * `DescontoFatura` supplies the same discount to both steps. `Calcula_retencao` has to run first
 * on a `FiguraFatura`, because `CalculaFiguras` subtracts the `TotalRetencao` it left there. The
 * tax amounts themselves come from the `calcula` callback; the code here decides whether to
 * withhold and on which amount.
 */
#include "billing/rules/retencaofatura.h"

#include "core/routines/numeros.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

DescontoFatura DescontoFatura::percentual(Currency perc)
{
    DescontoFatura d;
    d.m_perc = perc;
    return d;
}

DescontoFatura DescontoFatura::manual(Currency valor, Currency total)
{
    DescontoFatura d;
    if (valor <= Currency() || total <= Currency()) return d;
    d.m_valor = valor;
    d.m_total = total;
    // Kept for display and storage only: 1,000 typed on 300,000 gives 0.3333%, which would
    // discount just 999.90, so `de` works from the typed amount and its total.
    d.m_perc = mulDiv(valor, Currency(100), total);
    return d;
}

Currency DescontoFatura::perc() const { return m_perc; }

Currency DescontoFatura::de(Currency x) const
{
    // `m_total` is above zero here, so the division is defined; a refused manual discount falls
    // through to a zero percent.
    if (ehManual()) return mulDiv(x, m_valor, m_total);
    return mulDiv(x, m_perc, Currency(100));
}

Currency DescontoFatura::valorSobre(Currency x) const { return de(x).rounded(2); }

std::optional<Currency> DescontoManualDigitado(const QString& texto)
{
    const std::optional<Currency> v = Currency::parseBr(texto.trimmed());
    if (!v || *v <= Currency()) return std::nullopt;
    return v;
}

ModoRetencaoFatura ModoRetencaoPelaMoeda(ModoRetencaoFatura modo, bool multiplasMoedas, bool converte,
                                         const QString& moedaFatura, const QString& moedaDestino)
{
    if (!multiplasMoedas) return modo;
    // The currency the invoice ends in decides: one converted into "R$" keeps its mode, while one
    // ending elsewhere loses even a forced retention.
    const QString moedaFinal = converte ? moedaDestino : moedaFatura;
    return moedaFinal == s("R$") ? modo : ModoRetencaoFatura::NaoReter;
}

void Zera_retencao(FiguraFatura& f)
{
    for (Currency* v : {&f.RetIRRF, &f.RetCSLL, &f.RetPIS, &f.RetCOFINS, &f.RetISS, &f.RetINSS, &f.TotalRetencao, &f.BaseRetencao})
        *v = Currency();
}

void Calcula_retencao(FiguraFatura& f, const EntradaRetencaoFatura& e, const CalculoRetencao& calcula)
{
    const Currency base = core::ArredondaImposto(2, e.valor, e.arredondamento);
    // Must precede both early returns, so an invoice without retention ends with zero taxes, and
    // also the `BaseRetencao` assignment, which it would erase.
    Zera_retencao(f);
    f.BaseRetencao = base;
    // With 1,000.00 and a 10% discount the taxes are asked on 900.00, or on 1,000.00 under either
    // flag; `BaseRetencao` stays 1,000.00 in both cases.
    const Currency sujeito = e.sobreBruto || e.percRetSemDesc
                                 ? base
                                 : core::ArredondaImposto(2, e.desconto.semDesconto(base), e.arredondamento);
    if (e.modo == ModoRetencaoFatura::NaoReter) return;
    const bool forca = e.modo == ModoRetencaoFatura::ForcaRetencao;
    // An 11-character code is a person's tax number: only forced.
    if (!forca && (e.cliente.size() <= 11 || e.clienteIngles)) return;

    core::PedidoRetencao p;
    p.valor = sujeito;
    p.desconto = Currency();
    p.dataVencim = e.data;
    p.dataProgr = e.data;
    p.dataAceite = e.data;
    p.unidade = e.unidade;
    p.cprIdent = 0;
    p.editando = 0;
    p.acumula = 1;
    p.data = e.retemDataEmissao ? e.hoje : e.data;
    p.tipo = s("R");
    p.forca = forca ? s("Sim") : s("nao");
    p.parte = e.cliente;
    const core::ValoresRetencao r = calcula(p).impostos;
    f.RetINSS = r.inss;
    f.RetISS = r.iss;
    f.RetCOFINS = r.cofins;
    f.RetPIS = r.pis;
    f.RetCSLL = r.csll;
    f.RetIRRF = r.irrf;
    f.TotalRetencao = r.total();
}

FigurasTela CalculaFiguras(FiguraFatura& f, const EntradaFiguras& e)
{
    const Currency g = core::ArredondaImposto(2, e.totalBanco, e.arredondamento);
    FigurasTela t;
    t.bruto = e.totalBanco;
    t.desconto = e.desconto.valorSobre(g);
    const Currency liquidoSemRetencao = e.desconto.semDesconto(g);
    if (e.ingles && e.multiplasMoedas && e.moedaFatura != s("R$")) {
        t.retencao = Currency();
        t.liquido = liquidoSemRetencao;
    } else if (e.retencaoDevolvida && !e.desconto.ehManual()) {
        t.retencao = *e.retencaoDevolvida;
        t.liquido = liquidoSemRetencao - t.retencao;
    } else {
        t.retencao = f.TotalRetencao;
        t.liquido = liquidoSemRetencao - f.TotalRetencao;
    }
    f.PercDesconto = e.desconto.perc();
    f.TotalBruto = g;
    f.ValorDesconto = t.desconto;
    // Uses the figure's own retention whichever branch set the screen's.
    f.ValorLiquido = liquidoSemRetencao - f.TotalRetencao;
    if (e.totalConvertido) {
        const Currency tc = core::ArredondaImposto(2, *e.totalConvertido, e.arredondamento);
        t.convertido = true;
        t.brutoConv = tc;
        t.descontoConv = e.desconto.valorSobre(tc);
        // The retention is carried over unconverted, whereas the discount is worked out again on
        // the converted total.
        t.retencaoConv = f.TotalRetencao;
        t.liquidoConv = e.desconto.semDesconto(tc) - f.TotalRetencao;
        f.TotalBruto = t.brutoConv;
        f.ValorDesconto = t.descontoConv;
        f.ValorLiquido = t.liquidoConv;
    }
    return t;
}

} // namespace lavrix::billing
