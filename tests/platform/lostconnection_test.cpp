// The lost-connection hook of a connection: called before the error of a
// statement that met a lost connection, never for other errors nor for a
// connection closed on purpose; the parameters open a twin connection.
#include "support/dbtest.h"

#include "platform/db/lostconnection.h"
#include "platform/db/query.h"

#include <QTest>

using namespace lavrix;

namespace {

class LostConnectionTest : public test::DbTest {};

TEST_P(LostConnectionTest, TheHookSeesOnlyALostConnection)
{
    int chamadas = 0;
    db::ErrorKind visto = db::ErrorKind::Other;
    db::setLostConnectionHandler(db(), [&](const db::DbError& e) {
        ++chamadas;
        visto = e.kind();
    });
    EXPECT_TRUE(db::hasLostConnectionHandler(db()));

    // An ordinary error does not call it.
    EXPECT_THROW(db().exec(QStringLiteral("SELECT * FROM tabela_que_nao_existe")), db::DbError);
    EXPECT_EQ(chamadas, 0);

    // A connection closed on purpose is no loss.
    db().close();
    EXPECT_THROW(db().scalar(QStringLiteral("SELECT 1")), db::DbError);
    EXPECT_EQ(chamadas, 0);
    db().reopen();

    if (engine() == db::Engine::PostgreSQL) {
        // The server ends the backend: the next statement calls the hook, then throws.
        db::Database outra = secondConnection();
        const int pid = db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        outra.exec(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{QStringLiteral("p"), pid}});
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return outra.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :p"),
                                {{QStringLiteral("p"), pid}})
                       .toInt()
                   == 0;
        }));
        EXPECT_THROW(db().scalar(QStringLiteral("SELECT 1")), db::DbError);
        EXPECT_EQ(chamadas, 1);
        EXPECT_EQ(visto, db::ErrorKind::ConnectionFailed);
    }

    // Removed, it is gone.
    db::setLostConnectionHandler(db(), {});
    EXPECT_FALSE(db::hasLostConnectionHandler(db()));
}

TEST_P(LostConnectionTest, TheHookIsNotCalledAgainWhileItRuns)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "the server ends a backend";
    db::Database outra = secondConnection();
    const int pid = db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    outra.exec(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{QStringLiteral("p"), pid}});
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return outra.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :p"), {{QStringLiteral("p"), pid}})
                   .toInt()
               == 0;
    }));
    int chamadas = 0;
    struct Parou {};
    db::Database conexao = db();
    db::setLostConnectionHandler(db(), [&](const db::DbError&) {
        ++chamadas;
        // A statement of the hook on the lost connection fails plainly.
        EXPECT_THROW(conexao.scalar(QStringLiteral("SELECT 1")), db::DbError);
        throw Parou{};
    });
    EXPECT_THROW(db().scalar(QStringLiteral("SELECT 1")), Parou);
    EXPECT_EQ(chamadas, 1);
}

TEST_P(LostConnectionTest, TheParametersOpenATwinConnection)
{
    const db::ConnectionParameters p = db::connectionParameters(db());
    EXPECT_EQ(p.target.toString(), db().target().toString());
    db::Database gemea = db::openConnection(p);
    EXPECT_TRUE(gemea.isOpen());
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('G1', 'Gêmea')"));
    EXPECT_EQ(gemea.scalar(QStringLiteral("SELECT Nome FROM Rirod_CliFor WHERE Codigo = 'G1'")).toString(),
              QStringLiteral("Gêmea"));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(LostConnectionTest);
