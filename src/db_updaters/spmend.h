#pragma once
// Spmend: replays the program-objects script (views, the PostgreSQL twins of
// the SQL functions, grants to a role) over a database whose structure is
// at least the version this build carries. Built a second time with a
// one-section script as the one-off data-fix tool.
#include "db_updaters/scriptupdater.h"

namespace lavrix::db_updaters {

class Spmend : public ScriptUpdater {
public:
    enum class Build { Procedures, DataFix };

    // The program-objects script and the structure version this build
    // carries, or a test's own.
    explicit Spmend(Build build = Build::Procedures, QStringList scriptLines = {}, QString minimumVersion = {});

    // The one-section script of the data-fix build.
    static QStringList dataFixScriptLines();

    Build build() const { return m_build; }
    // The role the grants go to (edtRole, "public" by default).
    void setRole(const QString& role) { m_role = role.trimmed(); }
    const QString& role() const { return m_role; }

    // BtOkClick: connect, the backup question, the version checks, the
    // section table loaded, then the offer to run. False when it stopped.
    bool ok(const QString& server, const QString& database);
    // BitBtn1Click: grants on every object to the role typed.
    void grants(const QString& server, const QString& database);
    // BTcancelClick.
    void cancelar();

    const QString& currentVersion() const { return m_current; }
    const QString& minimumVersion() const { return m_minimum; }

protected:
    QString auditVersion(const QList<SectionRow>& rows) const override;
    bool writesAudit() const override { return m_build == Build::Procedures; }
    bool remembersLogin() const override { return m_build == Build::Procedures; }
    void runSection(const QString& version, const QString& text) override;
    bool sectionFailed(const QString& version, const db::DbError& e) override;
    void sectionDone(const QString& version) override;

private:
    bool roleIsValid() const;

    Build m_build;
    QString m_minimum;
    QString m_role = QStringLiteral("public");
    QString m_current;
};

} // namespace lavrix::db_updaters
