#include "core/datamodule/pendinglookups.h"

#include "core/datamodule/tdatam_ger.h"

namespace lavrix::core {

namespace {

LookupDefinition definition(const char* name, const QString& sql)
{
    LookupDefinition d;
    d.name = QString::fromLatin1(name);
    d.sql = sql;
    return d;
}

// Opinion themes by subject kind (2 groups, 3 objects, 4 themes, 5 specific
// theses), with their place in the theme tree.
QString parecerSql(int tipo)
{
    return QStringLiteral("SELECT A.PTA_Id, A.PTA_IdPai, A.PTA_IdFilho, T.PT_Id, T.Nome, T.Ativo "
                          "FROM Rirod_ParecerTemas T LEFT JOIN Rirod_ParecerTemasAssoc A ON A.PTA_IdFilho = T.PT_Id "
                          "WHERE T.TipoAssunto = %1 ORDER BY T.Nome")
        .arg(tipo);
}

} // namespace

const QList<PendingLookup>& pendingLookups()
{
    // registries: clients, suppliers, lawyers and the small registries.
    // simplified_folders: simplified folder screens, opposing parties, quick entry.
    // monitoring: the court-monitoring robot integration.
    static const QList<PendingLookup> table = [] {
        const QString registries = QStringLiteral("registries");
        const QString folders = QStringLiteral("simplified_folders");
        const QString monitoring = QStringLiteral("monitoring");
        LookupDefinition adv = definition("qryAdvOutraParte", QStringLiteral("SELECT * FROM Rirod_Tipo_OutraParte"));
        adv.opening = LookupOpening::ByCaller; // reopened by RefreshAdvOutraParte
        return QList<PendingLookup>{
            {registries, definition("qryLegislacao", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Legislacao"))},
            {registries, definition("qryPalavrasChaves", QStringLiteral("SELECT * FROM Rirod_PalavraChave"))},
            {registries, definition("qryParecerRamo", QStringLiteral("SELECT PT_Id, Nome, TipoAssunto, Ativo FROM "
                                                                     "Rirod_ParecerTemas WHERE TipoAssunto = 1 "
                                                                     "ORDER BY Nome"))},
            {registries, definition("qryParecerGrupo", parecerSql(2))},
            {registries, definition("qryParecerObjeto", parecerSql(3))},
            {registries, definition("qryParecerTema", parecerSql(4))},
            {registries, definition("qryTeseEspecifica", parecerSql(5))},
            {registries, definition("QryTipoDema", QStringLiteral("SELECT * FROM Rirod_TipoDema"))},
            {folders, definition("qryTipoOutraParte", QStringLiteral("SELECT Tipo, Descricao FROM Rirod_Tipo_OutraParte"))},
            {folders, adv},
            {monitoring, definition("qryRegraVigilo", QStringLiteral("SELECT Codigo, nome_regra, dias_regra, "
                                                                     "hora_primeiro, hora_segunda, usuario, "
                                                                     "data_criacao FROM Rirod_PluvoConfigRegra "
                                                                     "ORDER BY Codigo"))},
        };
    }();
    return table;
}

QString pendingOwner(const QString& owner) { return QStringLiteral("core, until %1 lands").arg(owner); }

void registerPendingLookups(TDatam_Ger& dm)
{
    for (const PendingLookup& p : pendingLookups()) dm.registerLookup(pendingOwner(p.owner), p.definition);
}

} // namespace lavrix::core
