// The instance service: the current-instance rule, the origin mark, the
// folder's mirror of its current lawsuit, the digits columns and the unified
// number check; on both engines.
#include "folders/lawsuits/servicodistribuicao.h"
#include "core/routines/processos.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

using namespace lavrix;
using folders::RegraDistribuicao;
using folders::ServicoDistribuicao;

namespace {

class ServicoDistribuicaoTest : public test::DbTest {
protected:
    // Skipping or failing in the base SetUp ends only that function, so the state is tested again
    // before the database is used.
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // P-1 starts with values of its own in the mirrored columns, so a test can tell an
        // overwrite from a column left alone. P-2 starts with nulls and serves as the folder that
        // must not change.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, NumPrc1, UF, Comarca, Tribunal) VALUES "
                  "('P-1', 'P', '1', 'velho', 'RJ', 'Niterói', 'TJRJ'), ('P-2', 'P', '2', NULL, NULL, NULL, NULL)");
    }
    // Returns the key the service gives the new row. D_Atual is always sent, as 0 by default, so a
    // row that ends up current without atual was made so by the service. The protocol carries the
    // same digits as the number, behind letters.
    qlonglong insere(const QString& numero, bool atual = false, const QString& pasta = "P-1")
    {
        return ServicoDistribuicao(db()).insere({{"Codigo_Comp", pasta},
                                                 {"D_Codigo_Inst", "1"},
                                                 {"D_NumPrc", numero},
                                                 {"D_Protocolo", "PR-" + numero},
                                                 {"D_UF", "SP"},
                                                 {"D_Comarca", "São Paulo"},
                                                 {"D_Tribunal", "TJSP"},
                                                 {"D_Vara", "CI003"},
                                                 {"cod_vara", "CI"},
                                                 {"num_vara", 3},
                                                 {"D_Atual", atual ? 1 : 0}});
    }
    // Returns a list rather than one key, so that no current row or two of them show up in the
    // comparison.
    QList<qlonglong> atuais(const QString& pasta = "P-1")
    {
        QList<qlonglong> r;
        db::Query q = db().select("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1",
                                  {{"p", pasta}});
        while (q.next()) r << q.value(0).toLongLong();
        return r;
    }
    // A column name cannot be a bound parameter, so it is put into the SQL text; callers pass
    // literals. The folder code is bound.
    QVariant pasta(const char* coluna, const QString& p = "P-1")
    {
        return db().scalar(QString("SELECT %1 FROM Rirod_Pastas WHERE Codigo_Comp = :p").arg(coluna), {{"p", p}});
    }
};

// The row is inserted with D_Atual 0 and still has to become current, because the folder had no
// instance before. Its values then replace those the folder was created with, such as RJ by SP.
TEST_P(ServicoDistribuicaoTest, TheFirstRowIsCurrentAndMirroredIntoTheFolder)
{
    const qlonglong d = insere("1234567-89.2020.8.26.0100");
    EXPECT_EQ(atuais(), QList<qlonglong>{d});
    EXPECT_EQ(pasta("NumPrc1").toString(), "1234567-89.2020.8.26.0100");
    EXPECT_EQ(pasta("NumPrc1_Sonumeros").toString(), "12345678920208260100");
    EXPECT_EQ(pasta("UF").toString(), "SP");
    EXPECT_EQ(pasta("Comarca").toString(), "São Paulo");
    EXPECT_EQ(pasta("Instancia").toString(), "1");
    EXPECT_EQ(pasta("Tribunal").toString(), "TJSP");
    EXPECT_EQ(pasta("Varas").toString(), "CI003");
    EXPECT_EQ(pasta("cod_varas").toString(), "CI");
    EXPECT_EQ(pasta("num_varas").toInt(), 3);
    // id_pasta filled from the folder, digits kept.
    db::Query q = db().select("SELECT id_pasta, D_NumPrc_Sonumeros, D_Protocolo_Sonumeros FROM Rirod_Distribuicao "
                              "WHERE D_Codigo = :d",
                              {{"d", d}});
    // Stops here when the row is missing, since the values below can be read only from a fetched
    // row.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), pasta("id_pasta").toInt());
    EXPECT_EQ(q.value(1).toString(), "12345678920208260100");
    // The protocol was stored as PR- plus the number; letters, dash and dots are dropped, so both
    // digits columns hold the same text.
    EXPECT_EQ(q.value(2).toString(), "12345678920208260100");
    // The other folder is untouched.
    EXPECT_TRUE(pasta("NumPrc1", "P-2").isNull());
}

