/*
 * Reads the whole role table into a hash; a look-up must trim and lower-case its text likewise,
 * and of codes that fold alike the last read stays.
 */
#include "reports/data/papeisrelproc.h"

#include "platform/db/query.h"

namespace lavrix::reports {

QHash<QString, QPair<QString, QString>> LePapeisRelProc(db::Database& db)
{
    QHash<QString, QPair<QString, QString>> r;
    db::Query q = db.select(QStringLiteral("SELECT Codigo, oposto FROM Rirod_TipoDema"));
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("Codigo"));
        r.insert(codigo.trimmed().toLower(), {codigo, q.text(QStringLiteral("oposto"))});
    }
    return r;
}

} // namespace lavrix::reports
