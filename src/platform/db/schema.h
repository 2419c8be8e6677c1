#pragma once
#include "platform/db/database.h"
#include "platform/db/scriptloader.h"

#include <functional>

namespace lavrix::db {

// The database structure the programs carry: the embedded structure script
// brings a database up to date section by section, and the program-objects
// script (views and database functions) is replayed over it.
namespace schema {

// The version of the structure script's last section: the version the main
// program requires.
QString requiredVersion();

// "Dbversion" of the settings row, or empty when the database has none yet.
QString currentVersion(Database& db);

// Writes "Dbversion" (bound, never pasted into the SQL).
void writeVersion(Database& db, const QString& version);

struct UpgradeStep {
    QString version;
    bool skipped; // at or below the version the database already had
};

// Runs every section above the database's version, in file order, each in
// its own transaction with the version written after it. Throws DbError
// from the failing section; the sections before it stay applied.
void upgrade(Database& db, const std::function<void(const UpgradeStep&)>& progress = {});

// Replays the program-objects script (every section, in order). The marker
// "<<ROLE>>" is replaced by the given role; sections that grant to a role
// are skipped when the role is empty.
void applyObjects(Database& db, const QString& role = {});

// Both of the above: what a new or older database needs to be usable.
void bringUpToDate(Database& db);

} // namespace schema
} // namespace lavrix::db
