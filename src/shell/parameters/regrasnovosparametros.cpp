#include "shell/parameters/regrasnovosparametros.h"

#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

namespace lavrix::shell {

namespace {

struct IndiceRateio {
    const char* tabela;
    const char* indice;
};

// The payables' and the settlements' sector apportionments.
const IndiceRateio kIndices[] = {
    {"Rirod_Rateio_Cpr_Setor", "Rateio_Cpr_PrImario"},
    {"Rirod_Rateio_CB_Setor", "Rateio_CB_PrImario"},
};

// How many pairs the refusal lists at most.
constexpr int kMaxListados = 20;

} // namespace

const QList<CorProcessoEstrategico>& coresProcessoEstrategico()
{
    static const QList<CorProcessoEstrategico> cores = {
        {"shpRoxo", "#800080", QColor(0x80, 0x00, 0x80)},
        {"shpOliva", "#808000", QColor(0x80, 0x80, 0x00)},
        {"shpAzulPetroleo", "#008080", QColor(0x00, 0x80, 0x80)},
        {"shpVerde", "#008000", QColor(0x00, 0x80, 0x00)},
        // Blue-green-red after "$", as the highlighting screens compare it.
        {"shpCinzaVerde", "$7C9C83", QColor(0x83, 0x9C, 0x7C)},
    };
    return cores;
}

QStringList ParesRateioDuplicados(db::Database& db)
{
    QStringList pares;
    for (const IndiceRateio& i : kIndices) {
        const QString tabela = QLatin1String(i.tabela);
        if (!db.tableExists(tabela)) continue;
        // The table name comes from the fixed list above.
        db::Query q = db.select(QStringLiteral("SELECT Setor, Rateio_Or, COUNT(*) AS n FROM %1 WHERE Setor IS NOT NULL "
                                              "GROUP BY Setor, Rateio_Or HAVING COUNT(*) > 1 ORDER BY Setor, Rateio_Or")
                                   .arg(tabela));
        while (q.next())
            pares << QStringLiteral("%1: setor %2, origem %3 (%4 linhas)")
                         .arg(tabela, q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    }
    return pares;
}

void AplicaIndicesRateio(db::Database& db, const QString& antes, const QString& depois)
{
    const bool liga = antes == QLatin1String("F") && depois == QLatin1String("V");
    const bool desliga = antes == QLatin1String("V") && depois == QLatin1String("F");
    if (liga) {
        db.exec(QStringLiteral("DROP INDEX IF EXISTS Rateio_Cpr_Primario"));
        db.exec(QStringLiteral("DROP INDEX IF EXISTS Rateio_Cb_Primario"));
        return;
    }
    if (!desliga) return;
    const QStringList pares = ParesRateioDuplicados(db);
    if (!pares.isEmpty()) {
        QStringList listados = pares.mid(0, kMaxListados);
        if (pares.size() > kMaxListados) listados << QStringLiteral("... e mais %1.").arg(pares.size() - kMaxListados);
        ui::warning(QStringLiteral("Não é possível desligar UsaRateioUCusteio: há rateios com o mesmo setor mais de "
                                   "uma vez para a mesma origem, e o índice único os recusaria.\rCorrija estes rateios "
                                   "antes de gravar o parâmetro:\r") +
                    listados.join(QLatin1Char('\r')));
        throw ui::Abort();
    }
    for (const IndiceRateio& i : kIndices) {
        if (!db.tableExists(QLatin1String(i.tabela))) continue;
        db.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (Setor, Rateio_Or)")
                    .arg(QLatin1String(i.indice), QLatin1String(i.tabela)));
    }
}

} // namespace lavrix::shell
