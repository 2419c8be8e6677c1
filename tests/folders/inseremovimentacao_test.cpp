// The one movement writer: what it stores, how the rules of a new movement
// keep or drop it inside its transaction, and that no other code inserts
// movements.
#include "core/serviceregistry.h"
#include "folders/movements/inseremovimentacao.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <functional>

using namespace lavrix;

namespace {

// Rules answering from the test; each call also writes a trace row, so a
// rollback shows.
class RegrasFalsas : public core::RegrasMovimentacao {
public:
    // AplicaRegras calls this without checking it, and an empty std::function throws
    // std::bad_function_call. SetUp therefore gives it an answer before a test can insert
    // anything.
    std::function<bool(const core::MovimentacaoInserida&)> resposta;
    QList<core::MovimentacaoInserida> chamadas;
    bool AplicaRegras(db::Database& db, const core::MovimentacaoInserida& mov) override
    {
        // Recorded before the answer is asked for, so a call whose answer is false or an exception
        // is still counted.
        chamadas << mov;
        // The update finds a row only if the movement was inserted before the rules run. It goes
        // through the connection passed in, so it shares the fate of the insert.
        db.exec("UPDATE Rirod_ProcMov SET Obs_expl = 'regra' WHERE Ident = :m", {{"m", mov.ident}});
        return resposta(mov);
    }
};

// Installs the fake rules before each test and keeps a shared pointer to them. A test can then
// swap the answer midway and read the recorded calls.
class InsereMovimentacaoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        regras = std::make_shared<RegrasFalsas>();
        regras->resposta = [](const core::MovimentacaoInserida&) { return true; };
        core::installService<core::RegrasMovimentacao>(regras);
    }
    void TearDown() override
    {
        // The registration is not tied to the fixture's lifetime. Without this the fake would stay
        // installed for whatever runs next.
        core::installService<core::RegrasMovimentacao>(nullptr);
        DbTest::TearDown();
    }
    // Counts the whole table, so the expected numbers below depend on each test starting with no
    // movements.
    int movimentos() { return db().scalar("SELECT COUNT(*) FROM Rirod_ProcMov").toInt(); }
    std::shared_ptr<RegrasFalsas> regras;
};

TEST_P(InsereMovimentacaoTest, StoresTheMovementAndHandsItToTheRules)
{
    // The key "codmov" differs in case from the column CodMov, yet its value must be stored.
    // Column names are therefore matched without regard to case.
    const int ident = folders::InsereMovimentacao(
        db(), {{"Codigo_Comp", "P-1"}, {"codmov", "SENT"}, {"Descisao", "PROC"}}, core::OrigemMovimentacao::CopiaPasta, "ana");
    ASSERT_GT(ident, 0);
    // An ASSERT, because the next lines index chamadas[0] and a missing call would read past the
    // end.
    ASSERT_EQ(regras->chamadas.size(), 1);
    EXPECT_EQ(regras->chamadas[0].ident, ident);
    EXPECT_EQ(regras->chamadas[0].usuario, "ana");
    EXPECT_EQ(regras->chamadas[0].origem, core::OrigemMovimentacao::CopiaPasta);
    auto q = db().select("SELECT CodMov, Descisao, Obs_expl FROM Rirod_ProcMov WHERE Ident = :i", {{"i", ident}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("CodMov"), "SENT");
    EXPECT_EQ(q.text("Descisao"), "PROC");
    // Shows that the rules' own write is kept together with the movement when they accept it.
    EXPECT_EQ(q.text("Obs_expl"), "regra");
}

TEST_P(InsereMovimentacaoTest, DroppedOrRefusedMovementsLeaveNothing)
{
    // Answering false drops the movement quietly: the caller gets 0 instead of an Ident, and no
    // exception.
    regras->resposta = [](const core::MovimentacaoInserida&) { return false; };
    EXPECT_EQ(folders::InsereMovimentacao(db(), {{"Codigo_Comp", "P-1"}}, core::OrigemMovimentacao::Monitoramento, "ana"), 0);
    EXPECT_EQ(movimentos(), 0);
    // The return type must be spelled out. A body that only throws is deduced as void, which does
    // not convert to a function returning bool.
    regras->resposta = [](const core::MovimentacaoInserida&) -> bool { throw core::MovimentacaoRecusada("recusada"); };
    EXPECT_THROW(folders::InsereMovimentacao(db(), {{"Codigo_Comp", "P-1"}}), core::MovimentacaoRecusada);
    EXPECT_EQ(movimentos(), 0);
    // Inside a caller's transaction only the movement's own part goes.
    {
        // The refusal must leave the outer transaction usable. P-0 is committed and P-1 is gone,
        // giving 1; undoing everything would give 0, and undoing nothing 2.
        db::Transaction t(db());
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp) VALUES ('P-0')");
        EXPECT_THROW(folders::InsereMovimentacao(db(), {{"Codigo_Comp", "P-1"}}), core::MovimentacaoRecusada);
        t.commit();
    }
    EXPECT_EQ(movimentos(), 1);
}

TEST_P(InsereMovimentacaoTest, RefusesUnknownColumnsAndAMissingFolder)
{
    // Column names come from the map's keys and cannot be bound like values, so a key that is no
    // known column must be refused before it reaches the SQL.
    EXPECT_THROW(folders::InsereMovimentacao(db(), {{"Codigo_Comp", "P-1"}, {"Ident) VALUES (1); --", 1}}),
                 std::invalid_argument);
    EXPECT_THROW(folders::InsereMovimentacao(db(), {{"CodMov", "SENT"}}), std::invalid_argument);
    EXPECT_EQ(movimentos(), 0);
    // Both refusals happen before the rules are consulted.
    EXPECT_TRUE(regras->chamadas.isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(InsereMovimentacaoTest);

// Every new movement goes through the one writer, so the rules of a new
// movement see them all.
TEST(MovimentacaoUnicoEscritor, NoOtherSourceInsertsMovements)
{
    // The \s+ also accepts line breaks between the words. The final \b keeps longer table names
    // out, since an underscore or letter after the name is no word boundary.
    const QRegularExpression insere(QStringLiteral("insert\\s+into\\s+rirod_procmov\\b"),
                                    QRegularExpression::CaseInsensitiveOption);
    QStringList achados;
    // The tests folder is not searched, because tests insert rows directly to prepare their data.
    for (const char* pasta : {"src", "db", "apps"}) {
        QDirIterator it(QStringLiteral(LAVRIX_SOURCE_DIR "/") + QString::fromLatin1(pasta), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            QFile f(caminho);
            // A file that cannot be read stops the test, since skipping it could hide an insert.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
            if (insere.match(QString::fromUtf8(f.readAll())).hasMatch())
                achados << caminho.mid(QStringLiteral(LAVRIX_SOURCE_DIR "/").size());
        }
    }
    // The comparison is exact, so the test also fails if the writer itself is moved or its
    // statement is no longer found. A file appears once, however many inserts it has.
    EXPECT_EQ(achados, QStringList({"src/folders/movements/inseremovimentacao.cpp"}));
}

} // namespace
