#include "folders/data/complementopastadados.h"

#include "folders/parties/regraspastas.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

using ::lavrix::text::s;

QStringList RitosDoSetor(db::Database& db, const QString& setor)
{
    QStringList codigos;
    db::Query q = db.query(s("SELECT DISTINCT R.Codigo FROM Rirod_Rito R "
                             "JOIN Rirod_Rito_Setor RS ON RS.RT_id = R.R_Id "
                             "JOIN Rirod_Setor S ON S.Id = RS.ST_id WHERE S.Codigo = :setor"),
                           {{s("setor"), setor}});
    q.exec();
    while (q.next()) codigos << q.text(s("Codigo"));
    return codigos;
}

QStringList TiposProcessoDoSetor(db::Database& db, const QString& setor)
{
    QStringList codigos;
    db::Query q = db.query(SqlTiposProcessoDoSetor(), {{s("setor"), setor}});
    q.exec();
    while (q.next()) codigos << q.text(s("Codigo"));
    return codigos;
}

bool SetorCustoInativoPermitido(db::Database& db)
{
    return text::texto(db.scalar(s("SELECT SetorCustoInativo FROM Rirod_Default_"))).trimmed() == QLatin1String("1");
}

} // namespace lavrix::folders
