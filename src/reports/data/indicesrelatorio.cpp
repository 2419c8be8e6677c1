/*
 * Corrects amounts by the ratio of an index's values on two days, reading each index's full series
 * once and searching it in memory. corrige hands over to the database source when a correction
 * service is installed; otherwise it asks valorDoDia for both days, which fills one cache per
 * index and one per index and day. The caches are not refreshed, so an instance keeps the values
 * it first read.
 */
#include "reports/data/indicesrelatorio.h"

#include "core/money/moneycommon.h"
#include "core/serviceregistry.h"
#include "core/services/correcaomonetaria.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "platform/money/exactamount.h"

#include <algorithm>

namespace lavrix::reports {

namespace {

QString simboloDoIndice(const QString& indice)
{
    // Drops one trailing "--" and the spaces around it: " ABC -- " becomes "ABC".
    QString t = indice.trimmed();
    if (t.endsWith(QLatin1String("--"))) t.chop(2);
    return t.trimmed();
}

// A wall-clock moment as one number (the rows and the limit are compared as
// the database compares them: date and time, no zone).
qint64 momentoDe(const QDateTime& d)
{
    return qint64(d.date().toJulianDay()) * 86400000 + d.time().msecsSinceStartOfDay();
}

} // namespace

FonteIndicesRelatorio::FonteIndicesRelatorio(db::Database db) : m_db(db), m_banco(db) {}

std::optional<Currency> FonteIndicesRelatorio::valorDoDia(const QString& simbolo, const QDate& dia)
{
    if (!dia.isValid()) return std::nullopt;
    const QString chave = db::fold(simbolo);
    const QString chaveDia = chave + QLatin1Char('|') + QString::number(dia.toJulianDay());
    const auto lido = m_doDia.constFind(chaveDia);
    // A day without a value is cached as nullopt too, so it is not searched again.
    if (lido != m_doDia.cend()) return *lido;
    auto it = m_valores.find(chave);
    if (it == m_valores.end()) {
        std::vector<ValorIndice> v;
        db::Query q = m_db.select(QStringLiteral("SELECT Data, Valor FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:i) "
                                                 "AND Data IS NOT NULL ORDER BY Data"),
                                  {{QStringLiteral("i"), simbolo}});
        while (q.next())
            v.push_back({momentoDe(q.dateTime(QStringLiteral("Data"))),
                         q.isNull(QStringLiteral("Valor")) ? std::nullopt : std::optional<Currency>(q.money(QStringLiteral("Valor")))});
        it = m_valores.insert(chave, std::move(v));
    }
    const std::vector<ValorIndice>& v = *it;
    // The last row before the next day begins (Data < the next day at 00:00).
    const qint64 limite = momentoDe(core::money::inicioDoDiaSeguinte(dia));
    // Needs the ORDER BY of the query. With rows on 1 and 10 May, day 9 takes the row of the 1st,
    // day 10 that of the 10th, and 30 April none.
    const auto depois =
        std::lower_bound(v.begin(), v.end(), limite, [](const ValorIndice& x, qint64 l) { return x.momento < l; });
    const std::optional<Currency> r = depois == v.begin() ? std::nullopt : std::prev(depois)->valor;
    m_doDia.insert(chaveDia, r);
    return r;
}

std::optional<Currency> FonteIndicesRelatorio::corrige(const QDate& de, const QDate& ate, const QString& indice, Currency valor)
{
    if (core::service<core::CorrecaoMonetaria>()) return m_banco.corrige(de, ate, indice, valor);
    const QString simbolo = simboloDoIndice(indice);
    const auto vo = valorDoDia(simbolo, de);
    const auto vf = valorDoDia(simbolo, ate);
    // A zero origin value cannot be divided by. Otherwise 100 with origin 2 and final 2.5 gives
    // 125.
    if (!vo || !vf || vo->isZero()) return std::nullopt;
    return mulDiv(valor, *vf, *vo);
}

} // namespace lavrix::reports
