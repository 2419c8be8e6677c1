#include "dbtest.h"
#include "embeddedseed.h"

#include "core/files/embeddeddatabase.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QResource>
#include <QTemporaryDir>
#include <QThread>

namespace lavrix::test {

namespace {

QString env(const char* name) { return qEnvironmentVariable(name); }

// The scripts' fingerprint names the cached templates. It hashes each
// embedded file's stored bytes (compressed or not, as the resource holds
// them) with its name and size, so a process finds its template without
// decompressing and splitting the whole structure script; computed once.
QByteArray scriptsHash()
{
    static const QByteArray hash = [] {
        QCryptographicHash h(QCryptographicHash::Sha1);
        for (const QString& pasta : {QStringLiteral(":/db/structure"), QStringLiteral(":/db/objects")}) {
            const QDir dir(pasta);
            for (const QString& nome : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
                const QResource r(dir.filePath(nome));
                h.addData(nome.toUtf8());
                h.addData(QByteArray::number(r.uncompressedSize()));
                h.addData(QByteArray::number(int(r.compressionAlgorithm())));
                h.addData(QByteArrayView(reinterpret_cast<const char*>(r.data()), r.size()));
            }
        }
        return h.result().toHex().left(12);
    }();
    return hash;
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

const QString kWholeStructure = QStringLiteral("*");

// Stages the templates are built from: a template starts as a copy of the
// highest stage below it (each stage a copy of the one before with its own
// sections run), so a run goes through the structure script once however
// many versions its upgrade tests start at.
const char* const kTemplateStages[] = {"1.25.", "1.50.", "1.75.", "2.00.", "2.25.", "2.50.",
                                       "2.75.", "3.00.", "3.25.", "3.50.", "3.75.", "4.00."};

QString stageUnder(const QString& below)
{
    QString stage;
    for (const char* s : kTemplateStages)
        if (below == kWholeStructure || db::compareScriptVersions(QLatin1String(s), below) < 0) stage = QLatin1String(s);
    return stage;
}

// Brings a new template database, empty or a copy of a stage, to its
// structure: the whole one, or every section sorting below a version.
void buildTemplate(db::Database& b, const QString& below)
{
    if (below == kWholeStructure) {
        db::schema::bringUpToDate(b);
        return;
    }
    const QString current = db::schema::currentVersion(b);
    for (const db::ScriptSection& s : db::loadSections(db::structureScriptLines()).sections)
        if (!db::schema::isApplied(s.version, current) && db::compareScriptVersions(s.version, below) < 0)
            db::schema::applySection(b, s);
}

// A new database copied from a template; another process copying the same
// template at that moment makes PostgreSQL refuse, so it tries again.
// From version 15 the server copies the template's files whole (FILE_COPY)
// rather than logging every page of it: a test's database is ready in
// about two thirds of the time.
void createFromTemplate(db::Database& admin, const QString& name, const QString& tpl)
{
    static const bool copiaArquivos = [&admin] {
        db::Query v = admin.query(QStringLiteral("SELECT current_setting('server_version_num')"));
        return v.next() && v.value(0).toInt() >= 150000;
    }();
    const QString copia = copiaArquivos ? QStringLiteral(" STRATEGY FILE_COPY") : QString();
    for (int attempt = 0;; ++attempt) {
        try {
            admin.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2%3").arg(name, tpl, copia));
            return;
        } catch (const db::DbError&) {
            if (attempt >= 20) throw;
            QThread::msleep(100);
        }
    }
}

// What tells one template from another in its name, past the scripts' hash:
// nothing for the whole structure, the version otherwise.
QString templateSuffix(const QString& below)
{
    if (below == kWholeStructure) return {};
    QString v = below.toLower();
    for (QChar& c : v)
        if (!c.isLetterOrNumber()) c = QLatin1Char('_');
    return QStringLiteral("_below_") + v;
}

// PostgreSQL template with the structure, built once per script version;
// concurrent test processes wait on an advisory lock.
QString postgresTemplate(const QString& below)
{
    static QHash<QString, QString> names;
    if (names.contains(below)) return names.value(below);
    const QString wanted = QStringLiteral("lavrix_tpl_") + QString::fromLatin1(scriptsHash()) + templateSuffix(below);
    // The stage first, before this template's lock: a stage's build takes it too.
    const QString stage = stageUnder(below);
    const QString start = stage.isEmpty() ? QString() : postgresTemplate(stage);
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
            if (start.isEmpty())
                admin.exec(QStringLiteral("CREATE DATABASE %1").arg(building));
            else
                createFromTemplate(admin, building, start);
            {
                db::Database b = db::Database::open(pgTarget(building), TestDatabase::user(), TestDatabase::password());
                buildTemplate(b, below);
                b.close();
            }
            admin.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, wanted));
        }
    } catch (...) {
        admin.exec(QStringLiteral("SELECT pg_advisory_unlock(724242)"));
        throw;
    }
    admin.exec(QStringLiteral("SELECT pg_advisory_unlock(724242)"));
    names.insert(below, wanted);
    return wanted;
}

