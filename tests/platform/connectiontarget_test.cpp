/*
 * Checks how ConnectionTarget reads one line of text into engine, host, port and database, and how
 * it writes that text back. A table of cases drives parse(), with a base directory for relative
 * SQLite paths, and a second test covers toString().
 */
#include "platform/db/connectiontarget.h"

#include <gtest/gtest.h>

using lavrix::db::ConnectionTarget;
using lavrix::db::Engine;

TEST(ConnectionTarget, ParsesTheConnectionListForm)
{
    struct Case { const char* text; bool valid; Engine engine; const char* host; int port; const char* database; };
    // The sqlite prefix is taken in any of the letter cases tried, and a relative path is joined
    // to the base directory. Otherwise the form is host, optional port after a comma, colon,
    // database. A port left out reads as 0; a port that is no number, an empty host or database,
    // or no colon is invalid.
    const Case cases[] = {
        {"sqlite:/data/lavrix.db", true, Engine::SQLite, "", 0, "/data/lavrix.db"},
        {"SQLite:dados/lavrix.db", true, Engine::SQLite, "", 0, "/opt/lavrix/dados/lavrix.db"},
        {"dbserver:escritorio", true, Engine::PostgreSQL, "dbserver", 0, "escritorio"},
        {"dbserver,5433:escritorio", true, Engine::PostgreSQL, "dbserver", 5433, "escritorio"},
        {"/run/pg,5433:lavrix", true, Engine::PostgreSQL, "/run/pg", 5433, "lavrix"},
        {"dbserver,porta:x", false, Engine::PostgreSQL, "", 0, ""},
        {"dbserver:", false, Engine::PostgreSQL, "", 0, ""},
        {":banco", false, Engine::SQLite, "", 0, ""},
        {"semdoispontos", false, Engine::SQLite, "", 0, ""},
    };
    for (const auto& c : cases) {
        const auto t = ConnectionTarget::parse(QString::fromUtf8(c.text), QStringLiteral("/opt/lavrix"));
        ASSERT_EQ(t.isValid(), c.valid) << c.text;
        // The other fields of an invalid target are not compared, so their values in the table
        // have no effect.
        if (!c.valid) continue;
        EXPECT_EQ(t.engine, c.engine) << c.text;
        EXPECT_EQ(t.host, QString::fromUtf8(c.host)) << c.text;
        EXPECT_EQ(t.port, c.port) << c.text;
        EXPECT_EQ(t.database, QString::fromUtf8(c.database)) << c.text;
    }
}

TEST(ConnectionTarget, WritesBackTheSameForm)
{
    EXPECT_EQ(ConnectionTarget::parse(QStringLiteral("db1,5433:lavrix")).toString(), QStringLiteral("db1,5433:lavrix"));
    EXPECT_EQ(ConnectionTarget::sqlite(QStringLiteral("/x/y.db")).toString(), QStringLiteral("sqlite:/x/y.db"));
}
