#include "core/datamodule/pendinglookups.h"

#include "core/datamodule/tdatam_ger.h"

namespace lavrix::core {

const QList<PendingLookup>& pendingLookups()
{
    // Every subsystem registers its own lookups now; a subsystem still to
    // land would keep its rows here under its owner's name.
    static const QList<PendingLookup> table;
    return table;
}

QString pendingOwner(const QString& owner) { return QStringLiteral("core, until %1 lands").arg(owner); }

void registerPendingLookups(TDatam_Ger& dm)
{
    for (const PendingLookup& p : pendingLookups()) dm.registerLookup(pendingOwner(p.owner), p.definition);
}

} // namespace lavrix::core
