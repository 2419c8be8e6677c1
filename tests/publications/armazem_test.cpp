// The publication store on both engines: duplicates, discarded lawsuits,
// folder links, the treatment service and the RodOdu file import.
#include "core/coretest.h"
#include "core/routines/log.h"
#include "publications/logmemoria.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/data/u_publicador.h"
#include "publications/data/files/u_publicador_arquivo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

using test::LogMemoria;

// Every test starts from a logged-in user, an own temporary folder and a treatment hook that only
// records the ids it is given. The hooks and the temporary folder are state shared beyond the
// fixture, so SetUp and TearDown must stay in step.
class ArmazemTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function. Without
        // this check the lines below would go on and log in without a usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        core::log::setTempFolderForTesting(temp.path() + "/");
        login("ANA", "P5");
        ganchosPublicacoes() = {};
        // The hook receives the ids as one comma-separated string and adds one entry per call, so
        // the size of tratamentos counts the calls, not the publications.
        ganchosPublicacoes().abreTratamento = [this](const QString& ids) { tratamentos << ids; };
    }
    void TearDown() override
    {
        // The hook holds this, so it must be dropped before the fixture is destroyed; otherwise a
        // later import would write into a dead object.
        ganchosPublicacoes() = {};
        core::log::setTempFolderForTesting({});
        CoreDbTest::TearDown();
    }
    // Adds a publication with usable defaults and returns the list's own item, so a test can
    // change a single field before saving, as with CodArquivo = "A2". The default lawsuit number
    // has no leading zeros.
    static TListaPublicadorItems& registro(TListaPublicador& l, const QString& publicador, const QString& cod,
                                           const QString& processo = "1234-13.2020.8.26.0100")
    {
        TListaPublicadorItems& i = l.Add();
        i.Publicador = publicador;
        i.CodPublicacao = cod;
        i.CodArquivo = "A1";
        i.NumProcesso = processo;
        i.DataPublicacao = QDateTime(QDate(2024, 1, 31), QTime(0, 0));
        i.DataDisponibilizacao = QDateTime(QDate(2024, 1, 30), QTime(0, 0));
        i.Texto = "Intimação do réu.";
        i.Usuario = "ANA";
        return i;
    }
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
    QString arquivo(const QByteArray& conteudo)
    {
        // The counter gives every call its own name, pub1.txt, then pub2.txt, so a test can write
        // several files without replacing one.
        const QString p = temp.path() + QStringLiteral("/pub%1.txt").arg(++arquivos);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        // f is closed when it goes out of scope here, which writes out its buffer, so the caller
        // gets the path of a complete file.
        return p;
    }
    // Builds one layout 04 line of 19 fields, 0 to 18, joined by ";;;". Fields not set here stay
    // empty but keep their separators, which holds the number at 9, the date at 11 and the text at
    // 16.
    static QByteArray linha04(const QByteArray& processo, const QByteArray& data, const QByteArray& texto)
    {
        QList<QByteArray> c(19);
        c[0] = "04";
        c[8] = "12";
        c[9] = processo;
        c[11] = data;
        c[12] = "DJE";
        c[13] = "TJSP";
        c[14] = "1ª Vara";
        c[15] = "São Paulo";
        c[16] = texto;
        return c.join(";;;");
    }

    QTemporaryDir temp;
    QStringList tratamentos;
    int arquivos = 0;
    LogMemoria log;
};

