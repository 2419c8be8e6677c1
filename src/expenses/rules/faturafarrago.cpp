/*
 * Computes the invoice cover from time sheets and disbursements already read. MontaCapaFarrago
 * groups the sheets, discounts each group and then totals the groups, so the printed lines add up
 * to the fee total.
 */
#include "expenses/rules/faturafarrago.h"

#include "core/routines/datas.h"

namespace lavrix::expenses {

namespace {

// The amount less a percent, to the cent.
Currency menosPercentual(Currency valor, Currency percentual)
{
    // 200.00 with 10 percent gives 180.00.
    return (valor - valor * percentual / Currency(100)).rounded(2);
}

} // namespace

bool FiltroFarragoCompleto(const FiltroFarrago& f)
{
    return !f.cliente.trimmed().isEmpty() && f.inicio.isValid() && f.fim.isValid();
}

CapaFarrago MontaCapaFarrago(const QList<FichaFarrago>& fichas, const QList<DespesaFarrago>& despesas)
{
    CapaFarrago c;
    // One row per lawyer, title, rate and client discount, in the order read.
    QList<Currency> brutos;
    // brutos runs parallel to c.timekeepers: both grow together, so index i means the same group
    // in each.
    for (const FichaFarrago& f : fichas) {
        qsizetype i = 0;
        while (i < c.timekeepers.size() &&
               !(c.timekeepers[i].nome == f.advogado && c.timekeepers[i].titulo == f.titulo &&
                 c.timekeepers[i].padrao == f.valor && c.timekeepers[i].descontoCliente == f.desconto))
            ++i;
        if (i == c.timekeepers.size()) {
            c.timekeepers << TimekeeperFarrago{f.advogado, f.titulo, f.valor, menosPercentual(f.valor, f.desconto), 0, {}, f.desconto};
            brutos << Currency();
        }
        c.timekeepers[i].minutos += core::HoraEmMinutos(f.tempo.trimmed());
        brutos[i] += f.valorT;
        // Recomputed from the gross on each sheet so that rounding happens once per group. Two
        // sheets of 10.04 at 10 percent give 18.07 from 20.08, while adding two rounded 9.04 would
        // give 18.08.
        c.timekeepers[i].total = menosPercentual(brutos[i], f.desconto);
    }
    for (const TimekeeperFarrago& t : c.timekeepers) c.honorarios += t.total;
    // Taken on fees already less the client's discount: 1000.00 gives 5.00.
    c.desconto = (c.honorarios * *Currency::parse(u"0.005")).rounded(2);
    c.despesas = despesas;
    for (const DespesaFarrago& d : despesas) c.totalDespesas += d.total;
    return c;
}

QString HorasFarrago(int minutos)
{
    // Hours are padded to two digits but not limited: 65 gives "01:05" and 6000 gives "100:00".
    return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

} // namespace lavrix::expenses
