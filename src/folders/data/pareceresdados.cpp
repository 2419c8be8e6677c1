#include "folders/data/pareceresdados.h"

#include "platform/text/texthelpers.h"

namespace lavrix::folders {

using ::lavrix::text::s;

void LigaEsferasParecer(db::Database& db, qlonglong parecer, const QList<qlonglong>& esferas)
{
    for (const qlonglong e : esferas)
        db.exec(s("INSERT INTO Rirod_ParecerEsferasAssoc (P_Id, E_Id) VALUES (:p, :e)"), {{s("p"), parecer}, {s("e"), e}});
}

void ApagaEsferasParecer(db::Database& db, qlonglong parecer)
{
    db.exec(s("DELETE FROM Rirod_ParecerEsferasAssoc WHERE P_Id = :p"), {{s("p"), parecer}});
}

} // namespace lavrix::folders
