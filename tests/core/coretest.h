#pragma once
// Fixture of the core tests: the program's connection is the test's
// database, the session is empty and the data module closed.
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <QStringList>

namespace lavrix::test {

class CoreDbTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::setDatabase(db());
        core::session().clear();
        resetModule();
        core::setAuditLogSink([this](const QString& line) { logLines << line; });
    }
    void TearDown() override
    {
        resetModule();
        core::setAuditLogSink({});
        core::session().clear();
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }
    static void resetModule()
    {
        core::TDatam_Ger& dm = core::datamGer();
        dm.Fecha();
        for (const QString& n : dm.lookupNames()) dm.lookup(n)->close();
        dm.parametros() = core::ParameterCache();
        dm.qryParametros().close();
        dm.setInstalacao({});
    }
    void login(const QString& user, const QString& access)
    {
        core::session().userCode = user;
        core::session().access = access;
    }
    void setSetting(const QString& column, const QVariant& value)
    {
        db().exec("UPDATE Rirod_Default_ SET " + column + " = :v", {{"v", value}});
    }

    ScriptedPrompts prompts;
    QStringList logLines;
};

} // namespace lavrix::test
