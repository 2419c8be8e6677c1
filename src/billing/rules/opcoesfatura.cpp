#include "billing/rules/opcoesfatura.h"

#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

const std::vector<RegraCaixaFatura>& regrasCaixasFatura()
{
    using C = CaixaFatura;
    static const std::vector<RegraCaixaFatura> regras = {
        {C::AgrupaConta, {C::AgrupaPasta, C::AgrupaVarios, C::OutroCliente}},
        {C::AgrupaPasta, {C::AgrupaConta, C::AgrupaVarios, C::OutroCliente}},
        {C::AgrupaVarios, {C::AgrupaConta, C::AgrupaPasta, C::OutroCliente}},
        {C::OutroCliente, {C::AgrupaConta, C::AgrupaPasta, C::AgrupaVarios}},
        {C::PorGrupo, {C::OutroCliente}},
    };
    return regras;
}

const RegraCaixaFatura& regraCaixaFatura(CaixaFatura caixa)
{
    for (const RegraCaixaFatura& r : regrasCaixasFatura())
        if (r.caixa == caixa) return r;
    return regrasCaixasFatura().front();
}

db::SqlCondition CondicaoMultiPastas(const QString& cliente, const QString& contrato, const QString& conta,
                                     const QString& setor, const QString& unidade)
{
    db::SqlCondition c = db::SqlCondition::equals(s("A.Cliente"), cliente) && db::SqlCondition::equals(s("A.Contrato"), contrato);
    if (!conta.isEmpty()) c &= db::SqlCondition::equals(s("A.PRConta"), conta);
    if (!setor.isEmpty()) c &= db::SqlCondition::equals(s("A.Setor"), setor);
    if (!unidade.isEmpty())
        c &= db::SqlCondition::startsWith(s("A.Unidade"), unidade) || db::SqlCondition(s("A.Unidade IS NULL"))
             || db::SqlCondition(s("A.Unidade = ''"));
    return c;
}

QString mascaraValorFicha(bool multiplasMoedas, const QString& moeda)
{
    const QString numero = QStringLiteral("#,##0.00");
    if (!multiplasMoedas) return numero;
    return QLatin1Char(' ') + moeda + QLatin1Char(' ') + numero;
}

} // namespace lavrix::billing
