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

void upgrade(Database& db, const std::function<void(const UpgradeStep&)>& progress)
{
    const QString current = currentVersion(db);
    const LoadedScript script = loadSections(structureScriptLines());
    for (const ScriptSection& s : script.sections) {
        const bool skip = !current.isEmpty() && compareScriptVersions(s.version, current) <= 0;
        if (progress) progress({s.version, skip});
        if (skip || s.version.isEmpty()) continue;
        Transaction t(db);
        db.execBatch(db.dialect().expand(s.text));
        writeVersion(db, s.version);
        t.commit();
    }
}

void applyObjects(Database& db, const QString& role)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!role.isEmpty() && !identifier.match(role).hasMatch())
        throw DbError(ErrorKind::Syntax, {}, QStringLiteral("Nome de papel inválido: %1").arg(role));
    const LoadedScript script = loadSections(objectsScriptLines());
    Transaction t(db);
    for (const ScriptSection& s : script.sections) {
        QString text = db.dialect().expand(s.text);
        if (text.contains(QLatin1String("<<ROLE>>"))) {
            if (role.isEmpty()) continue;
            text.replace(QLatin1String("<<ROLE>>"), role);
        }
        db.execBatch(text);
    }
    t.commit();
}

void bringUpToDate(Database& db)
{
    upgrade(db);
    applyObjects(db);
}

} // namespace lavrix::db::schema
