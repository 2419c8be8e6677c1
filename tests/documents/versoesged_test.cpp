// The store's versions on both engines, the store root and work folder in
// temporary folders: check-in, check-out, giving back and freezing as a
// table of cases, a failure after the copy, two connections on one
// document, two working copies of one name, the text of a .docx written by
// python-docx, and the automatic storing the other screens use.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/armazemged.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/metadadosged.h"
#include "documents/rules/versoesged.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Every test gets a temporary tree of its own: "cofre" is the store, "trabalho" holds the work
// copies, "origem" the sources and "tmp" the re-saved files. The calls take their settings from
// amb, and the tests judge the outcome by reading the rows and the files again.
class VersoesGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp() leaves just that function, so it has to be
        // tested here before db() is used. TearDown() still runs after this return.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        // The acting user is "ana" while novo() writes "bia" into the row, so the tests can tell
        // who did a step from who held the document before it.
        core::session().userCode = QStringLiteral("ana");
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v, GED_PathWorkPlace = :t",
                  {{"v", dir.filePath("cofre")}, {"t", dir.filePath("trabalho")}});
        // The row is changed by plain SQL first, then the data module is refreshed, and amb is
        // taken last, so that it starts from the settings of this test.
        core::datamGer().RefreshSistema();
        core::datamGer().reabreAuditoria();
        amb = AmbienteVersaoGedAtual(dir.filePath("cofre"));
        amb.pastaTemporaria = dir.filePath("tmp");
    }
    void TearDown() override
    {
        // These hooks and the session outlive the fixture. They are reset before dir is destroyed,
        // so the next test does not inherit a store set up for this one.
        ui_common::setDocumentStore(nullptr);
        ui_common::setDocumentFetch(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Writes a source file and returns its path; a second call with the same name replaces the
    // content. The file is closed when f goes out of scope, so the bytes are there before the
    // caller uses the path. EXPECT is used because ASSERT needs a function returning void.
    QString arquivo(const QString& nome, const QByteArray& conteudo = "conteudo")
    {
        QDir().mkpath(dir.filePath("origem"));
        const QString c = dir.filePath("origem/" + nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return c;
    }
    // Replaces the whole content; the parent folder must exist. A failed ASSERT leaves this helper
    // but not the calling test, which goes on to its own checks.
    static void escreve(const QString& caminho, const QByteArray& conteudo)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
        f.write(conteudo);
    }
    // The marker text keeps a file that cannot be opened apart from an empty one when contents are
    // compared.
    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    // Inserts the row alone: nothing is copied, and link still points at the source. "texto
    // anterior" is there so that a test can see whether a check-in replaced the text or kept it.
    int novo(const QString& caminho, const QString& usuario = QStringLiteral("bia"))
    {
        DocumentoGed d;
        d.tabelaOr = "Pastas";
        d.codigoOr = "P-1";
        d.descricao = "Contrato";
        d.link = caminho;
        d.nome = QFileInfo(caminho).fileName();
        d.responsavel = usuario;
        d.arqUsuario = usuario;
        d.texto = "texto anterior";
        d.data = QDateTime::currentDateTime();
        return InsereDocumentoGed(db(), d, {});
    }
    // Reads the row afresh at each call, so a DocumentoGed taken earlier does not follow later
    // changes. A missing row gives a default document instead of an error.
    DocumentoGed linha(int id) { return LeDocumentoGed(db(), id).value_or(DocumentoGed{}); }
    int conta(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }
    // par1 is compared as text, hence the id is bound as a string.
    int auditoria(const QString& operacao, int id)
    {
        return conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GED' AND Operacao = :o AND par1 = :d",
                     {{"o", operacao}, {"d", QString::number(id)}});
    }
    int historicos(int id) { return conta("SELECT COUNT(*) FROM Rirod_Ged_Hist WHERE Id_doc = :d", {{"d", id}}); }

    // Deleted with its content when the fixture is destroyed, which comes after TearDown().
    QTemporaryDir dir;
    // Tests that vary a setting mostly work on a copy. Changing amb itself is also harmless to the
    // others, since googletest builds a new fixture for each test.
    AmbienteVersaoGed amb;
};

