#include "platform/db/schema.h"

#include <QRegularExpression>

namespace lavrix::db::schema {

QString requiredVersion()
{
    const LoadedScript s = loadSections(structureScriptLines());
    return s.sections.isEmpty() ? QString() : s.sections.last().version;
}

QString currentVersion(Database& db)
{
    if (!db.tableExists(QStringLiteral("Rirod_Default_"))) return {};
    return db.scalar(QStringLiteral("SELECT Dbversion FROM Rirod_Default_ LIMIT 1")).toString();
}

void writeVersion(Database& db, const QString& version)
{
    db.exec(QStringLiteral("UPDATE Rirod_Default_ SET Dbversion = :v"), {{QStringLiteral("v"), version}});
}

bool isApplied(const QString& sectionVersion, const QString& current)
{
    return !current.isEmpty() && compareScriptVersions(sectionVersion, current) <= 0;
}

void runStructureText(Database& db, const QString& text)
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

void applySection(Database& db, const ScriptSection& section)
{
    Transaction t(db);
    runStructureText(db, db.dialect().expand(section.text));
    writeVersion(db, section.version);
    t.commit();
}

void upgrade(Database& db, const std::function<void(const UpgradeStep&)>& progress)
{
    const QString current = currentVersion(db);
    const LoadedScript script = loadSections(structureScriptLines());
    for (const ScriptSection& s : script.sections) {
        const bool skip = isApplied(s.version, current);
        if (progress) progress({s.version, skip});
        if (skip || s.version.isEmpty()) continue;
        applySection(db, s);
    }
}

void checkRoleName(const QString& role)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(role).hasMatch())
        throw DbError(ErrorKind::Syntax, {}, QStringLiteral("Nome de papel inválido: %1").arg(role));
}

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
    if (!role.isEmpty()) checkRoleName(role);
    const LoadedScript script = loadSections(objectsScriptLines());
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