// One sequence in which each step depends on the current row left by the one before: a, then c,
// then b, then none.
TEST_P(ServicoDistribuicaoTest, TheCurrentRuleAsAWhole)
{
    const qlonglong a = insere("111");
    const qlonglong b = insere("222");
    EXPECT_EQ(atuais(), QList<qlonglong>{a}) << "a new row starts not current";
    const qlonglong c = insere("333", true);
    EXPECT_EQ(atuais(), QList<qlonglong>{c}) << "a new current row unmarks the others";
    EXPECT_EQ(pasta("NumPrc1").toString(), "333");
    ServicoDistribuicao(db()).altera("P-1", b, {{"D_Atual", 1}});
    EXPECT_EQ(atuais(), QList<qlonglong>{b});
    EXPECT_EQ(pasta("NumPrc1").toString(), "222");
    // Unmarking the only current row is refused with its message and changes nothing.
    try {
        // The refused call also carries a new number. Finding 222 afterwards shows that the change
        // is refused as a whole and not just its mark.
        ServicoDistribuicao(db()).altera("P-1", b, {{"D_Atual", 0}, {"D_NumPrc", "999"}});
        FAIL() << "not refused";
    } catch (const RegraDistribuicao& e) {
        EXPECT_EQ(e.texto(), folders::MensagemSemAtual());
    }
    EXPECT_EQ(atuais(), QList<qlonglong>{b});
    EXPECT_EQ(db().scalar("SELECT D_NumPrc FROM Rirod_Distribuicao WHERE D_Codigo = :d", {{"d", b}}).toString(), "222");
    // Deleting the current row among several is refused; others go.
    EXPECT_THROW(ServicoDistribuicao(db()).apaga("P-1", {a, b}), RegraDistribuicao);
    // All three rows remain: a could have gone by itself, but the current row b in the same
    // request stops the deletion of both.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = 'P-1'").toInt(), 3);
    // The answer is the number of rows deleted. It leaves b alone in the folder, which is what
    // allows the next call to delete a current row.
    EXPECT_EQ(ServicoDistribuicao(db()).apaga("P-1", {a, c}), 2);
    // The only row left, deleted: the folder's process columns are emptied.
    EXPECT_EQ(ServicoDistribuicao(db()).apaga("P-1", {b}), 1);
    // These three are compared as text, which reads a null and an empty string alike; the columns
    // in the loop have to be null.
    EXPECT_EQ(pasta("NumPrc1").toString(), "");
    EXPECT_EQ(pasta("UF").toString(), "");
    EXPECT_EQ(pasta("Comarca").toString(), "");
    for (const char* c : {"Instancia", "Tribunal", "Varas", "cod_varas", "num_varas"}) EXPECT_TRUE(pasta(c).isNull()) << c;
}

// The origin mark is unique within a folder. Marking b clears a, while the marked row of P-2 keeps
// its own; a change of a stored row moves the mark just as an insert does.
TEST_P(ServicoDistribuicaoTest, OriginStaysSingleAndAnotherFolderIsNotTouched)
{
    const qlonglong a = ServicoDistribuicao(db()).insere({{"Codigo_Comp", "P-1"}, {"D_Origem", 1}});
    const qlonglong outra = ServicoDistribuicao(db()).insere({{"Codigo_Comp", "P-2"}, {"D_Origem", 1}});
    const qlonglong b = ServicoDistribuicao(db()).insere({{"Codigo_Comp", "P-1"}, {"D_Origem", 1}});
    const auto origem = [&](qlonglong d) {
        return db().scalar("SELECT D_Origem FROM Rirod_Distribuicao WHERE D_Codigo = :d", {{"d", d}}).toInt();
    };
    EXPECT_EQ(origem(a), 0);
    EXPECT_EQ(origem(b), 1);
    EXPECT_EQ(origem(outra), 1);
    ServicoDistribuicao(db()).altera("P-1", a, {{"D_Origem", 1}});
    EXPECT_EQ(origem(a), 1);
    EXPECT_EQ(origem(b), 0);
}

TEST_P(ServicoDistribuicaoTest, TwoConnectionsLeaveOneCurrentRow)
{
    insere("111");
    db::Database outra = secondConnection();
    // The second connection has to find and unmark the row the first one inserted. The result is
    // then read back through the first connection.
    const qlonglong b = ServicoDistribuicao(outra).insere({{"Codigo_Comp", "P-1"}, {"D_Atual", 1}, {"D_NumPrc", "222"}});
    EXPECT_EQ(atuais(), QList<qlonglong>{b});
    // A writer that bypasses the service cannot add a second current row.
    EXPECT_THROW(outra.exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual) VALUES ('P-1', 1)"), db::DbError);
    EXPECT_EQ(atuais().size(), 1);
}

TEST_P(ServicoDistribuicaoTest, AnUnknownColumnIsRefused)
{
    // The key is not a column name, and the service must throw before writing; the count of zero
    // shows that the valid Codigo_Comp beside it stored nothing.
    EXPECT_THROW(ServicoDistribuicao(db()).insere({{"Codigo_Comp", "P-1"}, {"D_NumPrc; DROP", "x"}}), std::invalid_argument);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Distribuicao").toInt(), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(ServicoDistribuicaoTest);

TEST(ValidaNumeracaoUnica, AnswersOneZeroOrTwo)
{
    // A unified number with its right check digits, formatted and bare.
    const QString resto = "0012345" "2020" "8" "26" "0100";
    // The check digits are computed from the 18 other digits in their order: sequence, year,
    // branch, court and origin. They are then placed after the sequence.
    const QString dv = core::DigitosVerificadoresCNJ(resto);
    const QString formatado = "0012345-" + dv + ".2020.8.26.0100";
    // The last digit differs from the one the check digits were computed for, so the shape is
    // right and the check fails.
    const QString errado = "0012345-" + dv + ".2020.8.26.0101";
    // 1 means a valid unified number, also bare or between blanks; 0 has the shape but the wrong
    // check digits; 2 is anything of another shape, including an older format, a trailing letter
    // and an empty text.
    const struct {
        QString numero;
        int esperado;
    } casos[] = {
        {formatado, 1},
        {QString(formatado).remove('-').remove('.'), 1},
        {" " + formatado + " ", 1},
        {errado, 0},
        {"583.00.1999.123456-7", 2},
        {"583.00.1999.123456-7N", 2},
        {formatado + "N", 2},
        {"", 2},
    };
    for (const auto& c : casos) EXPECT_EQ(folders::ValidaNumeracaoUnica(c.numero), c.esperado) << c.numero.toStdString();
}

} // namespace