TEST_P(VersoesGedTest, FirstCheckInOutAndInAgainAndGivingBack)
{
    const int id = novo(arquivo("contrato.pdf", "v1"));
    // The options are, in order: write a new version, delete the source, re-save Word files. Empty
    // braces give a new version and keep the source.
    DesfechoVersaoGed r = CheckinGed(db(), id, {}, amb);
    ASSERT_TRUE(r.ok) << r.avisos.join('|').toStdString();
    DocumentoGed d = linha(id);
    // The id is padded with zeros to nine digits: id 7 gives GED000000007_V1.pdf. "GED" is the
    // prefix set in SetUp().
    const QString nick1 = QStringLiteral("GED%1_V1.pdf").arg(id, 9, 10, QLatin1Char('0'));
    EXPECT_EQ(d.arqStatus, status_ged::Guardado);
    EXPECT_EQ(d.arqVersao, 1);
    EXPECT_EQ(d.arqNick, nick1);
    EXPECT_EQ(d.arqTipo, "pdf");
    // The folder below the store root is the document's tabelaOr, "Pastas" in novo().
    EXPECT_EQ(d.link, dir.filePath("cofre/Pastas/" + nick1));
    EXPECT_EQ(d.arqUsuario, "ana");
    EXPECT_EQ(le(d.link), "v1");
    // isWritable() is true for root whatever the mode bits say, so the owner's write bit is looked
    // at too. The check fails only when both report the file as writable.
    EXPECT_FALSE(QFileInfo(d.link).isWritable() && QFileInfo(d.link).permissions().testFlag(QFileDevice::WriteOwner));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("origem/contrato.pdf"))); // "10" keeps the source
    EXPECT_EQ(historicos(id), 1);
    // The history row names the holder before the check-in, "bia", although the document itself
    // now carries "ana".
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Hist WHERE Id_doc = :d AND Hist_versao = 1 AND Hist_usuario = 'bia' "
                    "AND Hist_Nick = :n",
                    {{"d", id}, {"n", nick1}}),
              1);
    EXPECT_EQ(auditoria("CheckinNV", id), 1);

    // Out (by ana), edited and in: version 2, its history row by the holder.
    r = CheckoutGed(db(), id, amb);
    ASSERT_TRUE(r.ok) << r.avisos.join('|').toStdString();
    d = linha(id);
    EXPECT_EQ(d.arqStatus, status_ged::Retirado);
    EXPECT_EQ(d.arqUsuario, "ana");
    // The work copy goes into a folder named after the id and keeps the original name, not the
    // nick: id 7 gives trabalho/7/contrato.pdf.
    EXPECT_EQ(d.link, dir.filePath(QStringLiteral("trabalho/%1/contrato.pdf").arg(id)));
    EXPECT_EQ(auditoria("Checkout", id), 1);
    // After a check-out link points to the work copy, so this edits that file and leaves the
    // stored version alone.
    escreve(d.link, "v2");
    r = CheckinGed(db(), id, {}, amb);
    ASSERT_TRUE(r.ok) << r.avisos.join('|').toStdString();
    d = linha(id);
    EXPECT_EQ(d.arqVersao, 2);
    EXPECT_EQ(d.arqStatus, status_ged::Guardado);
    EXPECT_EQ(le(d.link), "v2");
    // Version 2 has a file of its own; the one of version 1 must keep its bytes.
    EXPECT_EQ(le(dir.filePath("cofre/Pastas/" + nick1)), "v1");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Hist WHERE Id_doc = :d AND Hist_versao = 2 AND Hist_usuario = 'ana'", {{"d", id}}), 1);

    // Out and given back: version, text and history unchanged.
    ASSERT_TRUE(CheckoutGed(db(), id, amb).ok);
    escreve(linha(id).link, "descartado");
    // With the first option false the document is given back: the edited work copy is dropped,
    // link returns to the stored version 2, and the audit row is CheckinSV instead of CheckinNV.
    r = CheckinGed(db(), id, {false, false, false}, amb);
    ASSERT_TRUE(r.ok) << r.avisos.join('|').toStdString();
    d = linha(id);
    EXPECT_EQ(d.arqStatus, status_ged::Guardado);
    EXPECT_EQ(d.arqVersao, 2);
    EXPECT_EQ(d.texto, "texto anterior");
    EXPECT_EQ(le(d.link), "v2");
    EXPECT_EQ(historicos(id), 2);
    EXPECT_EQ(auditoria("CheckinSV", id), 1);
    // Another user's check-out cannot be checked in.
    ASSERT_TRUE(CheckoutGed(db(), id, amb).ok);
    AmbienteVersaoGed outro = amb;
    outro.usuario = "bia";
    r = CheckinGed(db(), id, {}, outro);
    EXPECT_FALSE(r.ok);
    // conflito marks a refusal caused by the state or holder of the row, as opposed to a problem
    // with the file.
    EXPECT_TRUE(r.conflito);
    EXPECT_EQ(linha(id).arqVersao, 2);
}

