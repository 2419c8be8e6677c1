#pragma once
// Database fixtures: every database test runs once per engine from one
// source. Each test gets a fresh database: SQLite a temporary file copied
// from a prepared template, PostgreSQL a new database created from a
// template database on the test server that ./test.sh starts.
#include "platform/db/database.h"
#include "platform/db/scriptloader.h"

#include <gtest/gtest.h>
#include <QString>
#include <memory>

namespace lavrix::test {

using db::Engine;

// A database made for one test; dropped (or deleted) when destroyed.
class TestDatabase {
public:
    // withSchema: brought to the last version of the structure script and
    // with the program objects applied; otherwise empty.
    TestDatabase(Engine engine, bool withSchema = true);
    // Holding the structure as it stood before `version`: every section of
    // the structure script that sorts below it, and no program objects. The
    // template of each such version is built once per script and shared by
    // every test process of the run, as the whole structure's is.
    TestDatabase(Engine engine, const QString& structureBelow);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const db::ConnectionTarget& target() const { return m_target; }
    // The test server's administrative login (PostgreSQL) or empty (SQLite).
    static QString user();
    static QString password();
    // A new connection to this database.
    db::Database connect() const;
    // True when the PostgreSQL test server is configured (LAVRIX_TEST_PGHOST).
    static bool postgresConfigured();

private:
    // Which template the database copies: the whole structure (below is
    // "*"), none (empty) or the structure before a version.
    void make(Engine engine, const QString& below);

    db::ConnectionTarget m_target;
    QString m_tempDir;
};

// The structure sections at or above `version`, in script order: what an
// upgrade test runs over a database started at structureBelow() once it
// has put its rows into the earlier tables.
QList<db::ScriptSection> sectionsFrom(const QString& version);

// Base of parameterised database tests:
//   class MyTest : public lavrix::test::DbTest {};
//   TEST_P(MyTest, Something) { db().exec(...); }
//   LAVRIX_INSTANTIATE_DB_TEST(MyTest);
class DbTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    // Whether the test's database gets the structure (default) or stays empty.
    virtual bool withSchema() const { return true; }
    // When not empty, the test's database starts at the structure as it
    // stood before this version (see TestDatabase), whatever withSchema says:
    // an upgrade test puts its rows into the earlier tables and runs the
    // later sections, without running the earlier ones itself.
    virtual QString structureBelow() const { return {}; }

    Engine engine() const { return GetParam(); }
    db::Database& db() { return m_db; }
    // A second, independent connection to the same database.
    db::Database secondConnection() { return m_database->connect(); }
    const TestDatabase& testDatabase() const { return *m_database; }

private:
    std::unique_ptr<TestDatabase> m_database;
    db::Database m_db;
};

std::string engineTestName(const ::testing::TestParamInfo<Engine>& info);

} // namespace lavrix::test

#define LAVRIX_INSTANTIATE_DB_TEST(Suite)                                                   \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                \
                             ::testing::Values(::lavrix::db::Engine::SQLite,                \
                                               ::lavrix::db::Engine::PostgreSQL),           \
                             ::lavrix::test::engineTestName)
