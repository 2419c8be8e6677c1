/*
 * Holds the calculations an invoice generation needs: its number, the billed-by text, the due date
 * and the split of its totals over sectors. The splits share one method: each part is computed in
 * proportion to the gross and rounded, then PartesComResto replaces one part so the list adds up
 * to the invoice's own total. Apart from drawing a new number, nothing here touches the database.
 */
#include "billing/rules/regrasgeracaofatura.h"

#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

// A reserved number above zero is used as it is and draws nothing from the FAT counter.
QString NumeroNovaFatura(db::Database& db, qint64 numeroReservado)
{
    if (numeroReservado > 0) return QString::number(numeroReservado);
    return QString::number(core::ProximoNumero(db, s("FAT")));
}

QString LinhaFaturamento(const QString& moeda, const QDateTime& agora, const QString& usuario)
{
    const QString quando = agora.toString(s("dd/MM/yyyy HH:mm:ss"));
    if (moeda != s("R$")) return s("Faturado usando ") + moeda + s(" em ") + quando + s(" por ") + usuario;
    return s("Faturado em ") + quando + s(" por ") + usuario;
}

// The typed date gives only month and year. With billing day 10, typed 20 March and today 15
// March, 10 March has passed, so the result is 10 April. A billing day that is not a positive
// whole number, or an invalid typed date, returns the typed date unchanged.
QDate VencimentoDiaFaturamento(const QString& diaFat, const QDate& digitado, const QDate& hoje)
{
    bool ok = false;
    const int dia = diaFat.trimmed().toInt(&ok);
    if (!ok || dia <= 0 || !digitado.isValid()) return digitado;
    const QDate inicio(digitado.year(), digitado.month(), 1);
    // Clipping to the month's length keeps the date valid: day 31 in a 30-day month becomes the
    // 30th.
    const QDate venc(inicio.year(), inicio.month(), std::min(dia, inicio.daysInMonth()));
    // A month on keeps the day just found (clipped again), so billing day 31
    // due on 30 April moves to 30 May, not back to the 31st.
    return venc <= hoje ? core::IncrementaMeses(1, venc) : venc;
}

QList<Currency> PartesComResto(QList<Currency> partes, const QList<Currency>& pesos, Currency todo)
{
    if (partes.isEmpty()) return partes;
    qsizetype ultima = partes.size() - 1;
    for (qsizetype i = partes.size() - 1; i >= 0; --i)
        if (!pesos.value(i).isZero()) {
            ultima = i;
            break;
        }
    Currency resto = todo;
    for (qsizetype i = 0; i < partes.size(); ++i)
        if (i != ultima) resto -= partes[i];
    partes[ultima] = resto;
    return partes;
}

namespace {
// amount x parte / todo, exact to four decimals; nothing without a positive whole.
Currency proporcao(Currency parte, Currency valor, Currency todo)
{
    return todo > Currency() ? mulDiv(parte, valor, todo) : Currency();
}
} // namespace

// Each row is its amount less its share of discount and withholding. With gross 1000, discount
// 100, withholding 50 and valor 850, rows of 600 and 400 give 600 - 60 - 30 = 510 and the
// remaining 340.
QList<Currency> RateioSetores(const QList<Currency>& valores, const TotaisFatura& t, Currency valor)
{
    QList<Currency> linhas;
    for (const Currency& d : valores) {
        const Currency retencao = core::ArredondaImposto(2, proporcao(t.retencao, d, t.bruto), t.arredondamento);
        linhas << core::ArredondaImposto(2, d - proporcao(t.desconto, d, t.bruto) - retencao, t.arredondamento);
    }
    // Without a gross there is no whole the rows are shares of.
    return t.bruto > Currency() ? PartesComResto(linhas, valores, valor) : linhas;
}

QList<ParteSetor> PartesPorSetor(const QList<Currency>& valores, const TotaisFatura& t,
                                 const core::ValoresRetencao& impostos)
{
    using core::ValoresRetencao;
    // The taxes split per sector; one absent from this table would keep its initial value in every
    // part.
    static constexpr Currency ValoresRetencao::*kImpostos[] = {&ValoresRetencao::irrf, &ValoresRetencao::csll,
                                                               &ValoresRetencao::pis,  &ValoresRetencao::cofins,
                                                               &ValoresRetencao::iss,  &ValoresRetencao::inss};
    QList<Currency> liquidos, brutos;
    for (const Currency& d : valores) {
        // The withheld share keeps three decimals here, against two in RateioSetores, and only the
        // net is rounded to cents.
        const Currency retencao = core::ArredondaImposto(3, proporcao(t.retencao, d, t.bruto), t.arredondamento);
        liquidos << core::ArredondaImposto(2, d - proporcao(t.desconto, d, t.bruto) - retencao, t.arredondamento);
        brutos << d.rounded(2);
    }
    // Without a positive gross every proportion is zero: net and gross are each row's own amount
    // rounded, the taxes are zero and no remainder is placed.
    const bool todo = t.bruto > Currency();
    if (todo) {
        liquidos = PartesComResto(liquidos, valores, t.liquido());
        brutos = PartesComResto(brutos, valores, t.bruto);
    }
    QList<ParteSetor> partes;
    for (qsizetype i = 0; i < valores.size(); ++i) partes << ParteSetor{liquidos[i], brutos[i], {}};
    for (Currency ValoresRetencao::*imposto : kImpostos) {
        QList<Currency> porSetor;
        for (const Currency& d : valores) porSetor << proporcao(impostos.*imposto, d, t.bruto).rounded(2);
        // Each tax is closed on its own total, so the sectors' shares add up to the tax withheld
        // on the invoice.
        if (todo) porSetor = PartesComResto(porSetor, valores, impostos.*imposto);
        for (qsizetype i = 0; i < valores.size(); ++i) partes[i].retencoes.*imposto = porSetor[i];
    }
    return partes;
}

} // namespace lavrix::billing
