// The search of the publication import on both engines: provider text
// files into the work table, matching to folders, marks, the Data Venia
// table, and the work tables of two connections.
#include "core/coretest.h"
#include "core/routines/log.h"
#include "platform/db/query.h"
#include "publications/escritordbase.h"
#include "publications/rules/importacaopublicacoes.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/rules/tthreadimportacao.h"
#include "publications/data/u_publicador.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

// Each test starts with four folders: P1 holds lawsuit 12345 itself, P2 holds it only through its
// current distribution row, P3 has no number and P4 has 777. A line with 12345 therefore matches
// two folders, which is why many counts below are 2.
class ImportacaoTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // A skip or fatal failure in the base class returns only from the base method, so it is
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::log::setTempFolderForTesting(temp.path() + "/");
        login("ANA", "P5");
        // The folders store the code "TJ", while the work table is expected to show this
        // description.
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJ', 'Tribunal de Justiça')");
        pasta("P1", "12345", "C1");
        pasta("P2", "", "C2");
        // The digits-only column is the one that equals the number in the file; the formatted one
        // keeps its dot.
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_NumPrc_Sonumeros, D_Atual) VALUES ('P2', '12.345', '12345', 1)");
        pasta("P3", "", "C3");
        pasta("P4", "777", "C4");
    }
    void TearDown() override
    {
        core::log::setTempFolderForTesting({});
        CoreDbTest::TearDown();
    }
    // The number goes into the digits-only column, so pass it without punctuation. The one code
    // fills both Codigo_Comp and Codigo.
    void pasta(const QString& codigo, const QString& numero, const QString& cliente)
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, NumPrc1_Sonumeros, Tribunal, Status) "
                  "VALUES (:c, :c, '1', :cli, :n, 'TJ', 'Ativo')",
                  {{"c", codigo}, {"n", numero}, {"cli", cliente}});
    }
    // Stores a publication of lawsuit 12345 on the same day that linha() uses by default, and
    // returns its id so that a file line can refer to it.
    qint64 publicacao(int status, const QString& texto = "Pub armazenada")
    {
        return db().scalar("INSERT INTO Rirod_Publicacoes (publicador, numero_processo, data_publicacao, texto, status) "
                           "VALUES ('AASP', '12345', :d, :t, :s) RETURNING id",
                           {{"d", QDateTime(QDate(2023, 1, 15), QTime(0, 0))}, {"t", texto}, {"s", status}})
            .toLongLong();
    }
    // Builds a line of the old RodOdu layout: 13 fields counted from zero, with the unset ones
    // left empty. For "12345" and "Pub A" it gives ";;;;;;12345;;;;;;20230115;;;;;;Pub
    // A;;;;;;;;;d;;;XYZ;;;0;;;".
    static QString linha(const QString& numero, const QString& texto, const QString& origem = "XYZ", qint64 cod = 0,
                         const QString& data = "20230115")
    {
        QStringList c(13);
        c[2] = numero;
        c[4] = data;
        c[6] = texto;
        c[9] = "d";
        c[10] = origem;
        c[11] = QString::number(cod);
        return c.join(";;;");
    }
    // The counter gives each call its own file name, so a test can import several files. The file
    // is closed when the QFile goes out of scope on return, so the import finds it complete.
    QString arquivo(const QStringList& linhas)
    {
        const QString p = temp.path() + QStringLiteral("/rododu%1.txt").arg(++arquivos);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(linhas.join("\r\n").toUtf8());
        return p;
    }
    OpcoesImportacao opcoes(bool retiraZeros = false)
    {
        OpcoesImportacao o;
        o.layout = lpRodOdu;
        o.versao = VersaoRodOdu::Antigo;
        // Given to rows whose line has an origin the layout doesn't accept, such as the "XYZ" that
        // linha() uses by default.
        o.origemPadrao = "RodOdu /TXT Padrão - Antigo";
        o.retiraZeros = retiraZeros;
        o.usuario = "ANA";
        return o;
    }
    // folder of each row with that text, sorted.
    QStringList pastas(const QString& texto)
    {
        QStringList r;
        // A row without a folder comes back as an empty string, while a text that was not imported
        // gives an empty list. The tests depend on that difference. Sorting makes the result
        // independent of insertion order.
        db::Query q = db().select("SELECT COALESCE(Codigo_Comp, '') FROM RovOzuz WHERE Decisao = :t ORDER BY Codigo_Comp", {{"t", texto}});
        while (q.next()) r << q.value(0).toString();
        return r;
    }

    // GoogleTest creates a new fixture object for each test, so the directory and the counter
    // start afresh.
    QTemporaryDir temp;
    int arquivos = 0;
};

