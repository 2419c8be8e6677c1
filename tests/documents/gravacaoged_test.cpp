// The documents' one writer on both engines: the link row of a new
// document, the rows a delete removes (never the file), the expense prefix,
// the folder id and the owner kind's spelling.
#include "documents/data/gravacaoged.h"
#include "support/dbtest.h"

#include <QFile>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Builds documents in memory, saves them through InsereDocumentoGed and checks what reached the
// tables. The checks read either through LeDocumentoGed or by counting rows with plain SQL, so the
// links, versions and tags are seen without the reader's help. The tests that delete or update
// first insert their own documents and work from the id the insert returned.
class GravacaoGed : public test::DbTest {
protected:
    int conta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    // Fills the structure only; nothing is saved until a test passes it to InsereDocumentoGed. No
    // file is created at /tmp/inicial.pdf, so the insert has to work without reading it.
    DocumentoGed documento(const QString& tabela, const QString& codigo, int idOr = 0)
    {
        DocumentoGed d;
        d.tabelaOr = tabela;
        d.codigoOr = codigo;
        d.idOr = idOr;
        d.descricao = QStringLiteral("Petição inicial");
        d.nome = QStringLiteral("inicial.pdf");
        d.link = QStringLiteral("/tmp/inicial.pdf");
        d.responsavel = QStringLiteral("ana");
        d.data = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
        return d;
    }
};

TEST_P(GravacaoGed, InsertWritesExactlyOneOwnLink)
{
    DocumentoGed d = documento(QStringLiteral("Pastas"), QStringLiteral("P-1"), 7);
    const int id = InsereDocumentoGed(db(), d, {});
    // The insert reports the new id twice, as its result and in the caller's structure, so the
    // structure can be used further without being read again.
    EXPECT_EQ(d.idDoc, id);
    // The count over the document alone rules out extra links; the next count, with the owner's
    // three fields, shows that the single row is the right one.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d"), {{"d", id}}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d AND Id_tabela_or = 'Pastas' "
                                   "AND Id_codigo_or = 'P-1' AND Id_id_or = 7"),
                    {{"d", id}}),
              1);
    const auto lido = LeDocumentoGed(db(), id);
    ASSERT_TRUE(lido.has_value());
    // documento() sets neither status nor version, so this and the next check cover the values a
    // new document starts with.
    EXPECT_EQ(lido->arqStatus, status_ged::NaoProcessado);
    EXPECT_EQ(lido->arqVersao, 1);
    EXPECT_EQ(lido->descricao, QStringLiteral("Petição inicial"));
    // The same owner cannot hold the document twice.
    EXPECT_ANY_THROW(db().exec(QStringLiteral("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) "
                                              "VALUES ('Pastas', 'P-1', 7, :d)"),
                               {{"d", id}}));
}

