#include "core/datamodule/pendinglookups.h"

#include "core/datamodule/tdatam_ger.h"

namespace lavrix::core {

const QList<PendingLookup>& pendingLookups()
{
    static const QList<PendingLookup> table = [] {
        // monitoring: the court-monitoring robot integration (its schedule rules).
        LookupDefinition regras;
        regras.name = QStringLiteral("qryRegraVigilo");
        regras.sql = QStringLiteral("SELECT Codigo, nome_regra, dias_regra, hora_primeiro, hora_segunda, usuario, "
                                    "data_criacao FROM Rirod_PluvoConfigRegra ORDER BY Codigo");
        return QList<PendingLookup>{{QStringLiteral("monitoring"), regras}};
    }();
    return table;
}

QString pendingOwner(const QString& owner) { return QStringLiteral("core, until %1 lands").arg(owner); }

void registerPendingLookups(TDatam_Ger& dm)
{
    for (const PendingLookup& p : pendingLookups()) dm.registerLookup(pendingOwner(p.owner), p.definition);
}

} // namespace lavrix::core
