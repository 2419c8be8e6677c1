/*
 * Brings a database to the structure its scripts describe. upgrade() runs the pending sections of
 * the structure script in order, each in its own transaction together with its version number, and
 * applyObjects() then runs the whole objects script again in a single transaction. The order is
 * fixed: upgrade() may drop the views that only the objects script creates. Stored and script
 * versions are compared to tell which sections are pending.
 */
#include "platform/db/schema.h"

#include <QRegularExpression>

#include <algorithm>

namespace lavrix::db::schema {

// Takes the last section's version, so the script must list its sections in ascending order.
QString requiredVersion()
{
    const LoadedScript s = loadSections(structureScriptLines());
    return s.sections.isEmpty() ? QString() : s.sections.last().version;
}

// An empty answer stands for a new database, for which every section is still to be applied.
QString currentVersion(Database& db)
{
    if (!db.tableExists(QStringLiteral("Rirod_Default_"))) return {};
    return db.scalar(QStringLiteral("SELECT Dbversion FROM Rirod_Default_ LIMIT 1")).toString();
}

// An UPDATE changes nothing in an empty table, so the structure text must have made the table and
// its row before this runs.
void writeVersion(Database& db, const QString& version)
{
    db.exec(QStringLiteral("UPDATE Rirod_Default_ SET Dbversion = :v"), {{QStringLiteral("v"), version}});
}

bool isApplied(const QString& sectionVersion, const QString& current)
{
    return !current.isEmpty() && compareScriptVersions(sectionVersion, current) <= 0;
}

namespace {

// SQLite does not know ADD COLUMN IF NOT EXISTS, so there each such line is replaced by a lookup
// and a plain ADD COLUMN. "ALTER TABLE t ADD COLUMN IF NOT EXISTS c INTEGER;" is split into t, c
// and INTEGER. The match works on single lines, so the statement must stand on one line of its
// own.
void runPlainStructureText(Database& db, const QString& text)
{
    if (db.engine() != Engine::SQLite) {
        db.execBatch(text);
        return;
    }
    static const QRegularExpression addIfMissing(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+([A-Za-z_][A-Za-z0-9_]*)\\s+ADD\\s+COLUMN\\s+IF\\s+NOT\\s+EXISTS\\s+"
                       "([A-Za-z_][A-Za-z0-9_]*)\\s+(.+?);?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList pending;
    const auto flush = [&] {
        db.execBatch(pending.join(QLatin1Char('\n')));
        pending.clear();
    };
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = addIfMissing.match(line);
        if (!m.hasMatch()) {
            pending << line;
            continue;
        }
        // What came before may create the table or the column.
        flush();
        if (!db.columnExists(m.captured(1), m.captured(2)))
            db.execBatch(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(m.captured(1), m.captured(2), m.captured(3)));
    }
    flush();
}

} // namespace

// Lines between the --@when-column-missing marker and --@end-when run only if the named table or
// column is absent. Blocks do not nest: a second marker starts a new block, and a block without an
// end reaches the end of the text.
void runStructureText(Database& db, const QString& text)
{
    static const QRegularExpression whenMissing(
        QStringLiteral("^\\s*--@when-column-missing\\s+([A-Za-z_][A-Za-z0-9_]*)\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*$"));
    QStringList pending;
    bool skipping = false;
    bool inBlock = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = whenMissing.match(line);
        if (m.hasMatch()) {
            // What came before may make the table or the column.
            runPlainStructureText(db, pending.join(QLatin1Char('\n')));
            pending.clear();
            inBlock = true;
            // Decided when the marker is reached, after the earlier lines have run. A missing
            // table also lets the block run.
            skipping = db.tableExists(m.captured(1)) && db.columnExists(m.captured(1), m.captured(2));
            continue;
        }
        if (inBlock && line.trimmed() == QLatin1String("--@end-when")) {
            inBlock = false;
            skipping = false;
            continue;
        }
        if (!skipping) pending << line;
    }
    runPlainStructureText(db, pending.join(QLatin1Char('\n')));
}

