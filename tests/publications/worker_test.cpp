// The import worker on both engines: the guard, the movement's columns, the
// store and robot marks, one transaction per row with its retry, and the
// clean-up of the ignore and discard lists.
#include "core/coretest.h"
#include "core/serviceregistry.h"
#include "core/services/regrasmovimentacao.h"
#include "platform/db/query.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/rules/tthreadimportacao.h"
#include "publications/data/u_publicador.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

// Runs against one folder, P1, whose current distribution names the court TJSP, with ANA signed
// in. Tests change ctx before calling the worker, and gtest builds a new fixture object for each
// test, so those changes do not carry over.
class WorkerTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it has to be
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        login("ANA", "P5");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('P1', 'P1', '1', 'C1')");
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Tribunal) VALUES ('P1', 1, 'TJSP')");
        ctx.usuario = "ANA";
        ctx.observacao = ObservacaoImportacao("ANA", "RodOdu-Antigo");
        // No wait between attempts, so the retry test does not slow the run down.
        ctx.esperaRetentativaMs = 0;
    }
    // Builds a chosen row whose date and process number equal those of the record made by
    // publicacao(). A cod of -1 stands for a row with no stored publication behind it; origem
    // decides which table is marked after the import.
    LinhaImportacao linha(int seq, const QString& origem, qint64 cod, const QString& texto = "Intimação")
    {
        LinhaImportacao l;
        l.sequencial = seq;
        l.pasta = "P1";
        l.dtPublicacao = QDateTime(QDate(2023, 1, 15), QTime(0, 0));
        l.numProcesso = "0001234";
        l.origemPub = origem;
        l.codPub = cod;
        l.texto = texto;
        l.md5 = "ABC";
        l.mCliente = true;
        return l;
    }
    // Stores an unhandled publication (status 0) and returns the id the database gave it, which
    // the tests pass on as codPub.
    qint64 publicacao()
    {
        return db().scalar("INSERT INTO Rirod_Publicacoes (publicador, numero_processo, data_publicacao, texto, status) "
                           "VALUES ('AASP', '0001234', :d, 'Intimação', 0) RETURNING id",
                           {{"d", QDateTime(QDate(2023, 1, 15), QTime(0, 0))}})
            .toLongLong();
    }
    int movimentos() { return db().scalar("SELECT COUNT(*) FROM Rirod_ProcMov").toInt(); }

    ContextoImportacao ctx;
};

TEST_P(WorkerTest, StoredPublicationGuardedAgainstASecondMovement)
{
    const qint64 id = publicacao();
    const ResultadoLinhaImportacao r1 = InsereMovimentacao(db(), linha(1, "Pub-AASP", id), ctx);
    // Fatal on purpose: the queries below look the movement up by r1.identMov, which means nothing
    // if the row failed.
    ASSERT_TRUE(r1.erro.isEmpty()) << r1.erro.toStdString();
    EXPECT_TRUE(r1.inserida);
    EXPECT_GT(r1.identMov, 0);
    db::Query m = db().select("SELECT CodMov, MCliente, Tribunal, integracao, integracao_ident, integracao_id, Md5Pub, Obs_expl, "
                              "Advogado FROM Rirod_ProcMov WHERE Ident = :i",
                              {{"i", r1.identMov}});
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.value(0).toString(), "999");
    EXPECT_EQ(m.value(1).toInt(), 1);
    // The row carries no court; TJSP comes from the folder's current distribution inserted in
    // SetUp.
    EXPECT_EQ(m.value(2).toString(), "TJSP");
    EXPECT_EQ(m.value(3).toInt(), 1);
    EXPECT_EQ(m.value(4).toString(), "Pub-AASP");
    EXPECT_EQ(m.value(5).toLongLong(), id);
    EXPECT_EQ(m.value(6).toString(), "ABC");
    // The note ends with the row's own origin, Pub-AASP, although ctx.observacao was built with
    // RodOdu-Antigo.
    EXPECT_EQ(m.value(7).toString(), "publicação importada pelo usuário: ANA\r\rPublicador : Pub-AASP");
    EXPECT_TRUE(m.value(8).isNull());
    // Importing also closes the publication: status goes from 0 to 1, and the folder is written
    // both as its code and inside the treatment text.
    EXPECT_EQ(db().scalar("SELECT status FROM Rirod_Publicacoes WHERE id = :i", {{"i", id}}).toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT codigo_comp FROM Rirod_Publicacoes WHERE id = :i", {{"i", id}}).toString(), "P1");
    EXPECT_EQ(db().scalar("SELECT acao_tratamento FROM Rirod_Publicacoes WHERE id = :i", {{"i", id}}).toString(), "IMPORT_PASTA_P1");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TProcMov' AND par1 = 'P1'").toInt(), 1);

    // Another session chooses the same publication again.
    const ResultadoLinhaImportacao r2 = InsereMovimentacao(db(), linha(7, "Pub-AASP", id), ctx);
    // The second row has another sequence number, 7 instead of 1, but the same origin and codPub,
    // so the guard depends on the publication and not on the row. The result is "imported but not
    // inserted" and carries the first movement's number, which lets the caller treat the row as
    // done.
    EXPECT_FALSE(r2.inserida);
    EXPECT_TRUE(r2.importada);
    EXPECT_EQ(r2.identMov, r1.identMov);
    EXPECT_EQ(movimentos(), 1);
}