QString sqliteTemplate(const QString& below = kWholeStructure)
{
    static QHash<QString, QString> paths;
    if (paths.contains(below)) return paths.value(below);
    const QString shared = qEnvironmentVariable("LAVRIX_TEST_TEMPLATES");
    const QString dir = shared.isEmpty() ? QDir::tempPath() + QStringLiteral("/lavrix-test-templates") : shared;
    QDir().mkpath(dir);
    const QString file =
        dir + QStringLiteral("/") + QString::fromLatin1(scriptsHash()) + templateSuffix(below) + QStringLiteral(".db");
    const QString stage = stageUnder(below);
    const QString start = stage.isEmpty() ? QString() : sqliteTemplate(stage);
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(120000);
    lock.lock();
    if (!QFile::exists(file)) {
        const QString building = file + QStringLiteral(".") + QString::number(QCoreApplication::applicationPid());
        QFile::remove(building);
        if (!start.isEmpty()) QFile::copy(start, building);
        {
            db::Database b = db::Database::open(db::ConnectionTarget::sqlite(building), {}, {}, true);
            buildTemplate(b, below);
            b.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            b.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
            b.close();
        }
        QFile::rename(building, file);
    }
    lock.unlock();
    paths.insert(below, file);
    return file;
}

} // namespace

QString TestDatabase::user()
{
    const QString u = env("LAVRIX_TEST_PGUSER");
    return u.isEmpty() ? QStringLiteral("postgres") : u;
}

QString TestDatabase::password() { return env("LAVRIX_TEST_PGPASSWORD"); }

bool TestDatabase::postgresConfigured() { return !env("LAVRIX_TEST_PGHOST").isEmpty(); }

TestDatabase::TestDatabase(Engine engine, bool withSchema) { make(engine, withSchema ? kWholeStructure : QString()); }

TestDatabase::TestDatabase(Engine engine, const QString& structureBelow)
{
    Q_ASSERT(!structureBelow.isEmpty());
    make(engine, structureBelow);
}

void TestDatabase::make(Engine engine, const QString& below)
{
    if (engine == Engine::SQLite) {
        QTemporaryDir dir;
        dir.setAutoRemove(false);
        m_tempDir = dir.path();
        const QString file = m_tempDir + QStringLiteral("/lavrix.db");
        if (!below.isEmpty()) QFile::copy(sqliteTemplate(below), file);
        m_target = db::ConnectionTarget::sqlite(file);
        if (below.isEmpty()) db::Database::open(m_target, {}, {}, true).close();
        return;
    }
    const QString name = uniqueName("lavrix_t");
    db::Database admin = db::Database::open(pgTarget(QStringLiteral("postgres")), user(), password());
    if (!below.isEmpty())
        createFromTemplate(admin, name, postgresTemplate(below));
    else
        admin.exec(QStringLiteral("CREATE DATABASE %1").arg(name));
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

namespace {

std::unique_ptr<TestDatabase> fixtureDatabase(Engine engine, bool withSchema, const QString& structureBelow)
{
    if (!structureBelow.isEmpty()) return std::make_unique<TestDatabase>(engine, structureBelow);
    return std::make_unique<TestDatabase>(engine, withSchema);
}

} // namespace

QList<db::ScriptSection> sectionsFrom(const QString& version)
{
    QList<db::ScriptSection> out;
    for (const db::ScriptSection& s : db::loadSections(db::structureScriptLines()).sections)
        if (db::compareScriptVersions(s.version, version) >= 0) out << s;
    return out;
}

void DbTest::SetUp()
{
    if (engine() == Engine::PostgreSQL && !TestDatabase::postgresConfigured()) {
        // A fixture's own SetUp goes on after this one returns: it gets an
        // embedded database to prepare, so it never touches a closed one. The
        // test body does not run.
        m_database = fixtureDatabase(Engine::SQLite, withSchema(), structureBelow());
        m_db = m_database->connect();
        if (!env("LAVRIX_REQUIRE_PG").isEmpty()) FAIL() << "PostgreSQL test server not configured";
        GTEST_SKIP() << "PostgreSQL test server not configured (run ./test.sh)";
    }
    m_database = fixtureDatabase(engine(), withSchema(), structureBelow());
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
