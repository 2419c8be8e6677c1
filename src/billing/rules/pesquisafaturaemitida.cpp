/*
 * Finds an issued invoice again by its number and rebuilds what a reprint or cancellation needs
 * from it. The search runs its checks from cheap to costly and stops at the first failure, left in
 * falha beside whatever was read until then. Time sheets come first, since their first row gives
 * the client whose receivables are then added up into retentions. Messages and severity are
 * derived from the failure code by two separate functions, and the reprint discount is worked out
 * independently of the search.
 */
#include "billing/rules/pesquisafaturaemitida.h"

#include "billing/data/cancelamentofaturaficha.h"
#include "billing/rules/pesquisafaturamento.h"
#include "core/money/valormoeda.h"
#include "core/routines/clienteexterior.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

// SemFichas shares its text with NaoEncontrada, yet AvisoFaturaEmitida classes only the former as
// a warning, so callers need both functions to present a failure.
QString MensagemFaturaEmitida(FalhaFaturaEmitida f)
{
    switch (f) {
    case FalhaFaturaEmitida::SemNumero: return s("Preencha o número da fatura.");
    case FalhaFaturaEmitida::NaoEncontrada:
    case FalhaFaturaEmitida::SemFichas: return s("Não foi encontrada fatura com o número e tipo de documento informado.");
    case FalhaFaturaEmitida::VariosClientes:
        return s("Foi encontrada mais de uma fatura com o mesmo número para clientes diferentes. Favor informar o cliente.");
    case FalhaFaturaEmitida::NaoLocalizada: return s("Fatura não localizada. Confira se o número informado está correto.");
    case FalhaFaturaEmitida::Nenhuma: break;
    }
    return {};
}

bool AvisoFaturaEmitida(FalhaFaturaEmitida f)
{
    return f == FalhaFaturaEmitida::NaoLocalizada || f == FalhaFaturaEmitida::SemFichas;
}

FaturaEmitida PesquisaFaturaEmitida(db::Database& db, const CriteriosFaturaEmitida& c)
{
    FaturaEmitida r;
    const QString numero = c.numero.trimmed();
    if (numero.isEmpty()) {
        r.falha = FalhaFaturaEmitida::SemNumero;
        return r;
    }
    // The client every query uses: the bound one, else the field while its group shows.
    const QString cliente = !c.clienteVinculado.isEmpty() ? c.clienteVinculado
                            : c.clienteVisivel                ? c.cliente.trimmed()
                                                              : QString();
    // Only the bound client narrows this count. A number that exists under a client other than the
    // typed one therefore gets past this step and is left to the later ones.
    if (ContaReceitasFatura(db, {numero, c.tipoDoc, c.clienteVinculado}) == 0) {
        r.falha = FalhaFaturaEmitida::NaoEncontrada;
        return r;
    }
    if (ContaClientesFatura(db, numero, cliente) > 1) {
        r.falha = FalhaFaturaEmitida::VariosClientes;
        return r;
    }
    // The list is empty here, so the first statement matches the time sheets' own invoice column.
    FiltroFaturaEmitida filtro{numero, {}, cliente, c.agrupaPasta, c.agrupaConta};
    r.fichas = LeFichasFaturamento(db, MontaPesquisaFaturaEmitida(filtro), c.valores);
    if (r.fichas.empty()) {
        r.listaCpr = ReceitasDaFatura(db, {numero, c.tipoDoc, cliente});
        if (r.listaCpr.isEmpty()) {
            r.falha = FalhaFaturaEmitida::NaoLocalizada;
            return r;
        }
        // Filling the list in the same filter switches the statement from the invoice number to
        // the links; client and order stay as they were.
        filtro.listaCpr = r.listaCpr;
        r.fichas = LeFichasFaturamento(db, MontaPesquisaFaturaEmitida(filtro), c.valores);
    }
    if (r.fichas.empty()) {
        r.falha = FalhaFaturaEmitida::SemFichas;
        return r;
    }
    // Must come before primeira is used: the language flag and the sums below are looked up for
    // the client put in here.
    if (!c.outroCliente.isEmpty())
        for (FichaFaturamento& f : r.fichas) f.cliente = c.outroCliente;
    const FichaFaturamento& primeira = r.fichas.front();
    r.clienteIngles = core::ClienteIngles(db, primeira.cliente).value_or(false);

    // listaCpr is still empty when the sheets were found by number, so number, type and client go
    // along with it.
    const SomasReceitasFatura somas = SomaReceitasFatura(db, r.listaCpr, {numero, c.tipoDoc, primeira.cliente});
    r.retencoes = {somas.irrf, somas.csll, somas.pis, somas.cofins, somas.iss, somas.inss};
    r.totalRetencao = r.retencoes.total();
    if (r.totalRetencao > Currency() && !c.moedaFatura.isEmpty() && c.moedaFatura != s("R$") && !c.converte) {
        // The retentions are added back to get the gross base: with 900.00 received and 100.00 of
        // irrf the base is 1000.00 and the rate 10. A zero base gives zero rates instead of a
        // division by zero.
        const Currency base = somas.valor + r.totalRetencao;
        const auto perc = [&](Currency v) { return base.isZero() ? Currency() : v * Currency(100) / base; };
        r.percentuais = core::ValoresRetencao{perc(somas.irrf), perc(somas.csll), perc(somas.pis),
                                              perc(somas.cofins), perc(somas.iss), perc(somas.inss)};
    }
    r.numeroImpressa = numero;
    // Clears only the amounts; percentuais keeps what was worked out above.
    if (c.multiplasMoedas && c.naoReter) {
        r.retencoes = {};
        r.totalRetencao = Currency();
    }
    for (const FichaFaturamento& f : r.fichas) r.totalBruto += f.valorT;
    // Rounded once after adding, and again after a conversion, so row fractions are not lost one
    // by one.
    r.totalBruto = r.totalBruto.rounded(2);
    if (c.multiplasMoedas && c.converte)
        r.totalBruto = core::ConverteValorMoeda(c.moedaFatura, c.moedaDestino, r.totalBruto, c.dataCambio, Currency(), Currency())
                           .rounded(2);
    if (const auto correcao = ReceitaAssociadaFatura(db, numero, r.listaCpr, cliente)) {
        r.tipoDoc = correcao->tipoDoc;
        r.cliente = correcao->cliente;
    }
    return r;
}

DescontoFatura DescontoReimpressao(db::Database& db, const EntradaDescontoReimpressao& e)
{
    // A manual amount settles the matter alone: zero or less means no discount, with no fall back
    // to the client's or the receivable's.
    if (e.manual) return *e.manual > Currency() ? DescontoFatura::manual(*e.manual, e.totalBruto) : DescontoFatura();
    const Currency doCliente = DescontoDoCliente(db, e.cliente);
    if (doCliente > Currency()) return DescontoFatura::percentual(doCliente);
    const Currency daReceita = DescontoReceitaFatura(db, {e.numero.trimmed(), e.tipoDoc, e.cliente});
    return daReceita > Currency() ? DescontoFatura::percentual(daReceita) : DescontoFatura();
}

} // namespace lavrix::billing
