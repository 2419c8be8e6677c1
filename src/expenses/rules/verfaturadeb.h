#pragma once
// The invoice figures of the reimbursement invoicing screen ("&Ver Fatura")
// without a window: the checks of billing another client, the restriction
// the grid's marked rows give, the invoice groups by client and cost sector,
// the balance-mode scaling and the totals shown.
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::expenses {

// "Faturar para outro cliente": the client typed must be filled, differ from
// the client filter and exist. The refusal's message; nullopt when it passes.
// `legendaOpcao` is the option's caption the second message ends with.
std::optional<QString> ValidaOutroClienteDeb(const QString& outroCliente, const QString& clienteFiltro,
                                             bool clienteExiste, const QString& legendaOpcao);

// NumerosSelecionados: the marked numbers, only when more than one is marked.
QList<int> NumerosSelecionadosDeb(const QList<int>& marcados);

// The restriction of the figures: NumerosRestritos when set, else the marked
// rows when more than one is marked; empty: none.
QList<int> RestricaoFaturaDeb(const QList<int>& numerosRestritos, const QList<int>& marcados);

// One listed expense as the groups read it.
struct LinhaGrupoDeb {
    QString cliente;
    QString setor;
    Currency valor;
};

struct GrupoFaturaDeb {
    QString cliente;
    QString setor;
    Currency total;
};

// The invoice groups: with a constant client (a group or another client is
// billed) one group per sector, each of that client; otherwise one per client
// and sector, ordered by client and sector.
std::vector<GrupoFaturaDeb> AgrupaFaturaDeb(const std::vector<LinhaGrupoDeb>& linhas, const QString& clienteConstante);

// Balance mode: every total scaled by saldo / somaListados (a sum of 0 counts
// as 1), each to the nearest cent, the last group taking the difference, so
// the totals add up exactly to the scaled sum (the balance itself when the
// groups hold every listed expense). A balance above the listed sum bills
// more than the expenses, as the firm's balance mode asks.
void EscalaPorSaldoDeb(std::vector<GrupoFaturaDeb>& grupos, Currency saldo, Currency somaListados);

// The figures the page shows.
struct FigurasFaturaDeb {
    Currency totalBruto;
    Currency valorLiquido; // gross less discount (ValorLiquidoMoeda)
    QString textoBruto;    // FormataValor(7, 2, ...)
    QString textoLiquido;
};
FigurasFaturaDeb CalculaFigurasDeb(const std::vector<GrupoFaturaDeb>& grupos, Currency desconto);

// A listed expense's value as printed on the English invoice: the value
// divided by the conversion rate (0 counts as 1), rounded to 2 decimals by
// the retention rounding mode.
Currency ValorConvertidoDeb(Currency valor, Currency taxa, int modoRetencao);

} // namespace lavrix::expenses