TEST_P(ArmazemTest, RodOduFileTwiceIsRepeatedAndTreatedAgain)
{
    // The two lines differ on purpose: one date is written 20240131 and the other 31/01/2024, and
    // the line ends are CRLF with a blank line between, then a bare LF. Both must still give one
    // record each.
    const QString p = arquivo(linha04("0001234-13.2020.8.26.0100", "20240131", "Data Disponibilização: 30/01/2024 Texto um") + "\r\n\r\n" +
                              linha04("0009999-11.2021.8.26.0100", "31/01/2024", "Data Disponibilização: 30/01/2024 Texto dois") + "\n");
    EXPECT_EQ(ImportaArquivoPublicador(&log, cpRodOdu04, p), 2);
    // The result counts new rows only, so the second run gives 0. The treatment hook is still
    // called with both ids, which therefore have to be found for rows that were already stored.
    EXPECT_EQ(ImportaArquivoPublicador(&log, cpRodOdu04, p), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes"), 2);
    ASSERT_EQ(tratamentos.size(), 2);
    EXPECT_EQ(tratamentos[0].split(',').size(), 2);
    EXPECT_EQ(tratamentos[1].split(',').size(), 2);
    // The ids are joined without a trailing comma; split would otherwise give a third, empty part.
    EXPECT_FALSE(tratamentos[1].endsWith(','));
    EXPECT_TRUE(log.contem("| Quantidade Repetidas ou já inseridas : 2"));
    EXPECT_TRUE(log.contem("Registros importados: 0"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TPublicacao' AND Operacao = 'TRATAMENTO_INI'"), 2);
    db::Query q = db().query("SELECT publicador, cod_publicacao, cod_arquivo, status, texto, Md5, numero_processo "
                             "FROM Rirod_Publicacoes ORDER BY id");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "RodOdu-04");
    EXPECT_EQ(q.value(1).toString(), "-1");
    EXPECT_EQ(q.value(2).toString(), "ARQUIVO");
    EXPECT_EQ(q.value(3).toInt(), 0);
    // The stored text is not the text of the file: the publication date is put in after the
    // availability date, so "30/01/2024 Texto um" becomes "30/01/2024 Data Publicação: 31/01/2024"
    // and so on.
    EXPECT_TRUE(q.value(4).toString().startsWith(QStringLiteral("Data Disponibilização: 30/01/2024 Data Publicação: 31/01/2024")));
    // The key is taken from the text as it came in the file, before the publication date is added.
    // Taking it from the stored text would give another key, and the same file would no longer
    // match its own rows.
    EXPECT_EQ(q.value(5).toString(), ChavePublicacao("Data Disponibilização: 30/01/2024 Texto um", "00012341320208260100", QDate(2024, 1, 31)));
    EXPECT_EQ(q.value(6).toString(), "00012341320208260100");
}

TEST_P(ArmazemTest, ProviderNamesAndFileCodeSeparateDuplicates)
{
    TListaPublicador a;
    // Both items carry code 10 but come from different providers, so neither is a duplicate of the
    // other and two rows are written.
    registro(a, "Snap", "10");
    registro(a, "Advise", "10");
    EXPECT_EQ(GravaPublicacoes(&log, a, {}, cpSnap, {}), 2) << log.linhas.join("\n").toStdString();
    TListaPublicador b;
    registro(b, "Snap", "10");
    EXPECT_EQ(GravaPublicacoes(&log, b, {}, cpSnap, {}), 0);
    // A duplicate is not just skipped: its item is marked and receives the id of the row already
    // stored, so the caller can go on working with that row.
    EXPECT_TRUE(b.Items(0).JaInserido);
    EXPECT_EQ(b.Items(0).ID, a.Items(0).ID);
    TListaPublicador c;
    registro(c, "AASP", "20");
    EXPECT_EQ(GravaPublicacoes(&log, c, {}, cpAASP, {}), 1);
    TListaPublicador d;
    // Same provider and same code 20, but another file code, which makes it a new publication. The
    // total below is 2 + 0 + 1 + 1 = 4.
    registro(d, "AASP", "20").CodArquivo = "A2";
    EXPECT_EQ(GravaPublicacoes(&log, d, {}, cpAASP, {}), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes"), 4);
}

TEST_P(ArmazemTest, DiscardedLawsuitWithoutLeadingZeros)
{
    // The entry is stored under 'Pub-Arquivo' while the publications come from Snap, and its
    // number lacks the zeros of the incoming one. Both 1234-13... and 0001234-13... reduce to
    // 12341320208260100, and that key alone has to make the match.
    db().exec("INSERT INTO Rirod_Publicacoes_Desprezadas (cod_publicador, data_publicacao, descricao, chave_processo) "
              "VALUES ('Pub-Arquivo', :d, '1234-13.2020.8.26.0100', :c)",
              {{"d", QDateTime(QDate(2024, 1, 1), QTime(0, 0))}, {"c", ChaveDesprezada("1234-13.2020.8.26.0100")}});
    TListaPublicador l;
    registro(l, "Snap", "1", "0001234-13.2020.8.26.0100");
    registro(l, "Snap", "2", "0005555-13.2020.8.26.0100");
    // A discarded lawsuit does not keep its publication out of the table. Both rows are inserted
    // and counted; the first merely gets status 3 and the action DESPREZADA, while the other
    // starts at 0.
    EXPECT_EQ(GravaPublicacoes(&log, l, {}, cpSnap, {}), 2);
    db::Query q = db().query("SELECT status, acao_tratamento FROM Rirod_Publicacoes WHERE id = :id", {{"id", l.Items(0).ID}});
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(1).toString(), "DESPREZADA");
    EXPECT_EQ(db().scalar("SELECT status FROM Rirod_Publicacoes WHERE id = :id", {{"id", l.Items(1).ID}}).toInt(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Desprezado'"), 1);
    EXPECT_EQ(db().scalar("SELECT par2 FROM Rirod_AUDIT WHERE Operacao = 'Desprezado'").toString(),
              QStringLiteral("Pub:%1").arg(l.Items(0).ID));
    EXPECT_EQ(db().scalar("SELECT acao FROM Rirod_Publicacoes_Historico WHERE id_publicacao = :id", {{"id", l.Items(0).ID}}).toString(),
              "DESPREZADA");
    // Only the discarded publication leaves a history row; the plain insertion of the second one
    // writes none.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes_Historico"), 1);
}

TEST_P(ArmazemTest, FolderCreatedLaterFillsOlderRowsWithoutOverwriting)
{
    TListaPublicador a;
    registro(a, "Snap", "1");
    registro(a, "Snap", "2");
    GravaPublicacoes(&log, a, {}, cpSnap, {});
    // The second row gets a folder by hand before the matching one exists, so the test can tell
    // filling an empty folder code from replacing a set one.
    db().exec("UPDATE Rirod_Publicacoes SET codigo_comp = 'OUTRA' WHERE id = :id", {{"id", a.Items(1).ID}});
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_NumPrc_Sonumeros) "
              "VALUES ('P-1', '1234-13.2020.8.26.0100', '12341320208260100')");
    // Saving any new publication is what links the older rows. The rows of list a are not part of
    // b, yet the first of them must receive P-1.
    TListaPublicador b;
    registro(b, "Snap", "3");
    GravaPublicacoes(&log, b, {}, cpSnap, {});
    EXPECT_EQ(db().scalar("SELECT codigo_comp FROM Rirod_Publicacoes WHERE id = :id", {{"id", a.Items(0).ID}}).toString(), "P-1");
    EXPECT_EQ(db().scalar("SELECT codigo_comp FROM Rirod_Publicacoes WHERE id = :id", {{"id", a.Items(1).ID}}).toString(), "OUTRA");
    EXPECT_EQ(db().scalar("SELECT codigo_comp FROM Rirod_Publicacoes WHERE id = :id", {{"id", b.Items(0).ID}}).toString(), "P-1");
    EXPECT_TRUE(log.contem("Identificando as pastas nas publicações (1/1)"));
}

TEST_P(ArmazemTest, EmptyList)
{
    TListaPublicador l;
    QString erro;
    // An empty list gives 0 from both functions. GravaPublicacoes still logs its error line and
    // the summary with zero, but opens no treatment.
    EXPECT_EQ(InserePublicacoes(l, cpSnap, &log, erro), 0);
    EXPECT_EQ(GravaPublicacoes(&log, l, {}, cpSnap, {}), 0);
    EXPECT_TRUE(log.contem(" **ERROR : REGISTROS NÃO SALVO NO BANCO DE DADOS"));
    EXPECT_TRUE(log.contem("| Quantidade Novas Publicações : ( 0 ) "));
    EXPECT_TRUE(tratamentos.isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes"), 0);
}

TEST_P(ArmazemTest, FailingChangeLeavesNoHistoryNorAudit)
{
    TListaPublicador l;
    registro(l, "Snap", "1");
    GravaPublicacoes(&log, l, {}, cpSnap, {});
    // Earlier steps may already have written audit rows, so the test compares with this count
    // rather than with zero.
    const int auditoria = conta("SELECT COUNT(*) FROM Rirod_AUDIT");
    {
        // t is never committed, so leaving this block undoes everything done through it.
        db::Transaction t(db());
        AlteraTratamentoPublicacoes(db(), {l.Items(0).ID}, {2, "IGNORADO", "ANA", {}});
        // Inside the transaction the history row is visible, which shows that the zero after the
        // block comes from the rollback and not from a change that wrote nothing.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes_Historico"), 1);
        // The caller's next step fails: its transaction is rolled back.
        EXPECT_ANY_THROW(db().exec("INSERT INTO Rirod_Publicacoes (publicador) VALUES ('x')"));
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes_Historico"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT"), auditoria);
    EXPECT_EQ(conta("SELECT status FROM Rirod_Publicacoes"), 0);
    // A change that goes through writes one history and one audit row.
    EXPECT_EQ(AlteraTratamentoPublicacoes(db(), {l.Items(0).ID}, {2, "IGNORADO", "ANA", {}}), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Publicacoes_Historico"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TPublicacao' AND Operacao = 'IGNORADO' AND par1 = 'Ignoradas'"), 1);
}

TEST_P(ArmazemTest, DataPublicacaoMaisAntiga)
{
    // With no matching row the answer is an empty string, not a default date.
    EXPECT_EQ(DataPublicacaoMaisAntiga("Snap%"), "");
    TListaPublicador l;
    registro(l, "Snap", "1").DataPublicacao = QDateTime(QDate(2024, 2, 5), QTime(0, 0));
    registro(l, "Snap", "2").DataPublicacao = QDateTime(QDate(2023, 12, 1), QTime(0, 0));
    // This row is the oldest of the three, but its provider does not match "Snap%", so it must not
    // decide the result. Of the two Snap dates, 01/12/2023 is earlier than 05/02/2024.
    registro(l, "Kurier", "3").DataPublicacao = QDateTime(QDate(2022, 1, 1), QTime(0, 0));
    GravaPublicacoes(&log, l, {}, cpSnap, {});
    EXPECT_EQ(DataPublicacaoMaisAntiga("Snap%"), "01/12/2023");
    // The quotes are part of the value being compared, so the condition inside them has no effect
    // and no provider matches.
    EXPECT_EQ(DataPublicacaoMaisAntiga("x' OR '1'='1"), "");
}

// Tests written with TEST_P run only when their suite is instantiated, so this line has to stay
// with the fixture.
LAVRIX_INSTANTIATE_DB_TEST(ArmazemTest);

} // namespace
