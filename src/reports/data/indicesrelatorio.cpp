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
    QString t = indice.trimmed();
    if (t.endsWith(QLatin1String("--"))) t.chop(2);
    return t.trimmed();
}

} // namespace

FonteIndicesRelatorio::FonteIndicesRelatorio(db::Database db) : m_db(db), m_banco(db) {}

std::optional<Currency> FonteIndicesRelatorio::valorDoDia(const QString& simbolo, const QDate& dia)
{
    const QString chave = db::fold(simbolo);
    auto it = m_valores.find(chave);
    if (it == m_valores.end()) {
        std::vector<ValorIndice> v;
        db::Query q = m_db.select(QStringLiteral("SELECT Data, Valor FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:i) "
                                                 "AND Data IS NOT NULL ORDER BY Data"),
                                  {{QStringLiteral("i"), simbolo}});
        while (q.next())
            v.push_back({q.dateTime(QStringLiteral("Data")),
                         q.isNull(QStringLiteral("Valor")) ? std::nullopt : std::optional<Currency>(q.money(QStringLiteral("Valor")))});
        it = m_valores.insert(chave, std::move(v));
    }
    const std::vector<ValorIndice>& v = *it;
    const QDateTime limite = core::money::inicioDoDiaSeguinte(dia);
    const auto depois = std::lower_bound(v.begin(), v.end(), limite,
                                         [](const ValorIndice& x, const QDateTime& l) { return x.data < l; });
    if (depois == v.begin()) return std::nullopt;
    return std::prev(depois)->valor;
}

std::optional<Currency> FonteIndicesRelatorio::corrige(const QDate& de, const QDate& ate, const QString& indice, Currency valor)
{
    if (core::service<core::CorrecaoMonetaria>()) return m_banco.corrige(de, ate, indice, valor);
    const QString simbolo = simboloDoIndice(indice);
    const auto vo = valorDoDia(simbolo, de);
    const auto vf = valorDoDia(simbolo, ate);
    if (!vo || !vf || vo->isZero()) return std::nullopt;
    return mulDiv(valor, *vf, *vo);
}

} // namespace lavrix::reports
