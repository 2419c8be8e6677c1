#include "shell/parameters/bloqueiostipolan.h"

#include "platform/db/query.h"

namespace lavrix::shell {

QString GravaBloqueiosTipoLan(db::Database& db, const QString& usuario, const QStringList& tipos)
{
    db::Transaction t(db);
    for (const QString& tipo : tipos) {
        const db::Params p{{QStringLiteral("t"), tipo}, {QStringLiteral("u"), usuario}};
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM RIROD_BLOQUEIOTIPOLAN WHERE TIPOLAN = :t AND USUARIO = :u"), p)
                .toInt() > 0)
            return tipo; // the transaction rolls back what was inserted before
        db.exec(QStringLiteral("INSERT INTO RIROD_BLOQUEIOTIPOLAN (TIPOLAN, USUARIO) VALUES (:t, :u)"), p);
    }
    t.commit();
    return {};
}

void ExcluiBloqueioTipoLan(db::Database& db, const QString& usuario, const QString& tipo)
{
    db.exec(QStringLiteral("DELETE FROM RIROD_BLOQUEIOTIPOLAN WHERE TIPOLAN = :t AND USUARIO = :u"),
            {{QStringLiteral("t"), tipo}, {QStringLiteral("u"), usuario}});
}

} // namespace lavrix::shell
