#pragma once
// What a subsystem tells the main data module about a cached lookup it owns:
// the component name screens ask for, the query, the fields that need
// settings, the calculated fields and when the module opens it. A subsystem
// registers its lookups in its registration function
// (TDatam_Ger::registerLookup); datamGer().lookup(name) then finds them like
// the module's own.
#include "platform/dataset/recordset.h"

#include <QList>
#include <QString>
#include <functional>

namespace lavrix::core {

enum class LookupOpening {
    WithModule, // Abre opens it after the shared lookups, in registration order
    OnFirstUse, // the first lookup(name) after Abre opens it (large tables)
    ByCaller,   // declared only: the screens that use it open it
};

// A field that needs settings before the first open (size, label, type).
struct LookupField {
    QString name;
    db::ColumnType type = db::ColumnType::Unknown;
    int size = 0;
    QString displayLabel;
    bool visible = true;
};

struct LookupCalculatedField {
    QString name;
    db::ColumnType type = db::ColumnType::Text;
    db::CalcFunction compute;
};

struct LookupDefinition {
    QString name; // component name; lookup() compares it without regard to case
    QString sql;  // read-only query; named parameters are set by its users
    QList<LookupField> fields;
    QList<LookupCalculatedField> calculated;
    LookupOpening opening = LookupOpening::WithModule;
    // Closed and read again by every Abre (lists that change during the day).
    bool rereadOnOpen = false;
    // Events and parameters of the record set, set once when it is made.
    std::function<void(db::RecordSet&)> setup;
};

} // namespace lavrix::core
