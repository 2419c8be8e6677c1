/*
 * Works out the amounts of a reimbursement invoice from the listed expenses, with no database or
 * window. The expenses are summed into groups, the groups are scaled to a balance when one is
 * billed, and CalculaFigurasDeb then totals them, so scaling must come before the figures are
 * taken.
 */
#include "expenses/rules/verfaturadeb.h"

#include "core/routines/numeros.h"
#include "platform/text/texthelpers.h"

#include <algorithm>
#include <map>
#include <utility>

namespace lavrix::expenses {

using ::lavrix::text::s;

std::optional<QString> ValidaOutroClienteDeb(const QString& outroCliente, const QString& clienteFiltro,
                                             bool clienteExiste, const QString& legendaOpcao)
{
    const QString outro = outroCliente.trimmed();
    if (outro.isEmpty()) return s("Campo Gerar CPR para o Cliente deve estar preenchido.");
    if (outro == clienteFiltro.trimmed())
        return s("Cliente ao qual será emitida a fatura não pode ser o mesmo dos debites, quando for escolhido a opção de ")
               + legendaOpcao;
    if (!clienteExiste) return s("Cliente a Faturar não encontrado na base de clientes.");
    return std::nullopt;
}

QList<int> NumerosSelecionadosDeb(const QList<int>& marcados)
{
    // One marked row counts as no restriction: {7} gives an empty list, {7, 9} gives both.
    return marcados.size() > 1 ? marcados : QList<int>();
}

QList<int> RestricaoFaturaDeb(const QList<int>& numerosRestritos, const QList<int>& marcados)
{
    return numerosRestritos.isEmpty() ? NumerosSelecionadosDeb(marcados) : numerosRestritos;
}

std::vector<GrupoFaturaDeb> AgrupaFaturaDeb(const std::vector<LinhaGrupoDeb>& linhas, const QString& clienteConstante)
{
    std::map<std::pair<QString, QString>, Currency> somas;
    for (const LinhaGrupoDeb& l : linhas)
        somas[{clienteConstante.isEmpty() ? l.cliente : clienteConstante, l.setor}] += l.valor;
    std::vector<GrupoFaturaDeb> grupos;
    for (const auto& [chave, total] : somas) grupos.push_back({chave.first, chave.second, total});
    return grupos;
}

void EscalaPorSaldoDeb(std::vector<GrupoFaturaDeb>& grupos, Currency saldo, Currency somaListados)
{
    if (grupos.empty()) return;
    // The product of two 64-bit raw amounts can exceed 64 bits, hence __int128. The factor 100
    // brings the quotient down from raw units to whole cents, and centavos multiplies it back.
    const __int128 divisor = __int128(somaListados.isZero() ? Currency(1).raw() : somaListados.raw()) * 100;
    // Whole cents of total × saldo / soma, rounded once.
    auto centavos = [&](Currency total) {
        return Currency::fromRaw(std::int64_t(
            detail::divideRounded(__int128(total.raw()) * saldo.raw(), divisor, Rounding::HalfAwayFromZero) * 100));
    };
    Currency soma;
    for (const GrupoFaturaDeb& g : grupos) soma += g.total;
    const Currency alvo = centavos(soma);
    Currency distribuido;
    for (std::size_t i = 0; i + 1 < grupos.size(); ++i) {
        grupos[i].total = centavos(grupos[i].total);
        distribuido += grupos[i].total;
    }
    // Three groups of 10.00 with a balance of 10.00 over a listed sum of 30.00: the target is
    // 10.00, the first two get 3.33 each and the last gets 3.34. Rounding each one separately
    // would give 9.99.
    grupos.back().total = alvo - distribuido;
}

FigurasFaturaDeb CalculaFigurasDeb(const std::vector<GrupoFaturaDeb>& grupos, Currency desconto)
{
    FigurasFaturaDeb f;
    for (const GrupoFaturaDeb& g : grupos) f.totalBruto += g.total;
    f.valorLiquido = f.totalBruto - desconto;
    f.textoBruto = core::FormataValor(7, 2, f.totalBruto.toDouble());
    f.textoLiquido = core::FormataValor(7, 2, f.valorLiquido.toDouble());
    return f;
}

// With a value of 100.00 a rate of 5 gives 20.00, and a rate of 0 leaves 100.00.
Currency ValorConvertidoDeb(Currency valor, Currency taxa, int modoRetencao)
{
    return core::ArredondaImposto(2, valor / (taxa.isZero() ? Currency(1) : taxa), modoRetencao);
}

} // namespace lavrix::expenses
