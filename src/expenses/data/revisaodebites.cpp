/*
 * Flags a list of expenses as revised and logs the fact in their history with one UPDATE, so both
 * changes stand or fall together.
 */
#include "expenses/data/revisaodebites.h"

#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

int MarcaDebitesRevisados(db::Database& db, const QList<int>& numeros, const QString& linhaHistorico)
{
    QVariantList v;
    for (int n : numeros) v << n;
    const db::SqlCondition c = db::SqlCondition::in(s("Numero"), v);
    db::Params p = c.params();
    p.insert(s("linha"), linhaHistorico);
    // The carriage return separates the new line from history already there; a NULL or empty Hist
    // takes the bare line.
    p.insert(s("linhaCr"), QString(QChar(u'\r') + linhaHistorico));
    return db.exec(s("UPDATE Rirod_Debite SET Revisado_DB = 1, "
                     "Hist = CASE WHEN Hist IS NULL OR Hist = '' THEN :linha ELSE Hist || :linhaCr END "
                     "WHERE Revisado_DB = 0 AND ") +
                       c.text(),
                   p);
}

} // namespace lavrix::expenses