TEST_P(VersoesGedTest, SizeRulesAndTheSourceFile)
{
    struct Caso {
        const char* nome;
        // In Kb, with 0 meaning no limit: 1 lets 1024 bytes through and refuses 1025, while 0
        // stores 5000 bytes.
        int limiteKb;
        // With this set an empty file is refused even without a limit, and the warning is worded
        // differently.
        bool usaTamanho;
        qint64 bytes;     // -1: a folder stands where the file should be (unreadable)
        const char* aviso; // empty: stored
    } casos[] = {
        {"grande.pdf", 1, false, 1025, "Atenção! O arquivo é maior que o limite de 1 Kb estabelecido pelo Adm. do sistema para envio. Operação abortada"},
        {"limite.pdf", 1, false, 1024, ""},
        {"vazio.pdf", 1, false, 0, "Atenção! O arquivo tem problemas ou está vazio, verifique."},
        {"ilegivel.pdf", 1, false, -1, "Atenção! O arquivo tem problemas ou está vazio, verifique."},
        {"vazio2.pdf", 0, true, 0, "Atenção! O arquivo tem problemas/ vazio, verifique."},
        {"semlimite.pdf", 0, false, 5000, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString caminho;
        if (c.bytes < 0) {
            caminho = dir.filePath(QString::fromLatin1(c.nome));
            // The path exists but cannot be read as a file, which must give the same warning as an
            // empty one.
            QDir().mkpath(caminho);
        } else {
            caminho = arquivo(QString::fromLatin1(c.nome), QByteArray(int(c.bytes), 'x'));
        }
        const int id = novo(caminho);
        // A fresh copy for each case, so no limit carries over to the next.
        AmbienteVersaoGed a = amb;
        a.tamanhoMaximoKb = c.limiteKb;
        a.usaTamanhoArquivo = c.usaTamanho;
        const DesfechoVersaoGed r = CheckinGed(db(), id, {true, true, false}, a);
        // The warnings hold accented letters and need UTF-8; the file names are plain ASCII.
        const QString aviso = QString::fromUtf8(c.aviso);
        EXPECT_EQ(r.ok, aviso.isEmpty());
        EXPECT_EQ(r.avisos, aviso.isEmpty() ? QStringList() : QStringList{aviso});
        EXPECT_EQ(linha(id).arqStatus, aviso.isEmpty() ? status_ged::Guardado : status_ged::NaoProcessado);
        // "11" deletes the source only after a good store.
        EXPECT_EQ(QFileInfo::exists(caminho), !aviso.isEmpty());
        // Just the case over the limit leaves this audit row; empty and unreadable files are
        // refused without it.
        EXPECT_EQ(auditoria("ArqTamExc", id), c.bytes == 1025 ? 1 : 0);
    }
    // A check-out's return is not measured.
    const int id = novo(arquivo("pequeno.pdf", "x"));
    ASSERT_TRUE(CheckinGed(db(), id, {}, amb).ok);
    ASSERT_TRUE(CheckoutGed(db(), id, amb).ok);
    // One byte over the 1 Kb limit set below, a size refused above for a first check-in, yet it is
    // stored as version 2.
    escreve(linha(id).link, QByteArray(1025, 'y'));
    AmbienteVersaoGed a = amb;
    a.tamanhoMaximoKb = 1;
    EXPECT_TRUE(CheckinGed(db(), id, {}, a).ok);
    EXPECT_EQ(linha(id).arqVersao, 2);
}

// A failure serves as the probe here: with no usable temporary folder, ok is false exactly when a
// re-save was attempted.
TEST_P(VersoesGedTest, WordResaveFollowsTheExactExtension)
{
    // The temporary folder cannot be made: a re-save fails, a file without one stores.
    escreve(dir.filePath("bloqueio"), "arquivo");
    AmbienteVersaoGed a = amb;
    a.pastaTemporaria = dir.filePath("bloqueio");
    struct Caso {
        const char* nome;
        bool somenteLeitura;
        // Expected result: ".docx" is re-saved whatever the flag, but the match is case-sensitive,
        // so ".DOCX" is not. ".doc" is re-saved only with wordSomenteLeitura, and ".pdf" not even
        // then.
        bool resalva;
    } casos[] = {{"a.docx", false, true}, {"b.DOCX", false, false}, {"c.doc", false, false}, {"d.doc", true, true}, {"e.pdf", true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        a.wordSomenteLeitura = c.somenteLeitura;
        const int id = novo(arquivo(QString::fromLatin1(c.nome)));
        const DesfechoVersaoGed r = CheckinGed(db(), id, {true, false, true}, a);
        EXPECT_EQ(r.ok, !c.resalva);
        // Without "Grava Título .doc" nothing is re-saved.
        if (c.resalva) EXPECT_TRUE(CheckinGed(db(), id, {true, false, false}, a).ok);
    }
    // The re-saved copy is stored and removed from the temporary folder.
    const int id = novo(arquivo("f.docx", "palavra"));
    // Uses amb, whose temporary folder can be created, so the re-save succeeds this time.
    ASSERT_TRUE(CheckinGed(db(), id, {true, false, true}, amb).ok);
    EXPECT_EQ(le(linha(id).link), "palavra");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("tmp/Lavrix/f.docx")));
}

