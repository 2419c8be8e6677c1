#pragma once
#include "platform/db/database.h"
#include "platform/db/scriptloader.h"

#include <functional>
#include <optional>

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

// Whether a section of the given version counts as applied to a database
// at `current`: at or below it, compared as text. Nothing is applied to a
// database without a version.
bool isApplied(const QString& sectionVersion, const QString& current);

// Runs a structure text already expanded for the engine. A line of the form
// "ALTER TABLE t ADD COLUMN IF NOT EXISTS c <type>;" adds the column only
// when the table lacks it, on both engines (PostgreSQL knows the form;
// SQLite does not, so there the line runs only when the column is missing),
// so a section can complete a table that an earlier section may have made
// smaller. The lines between "--@when-column-missing t c" and
// "--@end-when" run only while table t has no column c: a rebuild or a
// rename that already happened is not done again when the section runs a
// second time.
void runStructureText(Database& db, const QString& text);

// Runs one structure section (tokens expanded for the engine) and writes its
// version, in one transaction (a savepoint inside the caller's). Throws
// DbError; nothing of the section stays when it fails.
void applySection(Database& db, const ScriptSection& section);

struct UpgradeStep {
    QString version;
    bool skipped; // at or below the version the database already had
};

// Runs every section above the database's version, in file order, each in
// its own transaction with the version written after it. Throws DbError
// from the failing section; the sections before it stay applied.
void upgrade(Database& db, const std::function<void(const UpgradeStep&)>& progress = {});

// Throws DbError (Syntax) unless the role is a plain identifier.
void checkRoleName(const QString& role);

// The text of one program-objects section for the engine, with "<<ROLE>>"
// replaced by the role; nullopt for a section that grants to a role when
// no role is given.
std::optional<QString> objectSectionText(const Dialect& dialect, const ScriptSection& section, const QString& role);

// Replays the program-objects script (every section, in order). The marker
// "<<ROLE>>" is replaced by the given role; sections that grant to a role
// are skipped when the role is empty.
void applyObjects(Database& db, const QString& role = {});

// Drops every view the program-objects script creates (they are written
// again by applyObjects), so the structure can rebuild, drop or retype the
// tables under them.
void dropObjectViews(Database& db);

// Both of the above: what a new or older database needs to be usable.
void bringUpToDate(Database& db);

} // namespace schema
} // namespace lavrix::db
