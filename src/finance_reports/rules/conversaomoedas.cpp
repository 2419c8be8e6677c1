/*
 * Converts an amount by multiplying it by the source currency's rate and dividing it by the
 * destination's. Rates come from the caller or from a cache in the converter, filled from the
 * database on first use, so a rate changed during a run is not picked up. The payments of a record
 * go through the same conversion one by one and are summed.
 */
#include "finance_reports/rules/conversaomoedas.h"

#include "core/money/valormoeda.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "platform/money/exactamount.h"

namespace lavrix::finance_reports {

QString moedaFin(const QString& moeda)
{
    const QString m = moeda.trimmed();
    return m.isEmpty() ? QStringLiteral("R$") : m;
}

bool mesmaMoeda(const QString& a, const QString& b)
{
    return moedaFin(a).compare(moedaFin(b), Qt::CaseInsensitive) == 0;
}

Currency ConversorMoedas::taxa(const QString& moeda, const QDate& data)
{
    const QString m = moedaFin(moeda);
    if (mesmaMoeda(m, QStringLiteral("R$"))) return Currency(1);
    // The key is in upper case to agree with mesmaMoeda, which ignores case.
    const QPair<QString, qint64> chave(m.toUpper(), data.toJulianDay());
    auto it = m_taxas.constFind(chave);
    if (it != m_taxas.constEnd()) return *it;
    Currency t = core::dbfunctions::DescobreValorMoeda(m_db, data, m).value_or(Currency());
    // Replaced before it is cached, so a looked-up rate can never be a zero divisor in converte.
    if (t.isZero()) t = Currency(1);
    m_taxas.insert(chave, t);
    return t;
}

Currency ConversorMoedas::converte(const QString& origem, const QString& destino, Currency valor, const QDate& data,
                                   Currency taxaOrigem, Currency taxaDestino, int modo)
{
    if (mesmaMoeda(origem, destino)) return valor;
    const Currency o = (modo == 1 && !taxaOrigem.isZero()) ? taxaOrigem : taxa(origem, data);
    const Currency d = (modo == 1 && !taxaDestino.isZero()) ? taxaDestino : taxa(destino, data);
    // An amount of 100 at source rate 5 and destination rate 4 gives 100 x 5 / 4 = 125.
    return mulDiv(valor, o, d);
}

Currency ConversorMoedas::RetornaBaixaConvertidaMoeda(const QString& destino, int cprIdent, bool comDesconto)
{
    const QString moedaRegistro = moedaFin(LeMoedaRegistro(m_db, cprIdent));
    const bool registroEmReais = mesmaMoeda(moedaRegistro, QStringLiteral("R$"));
    Currency total;
    for (const BaixaDoRegistro& b : LeBaixasDoRegistro(m_db, cprIdent)) {
        const Currency valor = comDesconto ? b.valor + b.desconto : b.valor;
        // The stored rate is that of the record's currency, or of the
        // payment's when the record is in reais.
        const QString cotada = registroEmReais ? moedaFin(b.moeda) : moedaRegistro;
        // A zero rate tells converte to look it up. For a record in US$ paid with R$ 500 at 5,
        // converted into US$, the source rate is looked up as 1 and the destination rate is 5,
        // giving 100.
        const Currency taxaOrigem = mesmaMoeda(b.moeda, cotada) ? b.valorCambio : Currency();
        const Currency taxaDestino = mesmaMoeda(destino, cotada) ? b.valorCambio : Currency();
        total += converte(b.moeda, destino, valor, b.dataCambio.date(), taxaOrigem, taxaDestino, 1);
    }
    return total;
}

} // namespace lavrix::finance_reports