TEST_P(GravacaoGed, DeleteRemovesLinksVersionsAndTagsButNotTheFile)
{
    QTemporaryDir dir;
    // A real file is written so that the check on its existence after the delete means something.
    const QString arquivo = dir.filePath(QStringLiteral("GED000000001_V1.pdf"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF");
    f.close();
    DocumentoGed d = documento(QStringLiteral("Agenda"), QStringLiteral("15"));
    d.link = arquivo;
    const int id = InsereDocumentoGed(db(), d, {});
    // A neighbour of the same kind with another code, there to show a delete that reaches too far.
    DocumentoGed outro = documento(QStringLiteral("Agenda"), QStringLiteral("16"));
    const int idOutro = InsereDocumentoGed(db(), outro, {});
    // Gives the document a second owner. With the link written by the insert it now has two, and
    // the delete has to remove both, not only the one of its own owner.
    db().exec(QStringLiteral("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES ('Pastas', 'P-9', 0, :d)"),
              {{"d", id}});
    db().exec(QStringLiteral("INSERT INTO Rirod_Ged_Hist (Id_doc, Hist_versao, Hist_link, Hist_Nick, Hist_usuario) "
                             "VALUES (:d, 1, :l, 'GED000000001_V1.pdf', 'ana')"),
              {{"d", id}, {"l", arquivo}});
    const int meta = db().scalar(QStringLiteral("INSERT INTO Rirod_ged_MetaCod (MDC_Categoria, MDC_Descricao) VALUES ('Tipo', 'Contrato') "
                                                "RETURNING MDC_ID"))
                         .toInt();
    // Both documents carry the same tag, so a delete that went by tag instead of by document would
    // also strip the other one.
    for (int doc : {id, idOutro})
        db().exec(QStringLiteral("INSERT INTO Rirod_ged_Meta (MD_IDDOC, MD_IDMETA) VALUES (:d, :m)"), {{"d", doc}, {"m", meta}});

    ApagaDocumentosGed(db(), {id});

    // All four queries take the id as :d, which lets one loop run them; the text after the check
    // names the table that still has rows.
    for (const char* t : {"SELECT COUNT(*) FROM Rirod_Ged_Main WHERE ID_doc = :d", "SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d",
                          "SELECT COUNT(*) FROM Rirod_Ged_Hist WHERE Id_doc = :d", "SELECT COUNT(*) FROM Rirod_ged_Meta WHERE MD_IDDOC = :d"})
        EXPECT_EQ(conta(QString::fromLatin1(t), {{"d", id}}), 0) << t;
    EXPECT_TRUE(QFile::exists(arquivo));
    // The other document keeps its rows.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d"), {{"d", idOutro}}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_ged_Meta WHERE MD_IDDOC = :d"), {{"d", idOutro}}), 1);
}

TEST_P(GravacaoGed, ExpenseDescriptionPrefixFollowsTheParameter)
{
    // Each pass inserts a new document under the same expense 42. That is allowed because a link
    // is unique per owner and document, not per owner.
    for (bool ligado : {false, true}) {
        DocumentoGed d = documento(QStringLiteral("Debite"), QStringLiteral("42"));
        d.descricao = QStringLiteral("Recibo");
        OpcoesGravacaoGed o;
        o.concatenaNumeroDebite = ligado;
        const int id = InsereDocumentoGed(db(), d, o);
        // The prefix is the owner's code and " - ": 42 and Recibo are stored as "42 - Recibo".
        EXPECT_EQ(LeDocumentoGed(db(), id)->descricao, ligado ? QStringLiteral("42 - Recibo") : QStringLiteral("Recibo"));
    }
    // Only expense documents get it.
    DocumentoGed p = documento(QStringLiteral("Pastas"), QStringLiteral("42"));
    p.descricao = QStringLiteral("Recibo");
    EXPECT_EQ(LeDocumentoGed(db(), InsereDocumentoGed(db(), p, {true}))->descricao, QStringLiteral("Recibo"));
}

TEST_P(GravacaoGed, FolderIdAndSingleBackslashesOnEverySave)
{
    // The folder has to exist before the document is saved: documento() leaves idPasta alone, so
    // the writer finds it by the code P-5.
    const int pasta = db().scalar(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES ('P-5', 'P', '5') "
                                                 "RETURNING id_pasta"))
                          .toInt();
    DocumentoGed d = documento(QStringLiteral("Pastas"), QStringLiteral("P-5"));
    const int id = InsereDocumentoGed(db(), d, {});
    EXPECT_EQ(LeDocumentoGed(db(), id)->idPasta.toInt(), pasta);

    // The source text has four backslashes, which is two at run time; one must remain in the
    // table.
    DocumentoGed c = documento(QStringLiteral("CENTRO\\\\01"), QStringLiteral("01"));
    const int idc = InsereDocumentoGed(db(), c, {});
    EXPECT_EQ(LeDocumentoGed(db(), idc)->tabelaOr, QStringLiteral("CENTRO\\01"));
    // The link row repeats the owner's kind, so it needs the same spelling as the document's row
    // or the two would no longer match.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Id_tabela_or FROM Rirod_GEDlig WHERE Id_id_doc = :d"), {{"d", idc}}).toString(),
              QStringLiteral("CENTRO\\01"));
    DocumentoGed lido = *LeDocumentoGed(db(), idc);
    // Doubles the backslash again on a document already stored with one, to show that the update
    // reduces it as the insert does.
    lido.tabelaOr = QStringLiteral("CENTRO\\\\01");
    lido.descricao = QStringLiteral("Orçamento");
    AtualizaDocumentoGed(db(), lido);
    EXPECT_EQ(LeDocumentoGed(db(), idc)->tabelaOr, QStringLiteral("CENTRO\\01"));
    EXPECT_EQ(LeDocumentoGed(db(), idc)->descricao, QStringLiteral("Orçamento"));
}

LAVRIX_INSTANTIATE_DB_TEST(GravacaoGed);

} // namespace
