#pragma once
// Fixtures of the updater tests: a database of either engine (with the
// whole structure or empty), the connection fields that reach it, the test
// server's login as the administrator's, and scripted prompts.
#include "db_updaters/scriptupdater.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "platform/db/query.h"
#include "platform/db/scriptloader.h"

namespace lavrix::test {

template <bool Schema>
class UpdaterFixture : public DbTest {
protected:
    bool withSchema() const override { return Schema; }

    QString server() const { return testDatabase().target().server(); }
    QString base() const { return testDatabase().target().database; }
    static db_updaters::CredentialsProvider administrator()
    {
        return [](const QString&) {
            return std::optional<db_updaters::Credentials>({TestDatabase::user(), TestDatabase::password()});
        };
    }
    template <class U>
    U& prepared(U& u)
    {
        u.setCredentialsProvider(administrator());
        return u;
    }
    QString version() { return db().scalar(QStringLiteral("SELECT Dbversion FROM Rirod_Default_")).toString(); }
    // Operacao and par1 of the audit rows of a program, in order.
    QStringList auditRows(const QString& program)
    {
        QStringList out;
        db::Query q = db().query(QStringLiteral("SELECT Operacao, par1 FROM Rirod_AUDIT WHERE Arquivo = :a ORDER BY id_audit"),
                                 {{QStringLiteral("a"), program}});
        q.exec();
        while (q.next()) out << q.text(QStringLiteral("Operacao")) + QLatin1Char('|') + q.text(QStringLiteral("par1"));
        return out;
    }

    ScriptedPrompts prompts;
};

// The structure script with sections of a test appended.
inline QStringList structurePlus(const QStringList& extra) { return db::structureScriptLines() + extra; }

} // namespace lavrix::test
