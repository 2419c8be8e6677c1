#include "folders/objects/vinculosobjeto.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/exactamount.h"

#include <utility>
#include <vector>

namespace lavrix::folders {

Currency ParteVinculo(Currency valorOrigem, double percentual)
{
    return mulDiv(valorOrigem, Currency::fromDouble(percentual), Currency::fromRaw(100 * Currency::Scale));
}

Currency RecalculaVinculosObjeto(db::Database& db, qlonglong destino, double percentual)
{
    db::Transaction tr(db);
    std::vector<std::pair<qlonglong, Currency>> vinculos;
    {
        db::Query q = db.select(QStringLiteral("SELECT Cod, ValorOrigem FROM Rirod_VinculoObj WHERE Id_ObjetoMovDestino = :d "
                                               "ORDER BY Cod"),
                                {{QStringLiteral("d"), destino}});
        while (q.next()) vinculos.emplace_back(q.value(0).toLongLong(), q.money(1));
    }
    Currency soma;
    for (const auto& [cod, origem] : vinculos) {
        const Currency parte = ParteVinculo(origem, percentual);
        db.exec(QStringLiteral("UPDATE Rirod_VinculoObj SET ValorDestino = :v WHERE Cod = :c"),
                {{QStringLiteral("v"), parte.toVariant()}, {QStringLiteral("c"), cod}});
        soma += parte;
    }
    tr.commit();
    return soma > Currency() ? soma : Currency();
}

bool ObjetoEhOrigemVinculo(db::Database& db, qlonglong objeto)
{
    return AlgumObjetoEhOrigemVinculo(db, {objeto});
}

bool AlgumObjetoEhOrigemVinculo(db::Database& db, const QList<qlonglong>& objetos)
{
    if (objetos.isEmpty()) return false;
    QVariantList ids;
    for (qlonglong id : objetos) ids << id;
    const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("Id_ObjetoMovOrigem"), ids);
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_VinculoObj WHERE ") + c.text(), c.params()).toLongLong() > 0;
}

} // namespace lavrix::folders
