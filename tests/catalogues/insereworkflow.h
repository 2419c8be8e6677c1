#pragma once
// Writes one contract workflow rule with the given columns; its ident.
#include "platform/db/database.h"

#include <QStringList>
#include <QVariantMap>

namespace lavrix::test {

inline int insereWorkflow(db::Database db, const QVariantMap& valores)
{
    QStringList nomes, marcas;
    db::Params p;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        nomes << it.key();
        marcas << ":" + it.key();
        p.insert(it.key(), it.value());
    }
    return db.scalar("INSERT INTO rirod_workflow (" + nomes.join(", ") + ") VALUES (" + marcas.join(", ") + ") RETURNING ident", p)
        .toInt();
}

} // namespace lavrix::test
