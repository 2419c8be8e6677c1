#pragma once
// Puts the program-wide login state back as a test found it.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/session.h"
#include "shell/login/connectionchoice.h"
#include "support/dbtest.h"

namespace lavrix::test {

inline void resetLoginState()
{
    core::datamGer().Fecha();
    core::database().close();
    core::setDatabase({});
    core::session().clear();
    core::InstallationSettings::setFileName({});
    shell::connectionChoice() = shell::ConnectionChoice();
}

// Application-login mode on a test database: the chosen entry carries the
// shared credentials.
inline void chooseApplicationLogin(const TestDatabase& database)
{
    shell::ConnectionChoice& c = shell::connectionChoice();
    c.target = database.target().toString();
    c.user = database.target().engine == db::Engine::PostgreSQL ? TestDatabase::user() : QStringLiteral("lavrix");
    c.password = TestDatabase::password();
}

} // namespace lavrix::test
