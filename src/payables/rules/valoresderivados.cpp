/*
 * Computes the derived amounts of a record in two ways: calculaValoresDerivados from values in
 * memory, expressoesValoresDerivados as SQL text for a select list. The two share no code, so a
 * changed rule has to be changed in both, or their results will disagree.
 */
#include "payables/rules/valoresderivados.h"

#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

ValoresDerivados calculaValoresDerivados(const ValoresCPR& v)
{
    ValoresDerivados d;
    d.totRetido = v.irrf + v.csll + v.cofins + v.pis + v.iss + v.inss;
    d.valorFatura = v.valor + d.totRetido;
    d.descontoComercial = mulDiv(v.valorOr, v.desconto, Currency(100), Rounding::HalfAwayFromZero);
    const bool baixado = v.status == 4;
    // With status 4 and 100 released, 95 paid gives a financial discount of 5 and 103 paid gives
    // interest of 3; in other statuses both stay 0.
    if (baixado && v.valorPg < v.valor) d.descontoFinanceiro = v.valor - v.valorPg;
    d.descontoTotal = d.descontoFinanceiro + d.descontoComercial;
    // This one can go below 0: an open record of 100 with 120 paid gives -20 here and 0 in
    // valoratu.
    if (!baixado) d.valorAtualCalculado = v.valor - v.valorPg;
    if (baixado && v.valorPg > v.valor) d.valorJurosBaixa = v.valorPg - v.valor;
    const Currency aberto = v.valor - v.valorPg;
    d.valoratu = aberto > Currency() ? aberto : Currency();
    return d;
}

QStringList expressoesValoresDerivados(const QString& alias)
{
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    // A null column counts as 0; otherwise one null would make a whole sum null.
    auto c = [&](const char* coluna) { return s("COALESCE(%1%2, 0)").arg(p, QLatin1String(coluna)); };
    const QString retido = s("(%1 + %2 + %3 + %4 + %5 + %6)")
                               .arg(c("Irrf"), c("CSLL"), c("COFINS"), c("PIS"), c("ISS"), c("INSS"));
    const QString valor = c("Valor");
    const QString pago = c("Valor_pg");
    const QString status = c("Status");
    const QString comercial = s("(%1 * %2 / 100)").arg(c("Valor_Or"), c("Desconto"));
    const QString financeiro =
        s("(CASE WHEN %1 = 4 AND %2 < %3 THEN %3 - %2 ELSE 0 END)").arg(status, pago, valor);
    // The shared expressions are written out again in each entry, because a select list cannot
    // refer to its own aliases.
    return {
        retido + s(" AS Tot_Retido"),
        s("(%1 + %2) AS ValorFatura").arg(valor, retido),
        comercial + s(" AS DescontoComercial"),
        financeiro + s(" AS DescontoFinanceiro"),
        s("(%1 + %2) AS DescontoTotal").arg(financeiro, comercial),
        s("(CASE WHEN %1 = 4 THEN 0 ELSE %2 - %3 END) AS ValorAtualCalculado").arg(status, valor, pago),
        s("(CASE WHEN %1 = 4 AND %2 > %3 THEN %2 - %3 ELSE 0 END) AS ValorJurosBaixa").arg(status, pago, valor),
        s("(CASE WHEN %1 - %2 > 0 THEN %1 - %2 ELSE 0 END) AS Valoratu").arg(valor, pago),
    };
}

} // namespace lavrix::payables
