#include "dbtest.h"
#include "embeddedseed.h"

#include "core/files/embeddeddatabase.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>

namespace lavrix::test {

namespace {

QString env(const char* name) { return qEnvironmentVariable(name); }

QByteArray scriptsHash()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(db::structureScriptLines().join(QLatin1Char('\n')).toUtf8());
    h.addData(db::objectsScriptLines().join(QLatin1Char('\n')).toUtf8());
    return h.result().toHex().left(12);
}

db::ConnectionTarget pgTarget(const QString& database)
{
    const int port = env("LAVRIX_TEST_PGPORT").toInt();
    return db::ConnectionTarget::postgres(env("LAVRIX_TEST_PGHOST"), port, database);
}

QString uniqueName(const char* prefix)
{
    static QAtomicInteger<int> counter;
    return QStringLiteral("%1_%2_%3")
        .arg(QLatin1String(prefix))
        .arg(QCoreApplication::applicationPid())
        .arg(counter.fetchAndAddRelaxed(1) + 1);
}

// PostgreSQL template with the whole structure, built once per script
// version; concurrent test processes wait on an advisory lock.
QString postgresTemplate()
{
    static QString name;
    if (!name.isEmpty()) return name;
    const QString wanted = QStringLiteral("lavrix_tpl_") + QString::fromLatin1(scriptsHash());
    db::Database admin = db::Database::open(pgTarget(QStringLiteral("postgres")), TestDatabase::user(),
                                            TestDatabase::password());
    admin.exec(QStringLiteral("SELECT pg_advisory_lock(724242)"));
    try {
        const bool exists = admin.scalar(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = :n"),
                                         {{QStringLiteral("n"), wanted}})
                                .toInt() > 0;
        if (!exists) {
            const QString building = wanted + QStringLiteral("_b");
            admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(building));
            admin.exec(QStringLiteral("CREATE DATABASE %1").arg(building));
            {
                db::Database b = db::Database::open(pgTarget(building), TestDatabase::user(), TestDatabase::password());
                db::schema::bringUpToDate(b);
                b.close();
            }
            admin.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, wanted));
        }
    } catch (...) {
        admin.exec(QStringLiteral("SELECT pg_advisory_unlock(724242)"));
        throw;
    }
    admin.exec(QStringLiteral("SELECT pg_advisory_unlock(724242)"));
    name = wanted;
    return name;
}

QString sqliteTemplate()
{
    static QString path;
    if (!path.isEmpty()) return path;
    const QString shared = qEnvironmentVariable("LAVRIX_TEST_TEMPLATES");
    const QString dir = shared.isEmpty() ? QDir::tempPath() + QStringLiteral("/lavrix-test-templates") : shared;
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/") + QString::fromLatin1(scriptsHash()) + QStringLiteral(".db");
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(120000);
    lock.lock();
    if (!QFile::exists(file)) {
        const QString building = file + QStringLiteral(".") + QString::number(QCoreApplication::applicationPid());
        QFile::remove(building);
        {
            db::Database b = db::Database::open(db::ConnectionTarget::sqlite(building), {}, {}, true);
            db::schema::bringUpToDate(b);
            b.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            b.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
            b.close();
        }
        QFile::rename(building, file);
    }
    lock.unlock();
    path = file;
    return path;
}

} // namespace

QString TestDatabase::user()
{
    const QString u = env("LAVRIX_TEST_PGUSER");
    return u.isEmpty() ? QStringLiteral("postgres") : u;
}

QString TestDatabase::password() { return env("LAVRIX_TEST_PGPASSWORD"); }

bool TestDatabase::postgresConfigured() { return !env("LAVRIX_TEST_PGHOST").isEmpty(); }

TestDatabase::TestDatabase(Engine engine, bool withSchema)
{
    if (engine == Engine::SQLite) {
        QTemporaryDir dir;
        dir.setAutoRemove(false);
        m_tempDir = dir.path();
        const QString file = m_tempDir + QStringLiteral("/lavrix.db");
        if (withSchema) QFile::copy(sqliteTemplate(), file);
        m_target = db::ConnectionTarget::sqlite(file);
        if (!withSchema) db::Database::open(m_target, {}, {}, true).close();
        return;
    }
    const QString name = uniqueName("lavrix_t");
    db::Database admin = db::Database::open(pgTarget(QStringLiteral("postgres")), user(), password());
    if (withSchema) {
        const QString tpl = postgresTemplate();
        for (int attempt = 0;; ++attempt) {
            try {
                admin.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, tpl));
                break;
            } catch (const db::DbError&) {
                if (attempt >= 20) throw;
                QThread::msleep(100);
            }
        }
    } else {
        admin.exec(QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    m_target = pgTarget(name);
}

TestDatabase::~TestDatabase()
{
    if (m_target.engine == Engine::SQLite) {
        if (!m_tempDir.isEmpty()) QDir(m_tempDir).removeRecursively();
        return;
    }
    try {
        db::Database admin = db::Database::open(pgTarget(QStringLiteral("postgres")), user(), password());
        admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_target.database));
    } catch (...) {
    }
}

db::Database TestDatabase::connect() const
{
    if (m_target.engine == Engine::SQLite) return db::Database::open(m_target);
    return db::Database::open(m_target, user(), password());
}

void DbTest::SetUp()
{
    if (engine() == Engine::PostgreSQL && !TestDatabase::postgresConfigured()) {
        // A fixture's own SetUp goes on after this one returns: it gets an
        // embedded database to prepare, so it never touches a closed one. The
        // test body does not run.
        m_database = std::make_unique<TestDatabase>(Engine::SQLite, withSchema());
        m_db = m_database->connect();
        if (!env("LAVRIX_REQUIRE_PG").isEmpty()) FAIL() << "PostgreSQL test server not configured";
        GTEST_SKIP() << "PostgreSQL test server not configured (run ./test.sh)";
    }
    m_database = std::make_unique<TestDatabase>(engine(), withSchema());
    m_db = m_database->connect();
}

void DbTest::TearDown()
{
    m_db = db::Database();
    m_database.reset();
}

void seedEmbeddedDatabase(const QString& folder)
{
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QLatin1String(core::EmbeddedDatabase::FileName));
    QFile::remove(file);
    if (!QFile::copy(sqliteTemplate(), file)) ADD_FAILURE() << "could not seed " << file.toStdString();
}

std::string engineTestName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::SQLite ? "sqlite" : "postgres";
}

} // namespace lavrix::test