// Four lines cover two matches, an empty number, a number with leading zeros and a date the layout
// can't read.
TEST_P(ImportacaoTest, MatchesFoldersByNumberAndInstance)
{
    const ResultadoImportacao r = ImportaArquivoTexto(
        db(), arquivo({linha("12345", "Pub A"), linha("", "Pub B"), linha("000777", "Pub C"), linha("1", "Pub D", "XYZ", 0, "2023-01-15")}),
        opcoes());
    EXPECT_EQ(r.aviso.tipo, AvisoImportacao::Nenhum);
    // Counts lines, not rows: three lines were taken, but "Pub A" has a row for each of its two
    // folders, so the work table holds four.
    EXPECT_EQ(r.inseridas, 3);
    EXPECT_EQ(pastas("Pub A"), QStringList({"P1", "P2"}));
    // An empty number must not match P3, whose own number is empty too.
    EXPECT_EQ(pastas("Pub B"), QStringList({""}));
    // P4 holds 777, but leading zeros count unless the option removes them.
    EXPECT_EQ(pastas("Pub C"), QStringList({""}));
    // The dashed date is not a form this layout reads, so the line is dropped without a warning.
    EXPECT_TRUE(pastas("Pub D").isEmpty());
    // Courts, statuses and the origin of a line naming none.
    EXPECT_EQ(db().scalar("SELECT Tribunal FROM RovOzuz WHERE Codigo_Comp = 'P1'").toString(), "Tribunal de Justiça");
    EXPECT_EQ(db().scalar("SELECT Status FROM RovOzuz WHERE Codigo_Comp = 'P1'").toString(), "Ativo");
    EXPECT_EQ(db().scalar("SELECT OrigemPub FROM RovOzuz WHERE Codigo_Comp = 'P1'").toString(), "RodOdu /TXT Padrão - Antigo");
    // No line came from the store, so even the highest code is -1.
    EXPECT_EQ(db().scalar("SELECT MAX(CodPub) FROM RovOzuz").toLongLong(), -1);
    // The rows without a folder are listed in the details.
    EXPECT_TRUE(r.detalhes.contains("Processo      : 000777"));
    EXPECT_TRUE(r.detalhes.contains("Motivo        : Processo não localizado"));
    // Only lines without a folder belong in the details, and "Pub A" found two.
    EXPECT_FALSE(r.detalhes.contains("Pub A"));
}

// Both passes use the same connection. The second expects P4 alone, so the folderless row of the
// first pass must be gone: an import replaces the work table's content and does not add to it.
TEST_P(ImportacaoTest, LeadingZeroOption)
{
    for (const bool retira : {false, true}) {
        ImportaArquivoTexto(db(), arquivo({linha("000777", "Pub C")}), opcoes(retira));
        EXPECT_EQ(pastas("Pub C"), QStringList({retira ? "P4" : ""})) << retira;
    }
}