// Structure and version are committed together, so a failed section is not recorded as applied and
// is tried again next time.
void applySection(Database& db, const ScriptSection& section)
{
    // A table rebuilt on SQLite (new table, copy, drop, rename) leaves the
    // views that name it dangling until the rename; SQLite's own check of
    // every view at ALTER TABLE refuses that, so the structure runs in the
    // legacy mode SQLite documents for rebuilds. The views are the objects
    // script's, written again after the structure.
    const bool sqlite = db.engine() == Engine::SQLite;
    if (sqlite) db.exec(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    try {
        Transaction t(db);
        runStructureText(db, db.dialect().expand(section.text));
        writeVersion(db, section.version);
        t.commit();
    } catch (...) {
        if (sqlite) db.exec(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
        throw;
    }
    if (sqlite) db.exec(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
}

// Takes the view names from the objects script itself, so a view added there is covered without a
// separate list.
void dropObjectViews(Database& db)
{
    static const QRegularExpression createView(
        QStringLiteral("CREATE\\s+(?:OR\\s+REPLACE\\s+)?VIEW\\s+([A-Za-z_][A-Za-z0-9_]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList views;
    for (const ScriptSection& s : loadSections(objectsScriptLines()).sections)
        for (auto it = createView.globalMatch(s.text); it.hasNext();) {
            const QString name = it.next().captured(1);
            if (!views.contains(name, Qt::CaseInsensitive)) views << name;
        }
    // Later views may read earlier ones: drop them last first.
    const QString tail = db.engine() == Engine::PostgreSQL ? QStringLiteral(" CASCADE") : QString();
    for (auto v = views.crbegin(); v != views.crend(); ++v)
        db.exec(QStringLiteral("DROP VIEW IF EXISTS %1%2").arg(*v, tail));
}

// Since each section commits by itself, a run that fails midway keeps the earlier sections and the
// next one continues after them. progress is called before each section, including those skipped.
void upgrade(Database& db, const std::function<void(const UpgradeStep&)>& progress)
{
    const QString current = currentVersion(db);
    const LoadedScript script = loadSections(structureScriptLines());
    // An existing database holds the objects' views over the tables the
    // pending sections may rebuild or retype; they come back with the objects.
    if (!current.isEmpty()) {
        const bool pending = std::any_of(script.sections.cbegin(), script.sections.cend(), [&](const ScriptSection& s) {
            return !s.version.isEmpty() && !isApplied(s.version, current);
        });
        if (pending) dropObjectViews(db);
    }
    for (const ScriptSection& s : script.sections) {
        const bool skip = isApplied(s.version, current);
        if (progress) progress({s.version, skip});
        // A section without a version is reported but not run, since there would be nothing to
        // record for it.
        if (skip || s.version.isEmpty()) continue;
        applySection(db, s);
    }
}

// An identifier cannot be a bound parameter, so the role is pasted into the script text and has to
// look like a plain name.
void checkRoleName(const QString& role)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(role).hasMatch())
        throw DbError(ErrorKind::Syntax, {}, QStringLiteral("Nome de papel inválido: %1").arg(role));
}

// Returns nothing when the section needs a role and none was given, and the caller leaves that
// section out. Tokens are expanded first, so a <<ROLE>> inside the other engine's block does not
// count.
std::optional<QString> objectSectionText(const Dialect& dialect, const ScriptSection& section, const QString& role)
{
    QString text = dialect.expand(section.text);
    if (text.contains(QLatin1String("<<ROLE>>"))) {
        if (role.isEmpty()) return std::nullopt;
        checkRoleName(role);
        text.replace(QLatin1String("<<ROLE>>"), role);
    }
    return text;
}

void applyObjects(Database& db, const QString& role)
{
    // Checked before the transaction starts, even if no section turns out to use the role.
    if (!role.isEmpty()) checkRoleName(role);
    const LoadedScript script = loadSections(objectsScriptLines());
    // One transaction for the whole script, so a failing section leaves the earlier objects as
    // they were.
    Transaction t(db);
    for (const ScriptSection& s : script.sections)
        if (const auto text = objectSectionText(db.dialect(), s, role)) db.execBatch(*text);
    t.commit();
}

void bringUpToDate(Database& db)
{
    upgrade(db);
    applyObjects(db);
}

} // namespace lavrix::db::schema
