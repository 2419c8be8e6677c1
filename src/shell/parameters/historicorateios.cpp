#include "shell/parameters/historicorateios.h"

#include "core/money/faturamento.h"
#include "platform/db/query.h"

namespace lavrix::shell {

namespace {

// The four tables in the order their rows are deleted.
const char* const kTabelas[] = {"Rirod_ContaPR_Hist", "Rirod_ContPrBx_Hist", "Rirod_Rateio_CPR_Setor_Hist",
                                "Rirod_Rateio_CB_Setor_Hist"};

void apaga(db::Database& db, const QDateTime& data)
{
    for (const char* tabela : kTabelas)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE DataHist = :d").arg(QLatin1String(tabela)),
                {{QStringLiteral("d"), data}});
}

} // namespace

bool ExisteHistoricoCPR(db::Database& db, const QDateTime& data)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContaPR_Hist WHERE DataHist = :d"),
                     {{QStringLiteral("d"), data}})
               .toInt() > 0;
}

void GravaHistoricoRateios(db::Database& db, const QDateTime& data)
{
    db::Transaction t(db);
    apaga(db, data);
    core::GravaHistoricoCPR(data);
    t.commit();
}

void ExcluiHistoricoRateios(db::Database& db, const QDateTime& data)
{
    db::Transaction t(db);
    apaga(db, data);
    t.commit();
}

QList<QDateTime> DatasHistoricoRateios(db::Database& db)
{
    QList<QDateTime> datas;
    auto q = db.select(QStringLiteral("SELECT DISTINCT DataHist FROM Rirod_ContaPR_Hist ORDER BY DataHist"));
    while (q.next()) datas << q.value(0).toDateTime();
    return datas;
}

} // namespace lavrix::shell
