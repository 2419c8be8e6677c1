/*
 * Brings a payment back to its record's currency with the rate stored on it, undoing the
 * conversion made when it was paid.
 */
#include "payables/rules/conversaobaixa.h"

#include "core/money/valormoeda.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QString moedaNormalizada(const QString& moeda)
{
    const QString m = moeda.trimmed();
    return m.isEmpty() ? s("R$") : m;
}

Currency converteBaixa(db::Database& db, const BaixaEmMoeda& baixa, const QString& moedaCPR)
{
    const QString origem = moedaNormalizada(baixa.moeda);
    const QString destino = moedaNormalizada(moedaCPR);
    if (origem.compare(destino, Qt::CaseInsensitive) == 0) return baixa.valor;
    // The stored rate belongs to the side that is not in reais. A payment of 500.00 in R$ at 5.00
    // on a US$ record sets cambioDestino and gives 100.00.
    const bool registroEmReais = destino == s("R$");
    const Currency cambioOrigem = registroEmReais ? baixa.valorCambio : Currency();
    const Currency cambioDestino = registroEmReais ? Currency() : baixa.valorCambio;
    return core::dbfunctions::ConverteValorMoeda(db, origem, destino, baixa.valor, baixa.dataCambio.date(),
                                                 cambioOrigem, cambioDestino)
        .value_or(Currency());
}

} // namespace lavrix::payables
