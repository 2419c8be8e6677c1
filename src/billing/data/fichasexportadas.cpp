/*
 * Charges a list of time sheets to one batch with a single UPDATE on the connection it is given.
 */
#include "billing/data/fichasexportadas.h"

#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

int MarcaFichasExportadas(db::Database& db, const QList<int>& numeros, const QString& lote, const QDateTime& agora,
                          const QString& usuario)
{
    // With no numbers there is nothing to list in the IN condition, so no SQL is built or run.
    if (numeros.isEmpty()) return 0;
    QVariantList v;
    for (int n : numeros) v << n;
    const db::SqlCondition lista = db::SqlCondition::in(s("Numero"), v);
    db::Params p = lista.params();
    p.insert(s("lote"), lote);
    p.insert(s("linha"), s("\rFicha exportada em ") + agora.toString(s("dd/MM/yyyy HH:mm:ss")) + s(" por ") + usuario);
    // NULL || text is NULL in SQL, so without COALESCE a sheet with no history would lose its
    // first line.
    return db.exec(s("UPDATE Rirod_FichaT SET Status = 1, Fatura = :lote, Hist = COALESCE(Hist, '') || :linha WHERE ") +
                       lista.text(),
                   p);
}

} // namespace lavrix::billing
