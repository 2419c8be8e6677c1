// Document counts, removal and file moves of records, and the folder
// synchronisation state, on both engines.
#include "core/routines/documentosged.h"
#include "core/routines/sincronizacao.h"
#include "coretest.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::core;

namespace {
using ::lavrix::text::s;
} // namespace

class DocumentosGed : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        login(s("ana"), s("D8"));
        DefineDeletaGedVinculo(true);
    }
    void TearDown() override
    {
        DefineDeletaGedVinculo(false);
        setOperacaoArquivo({});
        CoreDbTest::TearDown();
    }
    int documento(const QString& tabela, const QString& codigo, const QVariant& idOr = {})
    {
        return db().scalar(s("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR, Id_OR, Nome) VALUES (:t, :c, :i, 'doc.pdf') "
                             "RETURNING ID_doc"),
                           {{"t", tabela}, {"c", codigo}, {"i", idOr}})
            .toInt();
    }
    void liga(int doc, const QString& tabela, const QString& codigo, const QVariant& idOr = {})
    {
        db().exec(s("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or, Id_id_or) VALUES (:d, :t, :c, :i)"),
                  {{"d", doc}, {"t", tabela}, {"c", codigo}, {"i", idOr}});
    }
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
};

TEST_P(DocumentosGed, CountsDistinctDocuments)
{
    const int d = documento(s("Clientes"), s("C1"));
    liga(d, s("Clientes"), s("C1"));
    liga(d, s("Clientes"), s("C1"));
    EXPECT_EQ(QtdDocsGEDTexto(0, s("C1"), s("Clientes")), s("( 1 )"));
    EXPECT_EQ(QtdDocsGED(0, s("C1"), s("Clientes")), 1);
    // Without a row id every call reads again.
    liga(documento(s("Clientes"), s("C1")), s("Clientes"), s("C1"));
    EXPECT_EQ(QtdDocsGEDTexto(0, s("C1"), s("Clientes")), s("( 2 )"));
    EXPECT_EQ(QtdDocsGEDTexto(0, s("C2"), s("Clientes")), QString());
    EXPECT_EQ(QtdDocsGED(0, s("C2"), s("Clientes")), 0);
    EXPECT_EQ(QtdDocsGEDTexto(0, QString(), s("Clientes")), QString());
    // Narrowed by row id; kept while the row id, key and table stay.
    const int m = documento(s("Pastas"), s("P1"), 10);
    liga(m, s("Pastas"), s("P1"), 10);
    EXPECT_EQ(QtdDocsGEDTexto(10, s("P1"), s("Pastas")), s("( 1 )"));
    EXPECT_EQ(QtdDocsGEDTexto(12, s("P1"), s("Pastas")), QString());
    const int m2 = documento(s("Pastas"), s("P1"), 10);
    liga(m2, s("Pastas"), s("P1"), 10);
    EXPECT_EQ(QtdDocsGEDTexto(10, s("P1"), s("Pastas")), s("( 2 )"));
    EXPECT_EQ(QtdDocsGEDTexto(10, s("P1"), s("Pastas")), s("( 2 )"));
    EXPECT_EQ(QtdDocsGEDTexto(0, s("P1"), s("Pastas")), s("( 2 )"));
}

TEST_P(DocumentosGed, DeletesARecordsDocuments)
{
    const int d = documento(s("Clientes"), s("C1"));
    liga(d, s("Clientes"), s("C1"));
    const int outro = documento(s("Clientes"), s("C2"));
    liga(outro, s("Clientes"), s("C2"));
    DefineDeletaGedVinculo(false);
    EXPECT_FALSE(ApagaGEDRegistro(s("Clientes"), s("C1")));
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Codigo_OR = 'C1'")), 1);
    DefineDeletaGedVinculo(true);
    EXPECT_FALSE(ApagaGEDRegistro(s("Clientes"), QString()));
    EXPECT_TRUE(ApagaGEDRegistro(s("Clientes"), s("C1")));
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Codigo_OR = 'C1'")), 0);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_codigo_or = 'C1'")), 0);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_codigo_or = 'C2'")), 1);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GED VINC' AND Operacao = 'Apagar' AND par2 = 'C1'")), 1);
}

TEST_P(DocumentosGed, DeletesOnlyTheGivenMovementsDocuments)
{
    for (int mov : {10, 11, 12}) liga(documento(s("Pastas"), s("P1"), mov), s("Pastas"), s("P1"), mov);
    liga(documento(s("Pastas"), s("P1")), s("Pastas"), s("P1"));
    EXPECT_TRUE(ApagaGEDRegistro(s("Movimentacoes"), s("P1"), {}));
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Ged_Main")), 4);
    EXPECT_TRUE(ApagaGEDRegistro(s("movimentacoes"), s("P1"), {10, 12}));
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Ged_Main")), 2);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Id_OR = 11")), 1);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_or IN (10, 12)")), 0);
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_GEDlig")), 2);
}

TEST_P(DocumentosGed, FailedDeleteKeepsTheLinks)
{
    const int d = documento(s("Clientes"), s("C1"));
    liga(d, s("Clientes"), s("C1"));
    // The tags and the owner-data view depend on the table on PostgreSQL.
    db().exec(engine() == db::Engine::PostgreSQL ? s("DROP TABLE Rirod_Ged_Main CASCADE") : s("DROP TABLE Rirod_Ged_Main"));
    EXPECT_FALSE(ApagaGEDRegistro(s("Clientes"), s("C1")));
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_GEDlig")), 1);
}