TEST_P(VersoesGedTest, TextOfADocxWrittenByPythonDocx)
{
    const QString caminho = dir.filePath("origem/peticao.docx");
    // The script writes straight to this path without going through arquivo(), so the folder has
    // to be made first.
    QDir().mkpath(dir.filePath("origem"));
    QProcess p;
    p.start("/usr/bin/python3", {QStringLiteral(LAVRIX_TESTS_DIR "/support/word_docx.py"), "write", caminho});
    // Also false when the process could not be started, so a missing interpreter stops the test
    // here.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Must be set before the check-in, which is the step that fills texto.
    amb.gravarTextoDoc = true;
    const int id = novo(caminho);
    ASSERT_TRUE(CheckinGed(db(), id, {}, amb).ok);
    const QString texto = linha(id).texto;
    // Paragraphs are separated by a newline, and a marker that occurs twice in one paragraph is
    // kept twice.
    EXPECT_TRUE(texto.startsWith("Cliente: <VCLIENTE>\nFatura <VNUMFATURA> / <VNUMFATURA>\nObs: <VOBS>\n")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Total <VTOTAL>")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Cabecalho")); // the header is not the main text
    // A binary .doc keeps the text it has.
    const int doc = novo(arquivo("antigo.doc", QByteArray::fromHex("d0cf11e0a1b11ae1")));
    ASSERT_TRUE(CheckinGed(db(), doc, {}, amb).ok);
    EXPECT_EQ(linha(doc).texto, "texto anterior");
}

// The planted history row already holds version 1, so the database write fails once the file has
// been copied. Both the copy and the change to the row must then be undone.
TEST_P(VersoesGedTest, AFailureAfterTheCopyKeepsNothing)
{
    const QString origem = arquivo("parecer.pdf", "p");
    const int id = novo(origem);
    // A history row of the version the check-in is about to write.
    db().exec("INSERT INTO Rirod_Ged_Hist (Id_doc, Data_hist, Hist_versao, Hist_link, Hist_Nick, Hist_usuario) "
              "VALUES (:d, :t, 1, 'x', 'x', 'bia')",
              {{"d", id}, {"t", QDateTime::currentDateTime()}});
    // The second option asks for the source to be deleted. That it still exists below shows that
    // the deletion waits for a successful store.
    const DesfechoVersaoGed r = CheckinGed(db(), id, {true, true, false}, amb);
    EXPECT_FALSE(r.ok);
    const DocumentoGed d = linha(id);
    EXPECT_EQ(d.arqStatus, status_ged::NaoProcessado);
    EXPECT_EQ(d.link, origem);
    EXPECT_TRUE(QDir(dir.filePath("cofre/Pastas")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(origem));
    // The one row is the planted one; the failed check-in added none.
    EXPECT_EQ(historicos(id), 1);
    // Once the stray row is gone the document is checked in.
    db().exec("DELETE FROM Rirod_Ged_Hist WHERE Id_doc = :d", {{"d", id}});
    EXPECT_TRUE(CheckinGed(db(), id, {}, amb).ok);
    EXPECT_EQ(historicos(id), 1);
}

TEST_P(VersoesGedTest, TwoConnectionsOnOneDocument)
{
    const int id = novo(arquivo("acordo.pdf"));
    ASSERT_TRUE(CheckinGed(db(), id, {}, amb).ok);
    db::Database outra = secondConnection();
    AmbienteVersaoGed bia = amb;
    bia.usuario = "bia";
    // A work folder of its own lets the test see that the refused check-out left no file behind.
    bia.pastaTrabalho = dir.filePath("trabalho-bia");
    ASSERT_TRUE(CheckoutGed(db(), id, amb).ok);
    DesfechoVersaoGed r = CheckoutGed(outra, id, bia);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.conflito);
    EXPECT_EQ(r.avisos, QStringList{"Operação não pode ser realizada."});
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("trabalho-bia/%1/acordo.pdf").arg(id))));
    EXPECT_EQ(linha(id).arqUsuario, "ana");
    // A freeze racing the check-out finds the row taken.
    EXPECT_TRUE(CongelaGed(outra, id).conflito);
    EXPECT_EQ(linha(id).arqStatus, status_ged::Retirado);
    // A check-in that read the row before another change writes nothing.
    NovaVersaoGed v;
    v.idDoc = id;
    // The status matches the row, but the holder read is "bia" while the row says "ana". That
    // difference alone must make the write return false.
    v.statusLido = status_ged::Retirado;
    v.titularLido = "bia";
    v.versao = 2;
    v.nick = "x";
    v.link = "x";
    v.data = QDateTime::currentDateTime();
    EXPECT_FALSE(GravaVersaoGed(outra, v));
    // The row of the first check-in; neither the check-out nor the refused write adds history.
    EXPECT_EQ(historicos(id), 1);
}

