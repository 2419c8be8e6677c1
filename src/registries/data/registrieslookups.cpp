#include "registries/data/registrieslookups.h"

#include "core/datamodule/tdatam_ger.h"

namespace lavrix::registries {

namespace {

core::LookupDefinition lookup(const char* name, const QString& sql)
{
    core::LookupDefinition d;
    d.name = QString::fromLatin1(name);
    d.sql = sql;
    return d;
}

// Opinion themes of one subject kind (2 groups, 3 objects, 4 themes, 5
// specific theses) with their place in the theme tree.
QString temasSql(int tipo)
{
    return QStringLiteral("SELECT A.PTA_Id, A.PTA_IdPai, A.PTA_IdFilho, T.PT_Id, T.Nome, T.Ativo "
                          "FROM Rirod_ParecerTemas T LEFT JOIN Rirod_ParecerTemasAssoc A ON A.PTA_IdFilho = T.PT_Id "
                          "WHERE T.TipoAssunto = %1 ORDER BY T.Nome")
        .arg(tipo);
}

} // namespace

void registerRegistriesLookups(core::TDatam_Ger& dm)
{
    const QString owner = QStringLiteral("registries");
    dm.registerLookup(owner, lookup("qryLegislacao", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Legislacao")));
    dm.registerLookup(owner, lookup("qryPalavrasChaves", QStringLiteral("SELECT * FROM Rirod_PalavraChave")));
    dm.registerLookup(owner, lookup("qryParecerRamo", QStringLiteral("SELECT PT_Id, Nome, TipoAssunto, Ativo FROM "
                                                                     "Rirod_ParecerTemas WHERE TipoAssunto = 1 "
                                                                     "ORDER BY Nome")));
    dm.registerLookup(owner, lookup("qryParecerGrupo", temasSql(2)));
    dm.registerLookup(owner, lookup("qryParecerObjeto", temasSql(3)));
    dm.registerLookup(owner, lookup("qryParecerTema", temasSql(4)));
    dm.registerLookup(owner, lookup("qryTeseEspecifica", temasSql(5)));
    dm.registerLookup(owner, lookup("QryTipoDema", QStringLiteral("SELECT * FROM Rirod_TipoDema")));
}

} // namespace lavrix::registries
