#pragma once
// Cached lookups that belong to subsystems not in the program yet. The data
// module registers them on those subsystems' behalf so screens find them
// today; each row names its owner, which moves it into its own registration
// function when it lands.
#include "core/datamodule/lookupdefinition.h"

#include <QList>
#include <QString>

namespace lavrix::core {

class TDatam_Ger;

struct PendingLookup {
    QString owner; // the folder of src/ the owning subsystem lands in
    LookupDefinition definition;
};

// The table, in the order the module opens the lookups.
const QList<PendingLookup>& pendingLookups();

// The owner under which a pending lookup is registered meanwhile, so the real
// owner registering the same name fails until its row here is removed.
QString pendingOwner(const QString& owner);

// Registers every row of the table with the data module.
void registerPendingLookups(TDatam_Ger& dm);

} // namespace lavrix::core