TEST_P(VersoesGedTest, FrozenDocumentsAndTwoWorkingCopiesOfOneName)
{
    QDir().mkpath(dir.filePath("origem/b"));
    // Both documents are named contrato.docx and are out at the same time, so their work copies
    // must not overwrite each other.
    const int a = novo(arquivo("contrato.docx", "A1"));
    const QString outroCaminho = dir.filePath("origem/b/contrato.docx");
    escreve(outroCaminho, "B1");
    const int b = novo(outroCaminho);
    for (int id : {a, b}) ASSERT_TRUE(CheckinGed(db(), id, {}, amb).ok);
    for (int id : {a, b}) ASSERT_TRUE(CheckoutGed(db(), id, amb).ok);
    escreve(linha(a).link, "A2");
    escreve(linha(b).link, "B2");
    EXPECT_NE(linha(a).link, linha(b).link);
    for (int id : {a, b}) ASSERT_TRUE(CheckinGed(db(), id, {}, amb).ok);
    EXPECT_EQ(le(linha(a).link), "A2");
    EXPECT_EQ(le(linha(b).link), "B2");

    // Frozen: no check-out, still fetched; unfrozen with its audit row.
    ASSERT_TRUE(CongelaGed(db(), a).ok);
    EXPECT_EQ(linha(a).arqStatus, status_ged::Congelado);
    EXPECT_TRUE(CheckoutGed(db(), a, amb).conflito);
    const QString copia = dir.filePath("copia/contrato.docx");
    // The version number picks the file: 1 brings "A1", and the next call replaces the same copy
    // with "A2". The target folder is not made by the test, so fetch() has to create it.
    EXPECT_TRUE(buscaDocumentoGed().fetch(a, 1, QString(), copia));
    EXPECT_EQ(le(copia), "A1");
    EXPECT_TRUE(buscaDocumentoGed().fetch(a, 2, QString(), copia));
    EXPECT_EQ(le(copia), "A2");
    // Stored files are read-only, but a fetched copy must be one the user can change.
    EXPECT_TRUE(QFileInfo(copia).permissions().testFlag(QFileDevice::WriteOwner));
    EXPECT_EQ(auditoria("Descongelar", a), 0);
    ASSERT_TRUE(DescongelaGed(db(), a).ok);
    EXPECT_EQ(linha(a).arqStatus, status_ged::Guardado);
    EXPECT_EQ(auditoria("Descongelar", a), 1);
    // The document is back to Guardado, so there is nothing left to unfreeze.
    EXPECT_TRUE(DescongelaGed(db(), a).conflito);
}