// Tells apart lines whose origin starts with "Pub-", where the code is the id of a stored
// publication, from lines of a provider file, where an equal code is a coincidence and must not
// change the store.
TEST_P(ImportacaoTest, MarksTouchTheStoreOnlyForStoredRows)
{
    const qint64 armazenada = publicacao(0);
    const qint64 outra = publicacao(0);
    const qint64 duplicada = publicacao(4);
    // The ignored entries need the same day as the file lines to be found.
    const QDateTime dia(QDate(2023, 1, 15), QTime(0, 0));
    for (const QString& t : {QString("Ignorada A"), QString("Ignorada B")})
        db().exec("INSERT INTO Rirod_Publicacoes_Ignoradas (cod_publicador, data_publicacao, descricao, chave_md5) "
                  "VALUES ('rododuArquivo', :d, :t, :k)",
                  {{"d", dia}, {"t", t}, {"k", ChaveIgnorada(t)}});
    // The second text differs from its ignored entry only in case and is still recognised. The
    // last two lines share one code but differ in origin, so only the "Pub-AASP" one may count as
    // a duplicate.
    ImportaArquivoTexto(db(),
                        arquivo({linha("12345", "Ignorada A", "Pub-AASP", armazenada),
                                 linha("12345", "ignorada b", "rododuWS", outra),
                                 linha("12345", "Duplicada", "Pub-AASP", duplicada),
                                 linha("12345", "Arquivo", "rododuWS", duplicada)}),
                        opcoes());
    // The stored publication of a "Pub-" row is ignored through the store's service.
    EXPECT_EQ(db().scalar("SELECT status FROM Rirod_Publicacoes WHERE id = :id", {{"id", armazenada}}).toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT acao_tratamento FROM Rirod_Publicacoes WHERE id = :id", {{"id", armazenada}}).toString(),
              "IGNORADO_AUT");
    EXPECT_GT(db().scalar("SELECT COUNT(*) FROM Rirod_Publicacoes_Historico WHERE id_publicacao = :id", {{"id", armazenada}}).toInt(), 0);
    // A file row whose code equals a store id leaves that publication alone.
    EXPECT_EQ(db().scalar("SELECT status FROM Rirod_Publicacoes WHERE id = :id", {{"id", outra}}).toInt(), 0);
    // The row is marked in the work table even though the store was left alone, once for P1 and
    // once for P2.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RovOzuz WHERE Decisao = 'ignorada b' AND Ignorado = 1").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RovOzuz WHERE Decisao = 'Duplicada' AND Duplicada = 1").toInt(), 2);
    // The code equals the id of a publication with status 4, but the origin is not the store's, so
    // that status is not applied.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RovOzuz WHERE Decisao = 'Arquivo' AND Duplicada = 1").toInt(), 0);
}

// The movement's description equals the publication's text except for case, including the accented
// letter. It belongs to P1, so the row of P2 must stay open for import although it comes from the
// same line.
TEST_P(ImportacaoTest, MovementAlreadyMadeMarksTheRowImported)
{
    const qint64 ident = db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, integracao, integracao_ident, "
                                     "integracao_id) VALUES ('P1', :d, '999', 'PUB JÁ FEITA', 1, 'x', -1) RETURNING Ident",
                                     {{"d", QDateTime(QDate(2023, 1, 15), QTime(0, 0))}})
                             .toLongLong();
    ImportaArquivoTexto(db(), arquivo({linha("12345", "pub já feita")}), opcoes());
    EXPECT_EQ(db().scalar("SELECT IdentMov FROM RovOzuz WHERE Codigo_Comp = 'P1'").toLongLong(), ident);
    EXPECT_EQ(db().scalar("SELECT Importado FROM RovOzuz WHERE Codigo_Comp = 'P2'").toInt(), 0);
}