TEST_P(WorkerTest, FileRowsAlwaysInsertWithTheirOwnIdent)
{
    // Both rows share origin, date, process number, Md5 and codPub -1 and differ in sequence and
    // text. Neither may be taken for a repeat of the other, so the guard must not act on -1.
    const QList<ResultadoLinhaImportacao> r =
        InsereMovimentacoes(db(), {linha(1, "RodOdu /TXT Padrão - Antigo", -1, "A"), linha(2, "RodOdu /TXT Padrão - Antigo", -1, "B")}, ctx);
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].inserida && r[1].inserida);
    EXPECT_NE(r[0].identMov, r[1].identMov);
    EXPECT_EQ(db().scalar("SELECT Descricao FROM Rirod_ProcMov WHERE Ident = :i", {{"i", r[1].identMov}}).toString(), "B");
    EXPECT_EQ(db().scalar("SELECT integracao_ident FROM Rirod_ProcMov WHERE Ident = :i", {{"i", r[0].identMov}}).toString(),
              "RodOdu /TXT Padrão - Antigo");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Publicacoes_Historico").toInt(), 0);
}

TEST_P(WorkerTest, KurierRowMarksTheRobotHistory)
{
    // The robot writes its own number in id; codigo is the local key.
    const qint64 historico = 7001;
    db().exec("INSERT INTO Rirod_PluvoHistorico (id, chave, importado) VALUES (7001, 'SP-0001234', 0)");
    const qint64 id = publicacao();
    // 7001 travels as codPub and has to be matched against the history's id column; matching it
    // against codigo would mark another row or none.
    const ResultadoLinhaImportacao r = InsereMovimentacao(db(), linha(1, "kurier", historico), ctx);
    EXPECT_TRUE(r.inserida);
    EXPECT_EQ(db().scalar("SELECT importado FROM Rirod_PluvoHistorico WHERE id = :i", {{"i", historico}}).toInt(), 1);
    EXPECT_FALSE(db().scalar("SELECT dt_importado FROM Rirod_PluvoHistorico WHERE id = :i", {{"i", historico}}).isNull());
    // The stored publication has the same process number and date, yet stays at 0: the origin
    // "kurier" sends the mark to the robot's history alone.
    EXPECT_EQ(db().scalar("SELECT status FROM Rirod_Publicacoes WHERE id = :i", {{"i", id}}).toInt(), 0);
}

