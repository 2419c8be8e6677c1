#include "core/routines/unidades.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"

#include <QSet>

namespace lavrix::core {

QStringList FiltraUnidadesAtivas(db::Database& db)
{
    const db::SqlCondition regra = WherePerfilRegra(QStringLiteral("Codigo"), QStringLiteral("unidade"));
    QSet<QString> permitidas;
    db::Query q = db.query(QStringLiteral("SELECT Codigo FROM Rirod_Unidade WHERE inativo = 0") + regra.andClause(),
                           regra.params());
    q.exec();
    while (q.next()) permitidas.insert(q.text(QStringLiteral("Codigo")));
    QStringList out;
    const db::RecordSet* cache = datamGer().lookup(QStringLiteral("QryUnidade"));
    if (!cache || !cache->isActive()) {
        // Without the cached list (a tool, a test): the allowed units in code order.
        out = QStringList(permitidas.begin(), permitidas.end());
        out.sort();
        return out;
    }
    const int campo = cache->fieldByName(QStringLiteral("Codigo")).index();
    for (int r = 0; r < cache->recordCount(); ++r) {
        const QString codigo = cache->valueAt(r, campo).toString();
        if (permitidas.contains(codigo)) out << codigo;
    }
    return out;
}

QStringList FiltraUnidadesAtivas() { return FiltraUnidadesAtivas(database()); }

} // namespace lavrix::core