// Discarding works by lawsuit number and reaches three places: the work table, the provider's log
// and the stored publications.
TEST_P(ImportacaoTest, DiscardedLawsuitMarksRowsAndStore)
{
    const qint64 armazenada = publicacao(0);
    // The discard is dated two weeks before the publication, so it covers later publications of
    // the lawsuit too.
    db().exec("INSERT INTO Rirod_Publicacoes_Desprezadas (cod_publicador, data_publicacao, descricao, chave_processo) "
              "VALUES ('rododuArquivo', :d, '0012.345', '12345')",
              {{"d", QDateTime(QDate(2023, 1, 1), QTime(0, 0))}});
    // "0012345" must match 12345 despite its zeros; 999 is the control that must keep status 0.
    db().exec("INSERT INTO Rirod_RodOdu_Log (codPublicacao, numero_processo, status) VALUES ('5', '0012345', 0), ('6', '999', 0)");
    ImportaArquivoTexto(db(), arquivo({linha("12345", "Pub A")}), opcoes());
    EXPECT_EQ(db().scalar("SELECT status FROM Rirod_RodOdu_Log WHERE codPublicacao = '5'").toInt(), 3);
    EXPECT_EQ(db().scalar("SELECT usuario_pub_ignorada FROM Rirod_RodOdu_Log WHERE codPublicacao = '5'").toString(), "ANA");
    EXPECT_EQ(db().scalar("SELECT status FROM Rirod_RodOdu_Log WHERE codPublicacao = '6'").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RovOzuz WHERE Desprezada = 1").toInt(), 2);
    // The file line carries no store id, so this publication is reached only through its number,
    // 12345.
    EXPECT_EQ(db().scalar("SELECT status FROM Rirod_Publicacoes WHERE id = :id", {{"id", armazenada}}).toInt(), 3);
}

// The work table is temporary and belongs to one connection, so two users can import at the same
// time under the same table name.
TEST_P(ImportacaoTest, TwoConnectionsSeeOnlyTheirOwnRows)
{
    db::Database outra = secondConnection();
    ImportaArquivoTexto(db(), arquivo({linha("12345", "Pub A")}), opcoes());
    ImportaArquivoTexto(outra, arquivo({linha("777", "Pub C"), linha("", "Pub B"), linha("", "Pub E")}), opcoes());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RovOzuz").toInt(), 2);
    // 777 finds P4 and the two lines without a number give one row each: 1 + 1 + 1 = 3.
    EXPECT_EQ(outra.scalar("SELECT COUNT(*) FROM RovOzuz").toInt(), 3);
    // Dropping the table on one connection must leave the other's in place.
    ApagaTabelaTemporaria(outra, TabelaTrabalho);
    EXPECT_TRUE(TabelaTemporariaExiste(db(), TabelaTrabalho));
    EXPECT_FALSE(TabelaTemporariaExiste(outra, TabelaTrabalho));
}

TEST_P(ImportacaoTest, MessagesStopBeforeWriting)
{
    EXPECT_EQ(ImportaArquivoTexto(db(), "", opcoes()).aviso.texto, "O caminho para Importação do arquivo txt não foi preenchido.");
    EXPECT_EQ(ImportaArquivoTexto(db(), temp.path() + "/nada.txt", opcoes()).aviso.texto, "Arquivo para Importação não encontrado.");
    // Both errors are found before the work table is created, so a wrong path leaves nothing
    // behind.
    EXPECT_FALSE(TabelaTemporariaExiste(db(), TabelaTrabalho));
}

// Of three movements in the file only one is staged: the first already exists in P1, and the last
// belongs to a folder whose check flag is off.
TEST_P(ImportacaoTest, DataVeniaTableIntoMovements)
{
    db().exec("UPDATE Rirod_Pastas SET Dtv_Num_1 = 'DV-1', Dtv_ChecaP_1 = 1, OutraParte = 'Fulano', Advogado = 'ADV' WHERE Codigo_Comp = 'P1'");
    db().exec("UPDATE Rirod_Pastas SET Dtv_Num_2 = 'DV-2', Dtv_ChecaP_2 = 0 WHERE Codigo_Comp = 'P3'");
    // Same day as the first movement in the memo, with a description that starts with its text.
    // That is enough to count as already present.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) VALUES ('P1', :d, '999', 'Intimação da parte e mais')",
              {{"d", QDateTime(QDate(2023, 1, 10), QTime(0, 0))}});
    const QString base = temp.path() + "/processo";
    test::escreveDBase(base, test::camposDataVenia(),
                       {{{"CHAVEPROC", "DV-1"},
                         {"TRAMITA", "chave=1\r\nDt=10/01/2023\r\nHr=10:00\r\nTxt=Intimação \"da\" parte\r\n"
                                     "Dt=15/01/2023\r\nHr=11:00\r\nTxt=Sentença\r\n publicada"}},
                        {{"CHAVEPROC", "DV-2"}, {"TRAMITA", "Dt=01/01/2023\r\nHr=1\r\nTxt=não checada"}}});
    const ResultadoImportacao r = ImportaDataVenia(db(), base + ".dbf");
    EXPECT_EQ(r.aviso.tipo, AvisoImportacao::Nenhum);
    ASSERT_EQ(db().scalar("SELECT COUNT(*) FROM Datav_insert").toInt(), 1);
    // The text ran over two lines in the memo; the line break is dropped and the blank that starts
    // the second line separates the words.
    EXPECT_EQ(db().scalar("SELECT teto_mov FROM Datav_insert").toString(), "Sentença publicada");
    EXPECT_EQ(db().scalar("SELECT outraparte FROM Datav_insert").toString(), "Fulano");
    EXPECT_EQ(InsereMovimentacoesDataVenia(db(), "ANA", "Data Venia-Antigo", "obs", false), 1);
    // The lawyer is not in the file but comes from the folder's own record.
    EXPECT_EQ(db().scalar("SELECT Advogado FROM Rirod_ProcMov WHERE Descricao = 'Sentença publicada'").toString(), "ADV");
    EXPECT_FALSE(db().scalar("SELECT Dt_UltCheck FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").isNull());
    EXPECT_EQ(ImportaDataVenia(db(), temp.path() + "/nada.dbf").aviso.texto,
              "Houve um erro ao Abrir o arquivo, cheque se ele existe e se o Path esta correto ou se outro aplicativo não esta "
              "com ele aberto.");
}