TEST_P(WorkerTest, InjectedFailureRollsBackThatRowOnly)
{
    // The hook runs once the movement is inserted but before its transaction ends, so throwing
    // here proves that an insert already made is undone.
    ctx.aposInsercao = [](const LinhaImportacao& l) {
        if (l.sequencial == 2) throw std::runtime_error("falha injetada");
    };
    const QList<ResultadoLinhaImportacao> r =
        InsereMovimentacoes(db(), {linha(1, "x", -1, "A"), linha(2, "x", -1, "B"), linha(3, "x", -1, "C")}, ctx);
    EXPECT_TRUE(r[0].erro.isEmpty());
    // The exception does not leave InsereMovimentacoes; its text becomes the row's erro and the
    // loop goes on to row 3.
    EXPECT_EQ(r[1].erro, "falha injetada");
    EXPECT_FALSE(r[1].importada);
    EXPECT_TRUE(r[2].importada);
    EXPECT_EQ(movimentos(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Descricao = 'B'").toInt(), 0);
    // The audit entry belongs to the same transaction as the movement: three rows, one rolled
    // back, two entries left.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TProcMov'").toInt(), 2);
    // A failed row must not leave its transaction open, or the rows after it would be nested
    // inside it.
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_P(WorkerTest, LockOfASecondConnectionIsRetried)
{
    db::Database outra = secondConnection();
    if (engine() == db::Engine::SQLite) {
        // With no busy timeout SQLite reports the lock at once instead of waiting. BEGIN IMMEDIATE
        // then takes the write lock up front, so the worker's first write meets it.
        db().exec("PRAGMA busy_timeout = 0");
        outra.exec("PRAGMA busy_timeout = 0");
        outra.exec("BEGIN IMMEDIATE");
        outra.exec("UPDATE Rirod_Pastas SET Descricao = 'x'");
    } else {
        outra.begin();
        // EXCLUSIVE mode blocks the worker's insert but still allows plain reads. The lock_timeout
        // turns what would be an endless wait into an error the worker can retry.
        outra.exec("LOCK TABLE Rirod_ProcMov IN EXCLUSIVE MODE");
        db().exec("SET lock_timeout = '200ms'");
    }
    QList<int> tentativas;
    // Called between attempts, this frees the lock, so attempt 1 fails and the next one succeeds.
    // The list {1} below shows that there was exactly one retry.
    ctx.antesDaRetentativa = [&](int t) {
        tentativas << t;
        if (engine() == db::Engine::SQLite) outra.exec("ROLLBACK");
        else outra.rollback();
    };
    const ResultadoLinhaImportacao r = InsereMovimentacao(db(), linha(1, "x", -1), ctx);
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_TRUE(r.inserida);
    EXPECT_EQ(tentativas, QList<int>({1}));
    EXPECT_EQ(movimentos(), 1);
}

TEST_P(WorkerTest, DateAndLawyerOptions)
{
    LinhaImportacao comDisp = linha(1, "x", -1, "A");
    comDisp.dataDisponibilizacao = QDateTime(QDate(2023, 1, 14), QTime(0, 0));
    const LinhaImportacao semDisp = linha(2, "x", -1, "B");
    ctx.usaDataDisponibilizacao = true;
    ctx.insMovAdvUsu = true;
    // The lawyer option is on but there is no code to use; the column must then be NULL and not an
    // empty string.
    core::session().lawyerCode.clear();
    InsereMovimentacoes(db(), {comDisp, semDisp}, ctx);
    EXPECT_EQ(db().scalar("SELECT Data FROM Rirod_ProcMov WHERE Descricao = 'A'").toDateTime().date(), QDate(2023, 1, 14));
    // Row B has no availability date, so it falls back to the publication date, the 15th, even
    // with the option on.
    EXPECT_EQ(db().scalar("SELECT Data FROM Rirod_ProcMov WHERE Descricao = 'B'").toDateTime().date(), QDate(2023, 1, 15));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Advogado IS NULL").toInt(), 2);
    ctx.advogadoSessao = "ADV1";
    InsereMovimentacao(db(), linha(3, "x", -1, "C"), ctx);
    EXPECT_EQ(db().scalar("SELECT Advogado FROM Rirod_ProcMov WHERE Descricao = 'C'").toString(), "ADV1");
}

TEST_P(WorkerTest, IgnoreEntryHoldingPercentRemovesNoOtherEntry)
{
    const QDateTime dia(QDate(2023, 1, 15), QTime(0, 0));
    // Stored texts are data, not patterns. If the entry "%" were used in a LIKE, it would match
    // the imported text and be deleted too; with three entries and one exact match, two must
    // remain.
    for (const QString& t : {QString("Intimação"), QString("%"), QString("Outra")})
        db().exec("INSERT INTO Rirod_Publicacoes_Ignoradas (cod_publicador, data_publicacao, descricao, chave_md5) "
                  "VALUES ('rododuArquivo', :d, :t, :k)",
                  {{"d", dia}, {"t", t}, {"k", ChaveIgnorada(t)}});
    // The discard key is 1234 while the imported row says 0001234 and comes from origin "x". The
    // entry must still go, so leading zeros and the provider do not count in the match.
    db().exec("INSERT INTO Rirod_Publicacoes_Desprezadas (cod_publicador, data_publicacao, descricao, chave_processo) "
              "VALUES ('Pub-AASP', :d, '1234', '1234')",
              {{"d", dia}});
    InsereMovimentacao(db(), linha(1, "x", -1, "Intimação"), ctx);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Publicacoes_Ignoradas").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Publicacoes_Ignoradas WHERE descricao = 'Intimação'").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Publicacoes_Desprezadas").toInt(), 0);
}

TEST_P(WorkerTest, ChosenRowsAndResultsInTheWorkTable)
{
    CriarTabelaTemporaria(db(), TabelaTrabalho, true);
    // The rows get Sequencial 1, 2 and 3: one ready to import, one without a folder, one already
    // imported. All three are asked for below, and the last two must be left out.
    for (const auto& [pasta, importado] : {std::pair{"P1", 0}, std::pair{"", 0}, std::pair{"P1", 1}})
        db().exec("INSERT INTO RovOzuz (Codigo_Comp, Dt_Publicacao, NumProcesso, Decisao, Importado, OrigemPub, CodPub) "
                  "VALUES (:p, :d, '1', 'T', :i, 'x', -1)",
                  {{"p", QString(pasta)}, {"d", QDateTime(QDate(2023, 1, 15), QTime(0, 0))}, {"i", importado}});
    const QList<LinhaImportacao> linhas = LinhasEscolhidas(db(), {1, 2, 3});
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].sequencial, 1);
    GravaResultadosTrabalho(db(), InsereMovimentacoes(db(), linhas, ctx));
    // Reads both marks in one query: 1 + 1 = 2.
    EXPECT_EQ(db().scalar("SELECT Importado + Atualiza FROM RovOzuz WHERE Sequencial = 1").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT IdentMov FROM RovOzuz WHERE Sequencial = 1").toLongLong(),
              db().scalar("SELECT MAX(Ident) FROM Rirod_ProcMov").toLongLong());
}