TEST_P(DocumentosGed, MovesAFileIntoItsFolder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QFile f(tmp.filePath(s("peca.docx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    const QString pasta = MoveArquivoPastaTemp(tmp.path(), s("peca.docx"), s("Proc"), s("-01 ção"));
    EXPECT_EQ(pasta, tmp.path() + s("/P-01/"));
    EXPECT_TRUE(QFile::exists(tmp.filePath(s("P-01/peca.docx"))));
    EXPECT_FALSE(QFile::exists(tmp.filePath(s("peca.docx"))));
    EXPECT_EQ(MoveArquivoPastaTemp(tmp.path(), s("falta.docx"), s("P"), s("1")), QString());
    EXPECT_TRUE(prompts.records().isEmpty());
    // Copying keeps the source.
    EXPECT_TRUE(MoveCopiaArquivo(tmp.filePath(s("P-01/peca.docx")), tmp.path(), false));
    EXPECT_TRUE(QFile::exists(tmp.filePath(s("peca.docx"))));
    EXPECT_TRUE(QFile::exists(tmp.filePath(s("P-01/peca.docx"))));
}

TEST_P(DocumentosGed, AMoveClaimedButMissingIsAudited)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    setOperacaoArquivo([](const QString&, const QString&, bool) { return true; });
    EXPECT_FALSE(MoveCopiaArquivo(tmp.filePath(s("a.txt")), tmp.filePath(s("b.txt")), true));
    EXPECT_EQ(prompts.texts(), QStringList{s("a operação não pode ser realizada.")});
    db::Query q = db().select(s("SELECT par1, par2 FROM Rirod_AUDIT WHERE Arquivo = 'ROTINAS' AND Operacao = 'ERROFILEEXIST'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("par1"), tmp.filePath(s("b.txt")));
    EXPECT_EQ(q.text("par2"), tmp.filePath(s("a.txt")));
    prompts.clear();
    setOperacaoArquivo([](const QString&, const QString&, bool) { return false; });
    EXPECT_FALSE(MoveCopiaArquivo(tmp.filePath(s("a.txt")), tmp.filePath(s("b.txt")), false));
    EXPECT_EQ(prompts.texts(), QStringList{s("a operação não pode ser realizada.")});
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ROTINAS'")), 1);
}

TEST_P(DocumentosGed, SynchronisationStates)
{
    db().exec(s("INSERT INTO Rirod_Pastas_Sync (Codigo_Comp, FlagProcessado_Sync) VALUES ('P1', 1), ('P1', 0), ('P2', 1)"));
    struct Caso {
        const char* tabela;
        const char* chave;
        const char* esperado;
    } casos[] = {{"Rirod_Pastas_Sync", "P1", "Em sincronia"},
                 {"Rirod_Pastas_Sync", "P2", "Sincronizado"},
                 {"Rirod_Pastas_Sync", "P3", ".................."},
                 {"Rirod_Pastas", "P1", "Sem resultado"}};
    for (const Caso& c : casos) EXPECT_EQ(StatusSincronizacao(s(c.tabela), s("Codigo_Comp"), s(c.chave)), s(c.esperado)) << c.chave;
    // No query at all for a table without "_Sync".
    db().exec(s("DROP TABLE Rirod_Pastas_Sync"));
    EXPECT_EQ(StatusSincronizacao(s("Rirod_Pastas"), s("x"), s("P1")), s("Sem resultado"));
    EXPECT_THROW(StatusSincronizacao(s("Rirod_Outra_Sync"), s("Codigo_Comp"), s("P1")), std::invalid_argument);
}

TEST_P(DocumentosGed, SynchronisationKeysAndServers)
{
    db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado) VALUES ('P1', 'C1', '1', 'C1', 'ADV'), "
                "('P2', 'C2', '1', 'C2', 'ADV2'), ('P3', 'C3', '1', 'C3', 'ADV3')"));
    db().exec(s("INSERT INTO Rirod_Sync_Serv (servidor) VALUES ('local')"));
    db().exec(s("INSERT INTO Rirod_Sync_Chave (chave_sync, servidor, servidor_destino) VALUES ('K1', 'local', 'remoto.exemplo'), "
                "('K2', 'outro', 'nao.exemplo')"));
    db().exec(s("INSERT INTO Rirod_Sync_Vinculo (chave_local, chave_gerada, chave_sync) VALUES ('P1', 'R-77', 'K1'), "
                "('P2', 'R-78', 'K2')"));
    db().exec(s("INSERT INTO Rirod_Sync_ConfigCliente (codigo_cliente, endereco_cli) VALUES ('C2', 'cliente.exemplo'), "
                "('ADV3', 'advogado.exemplo')"));
    const auto id = [&](const char* pasta) {
        return db().scalar(s("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{"p", s(pasta)}}).toString();
    };
    EXPECT_EQ(BuscaChaveGeradaSync(s("P1")), s("R-77"));
    EXPECT_EQ(BuscaChaveGeradaSync(s("P9")), QString());
    EXPECT_EQ(BuscaServidorDestinoSync(id("P1"), s("P1")), s("remoto.exemplo"));
    // Linked to a server of another installation: the client's address.
    EXPECT_EQ(BuscaServidorDestinoSync(id("P2"), s("P2")), s("cliente.exemplo"));
    EXPECT_EQ(BuscaServidorDestinoSync(id("P3"), s("P3")), s("advogado.exemplo"));
    EXPECT_EQ(BuscaServidorDestinoSync(s("abc"), s("P3")), QString());
}

LAVRIX_INSTANTIATE_DB_TEST(DocumentosGed);