// A memo damaged in the second record, after the first was already matched
// and staged: the import says which file is damaged and keeps nothing of it.
// A damaged table header stops before the work table is touched.
TEST_P(ImportacaoTest, DataVeniaDanificadoNadaImporta)
{
    db().exec("UPDATE Rirod_Pastas SET Dtv_Num_1 = 'DV-1', Dtv_ChecaP_1 = 1 WHERE Codigo_Comp = 'P1'");
    const QString base = temp.path() + "/processo";
    // Kept as bytes because its length is needed below to find the second memo.
    const QByteArray primeiro = "Dt=10/01/2023\r\nHr=10:00\r\nTxt=Primeiro andamento";
    test::escreveDBase(base, test::camposDataVenia(),
                       {{{"CHAVEPROC", "DV-1"}, {"TRAMITA", QString::fromLatin1(primeiro)}},
                        {{"CHAVEPROC", "DV-1"}, {"TRAMITA", "Dt=11/01/2023\r\nHr=10:00\r\nTxt=Segundo"}}},
                       true);
    {
        // FoxPro memo blocks of 64 bytes after a 512-byte header: the second
        // memo follows the first; its length says 4 GiB.
        QFile memo(base + ".fpt");
        // Opened for reading and writing, since write-only would empty the file.
        ASSERT_TRUE(memo.open(QIODevice::ReadWrite));
        // The first memo takes 8 + 47 = 55 bytes, rounded up to one block of 64. The second starts
        // at 512 + 64 = 576, and its length field is four bytes further on, at 580.
        ASSERT_TRUE(memo.seek(512 + ((8 + primeiro.size() + 63) / 64) * 64 + 4));
        memo.write(QByteArray("\xFF\xFF\xFF\xFF", 4));
    }
    ResultadoImportacao r = ImportaDataVenia(db(), base + ".dbf");
    EXPECT_EQ(r.aviso.tipo, AvisoImportacao::Erro);
    EXPECT_TRUE(r.aviso.texto.startsWith("O arquivo " + base + ".fpt está danificado")) << r.aviso.texto.toStdString();
    EXPECT_EQ(r.inseridas, 0);
    // The table exists, but the row staged from the first record must be gone, or half a file
    // could be turned into movements.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Datav_insert").toInt(), 0);

    QFile tabela(base + ".dbf");
    // Cuts the file inside the 32-byte main header.
    ASSERT_TRUE(tabela.resize(20));
    // Dropped so that the last check can tell whether the second import created it again.
    db().exec("DROP TABLE Datav_insert");
    r = ImportaDataVenia(db(), base + ".dbf");
    EXPECT_EQ(r.aviso.texto, "O arquivo " + base + ".dbf está danificado e não pode ser lido: o cabeçalho está incompleto.");
    EXPECT_FALSE(TabelaTemporariaExiste(db(), TabelaDataVenia));
}

LAVRIX_INSTANTIATE_DB_TEST(ImportacaoTest);

} // namespace