TEST_P(WorkerTest, ThreadRunsOnItsOwnConnection)
{
    const qint64 id = publicacao();
    // The worker gets access data rather than the open connection. That its work shows up through
    // db() afterwards proves it committed on its own.
    TThreadImportacao worker(AcessoBanco::de(db()), {linha(1, "Pub-AASP", id)}, ctx);
    QList<int> posicoes;
    QObject::connect(&worker, &TThreadImportacao::progresso, [&](int pos, int, const QString&) { posicoes << pos; });
    const QList<ResultadoLinhaImportacao> r = worker.Execute();
    EXPECT_TRUE(worker.erroConexao().isEmpty()) << worker.erroConexao().toStdString();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].inserida);
    EXPECT_EQ(movimentos(), 1);
    EXPECT_EQ(db().scalar("SELECT status FROM Rirod_Publicacoes WHERE id = :i", {{"i", id}}).toInt(), 1);
}

// The movement rules of the folders see the imported movements; a refusal
// is the row's failure and stores nothing.
class RegrasRecusam : public core::RegrasMovimentacao {
public:
    QList<core::MovimentacaoInserida> chamadas;
    bool AplicaRegras(db::Database&, const core::MovimentacaoInserida& mov) override
    {
        // Recorded before the throw, so the refused movement is counted as well.
        chamadas << mov;
        if (chamadas.size() == 2) throw core::MovimentacaoRecusada("Movimentação recusada pelo fluxo.");
        return true;
    }
};

TEST_P(WorkerTest, MovementRulesSeeEachRow)
{
    auto regras = std::make_shared<RegrasRecusam>();
    core::installService<core::RegrasMovimentacao>(regras);
    const QList<ResultadoLinhaImportacao> r = InsereMovimentacoes(db(), {linha(1, "x", -1, "A"), linha(2, "x", -1, "B")}, ctx);
    // Uninstalled before the assertions: an ASSERT that fails returns at once and would leave
    // these rules installed for later tests.
    core::installService<core::RegrasMovimentacao>(nullptr);
    ASSERT_EQ(regras->chamadas.size(), 2);
    EXPECT_EQ(regras->chamadas[0].usuario, "ANA");
    EXPECT_TRUE(r[0].importada);
    // The refusal's message reaches the user as the row's erro, and its insert is rolled back,
    // leaving one movement of two.
    EXPECT_EQ(r[1].erro, "Movimentação recusada pelo fluxo.");
    EXPECT_EQ(movimentos(), 1);
}

// Runs the tests above once per database engine.
LAVRIX_INSTANTIATE_DB_TEST(WorkerTest);

} // namespace