TEST_P(VersoesGedTest, AutomaticStoringForOtherScreens)
{
    // GravaArquivoGED() works through this hook, so it is installed before the first call;
    // TearDown() takes it out again.
    ui_common::setDocumentStore(&armazemGed());
    const QString pdf = arquivo("Fatura_901.PDF", "%PDF-1.4");
    // Emptied first, so that any text found afterwards belongs to the call below.
    prompts.clear();
    ASSERT_TRUE(ui_common::GravaArquivoGED(pdf, "CPR", "77", "Fatura 901"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    const int id = conta("SELECT ID_doc FROM Rirod_Ged_Main WHERE Tabela_OR = 'CPR' AND Codigo_OR = '77'");
    ASSERT_GT(id, 0);
    DocumentoGed d = linha(id);
    EXPECT_EQ(d.descricao, "Fatura 901");
    EXPECT_EQ(d.nome, "Fatura_901.PDF");
    EXPECT_EQ(d.arqVersao, 1);
    EXPECT_EQ(d.arqStatus, status_ged::Guardado);
    EXPECT_EQ(le(d.link), "%PDF-1.4");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d AND Id_tabela_or = 'CPR' AND Id_codigo_or = '77'",
                    {{"d", id}}),
              1);

    // Inside the caller's transaction with a movement's sub-id: rolled back, nothing stays but the returned copy.
    QString guardado;
    {
        // t is not committed, so leaving the block rolls back the rows store() wrote on the same
        // connection.
        db::Transaction t(db());
        guardado = armazemGed().store(arquivo("peca.pdf", "peca"), "peca.pdf", "Pastas", "P-9", "GED - peca.pdf", 12);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Codigo_OR = 'P-9' AND Id_OR = 12"), 1);
        EXPECT_EQ(le(guardado), "peca");
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Codigo_OR = 'P-9'"), 0);
    // No history row may be left pointing at a document that was rolled back.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Hist h WHERE NOT EXISTS (SELECT 1 FROM Rirod_Ged_Main m WHERE m.ID_doc = h.Id_doc)"), 0);

    // A refused store leaves no row and tells why.
    int antes = conta("SELECT COUNT(*) FROM Rirod_Ged_Main");
    QDir().mkpath(dir.filePath("origem/pasta.pdf"));
    // Called directly, store() reports a refusal by throwing; GravaArquivoGED() below returns
    // false and shows one message instead.
    EXPECT_THROW(armazemGed().store(dir.filePath("origem/pasta.pdf"), "pasta.pdf", "CPR", "78", "x", 0), std::runtime_error);
    prompts.clear();
    EXPECT_FALSE(ui_common::GravaArquivoGED(dir.filePath("origem/ausente.docx"), "CPR", "78", "Fatura Word"));
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith("Erro ao gravar documento Word no GED.\n")) << prompts.texts()[0].toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), antes);
    // Makes room for the one document stored below as code 80. The attempts with 81 and 79 must
    // add none, which the last count confirms.
    ++antes;
    // The subsystem's own entry: the move choice, the new id and the failed step.
    const QString movido = arquivo("movido.pdf", "m");
    ResultadoArmazemGed g = GuardaArquivoGed(db(), {movido, "movido.pdf", "CPR", "80", "Movido", 0, true}, amb, false);
    EXPECT_EQ(g.passo, PassoFalhoGed::Nenhum);
    EXPECT_GT(g.idDoc, 0);
    EXPECT_FALSE(QFileInfo::exists(movido));
    EXPECT_EQ(le(g.guardado), "m");
    // The previous call moved this file away, so the same path now fails at the copy step, with id
    // 0 and no row.
    g = GuardaArquivoGed(db(), {movido, "movido.pdf", "CPR", "81", "Movido", 0, true}, amb, false);
    EXPECT_EQ(g.passo, PassoFalhoGed::Copia);
    EXPECT_EQ(g.idDoc, 0);
    EXPECT_EQ(g.erro, "a operação não pode ser realizada.");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Codigo_OR = '81'"), 0);
    // Without a store folder.
    db().exec("UPDATE Rirod_Default_ SET GED_PathVault = ''");
    // Without this refresh the change made by SQL would not be sure to reach the data module
    // before store() runs.
    core::datamGer().RefreshSistema();
    EXPECT_THROW(armazemGed().store(pdf, "Fatura_901.PDF", "CPR", "79", "x", 0), std::runtime_error);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), antes);
}

// TEST_P bodies run only once their suite is instantiated; this runs them on both engines.
LAVRIX_INSTANTIATE_DB_TEST(VersoesGedTest);

} // namespace
