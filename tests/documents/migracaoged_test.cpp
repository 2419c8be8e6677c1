// The migrations of older documents into the store on both engines, the
// store root, the source files and the result file in temporary folders:
// the older product's index as a table of its edge cases, the contract,
// folder and movement paths of the migration screen, and the shared
// migration with a test dialog through its interface.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "documents/armazemged.h"
#include "documents/migracaodocumentosged.h"
#include "documents/rules/migracaoged.h"
#include "documents/screens/tfrm_dyses.h"
#include "support/screentest.h"
#include "ui_common/migraged.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

class DialogoMigraTeste final : public ui_common::DialogoMigraGed {
public:
    ui_common::EscolhaMigraGed escolha;
    // Stays 0 until the dialog is run, so a 0 after a migration means that it stopped earlier.
    int modoVisto = 0;
    ui_common::EscolhaMigraGed executa(QWidget*, int modo) override
    {
        modoVisto = modo;
        return escolha;
    }
};

class MigracaoGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base may have skipped or failed, and then there is no database to prepare.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        core::session().userCode = QStringLiteral("ana");
        // GED_usar 2 and a prefix that is not empty are what the migration requires; the tests for
        // its checks take away one at a time. Both store folders lie in the temporary folder and
        // are not created here.
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v, GED_PathWorkPlace = :t",
                  {{"v", dir.filePath("cofre")}, {"t", dir.filePath("trabalho")}});
        // Must follow the UPDATE, or the settings loaded before it would stay in force.
        core::datamGer().RefreshSistema();
        core::datamGer().reabreAuditoria();
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) VALUES "
                  "('P1', '1', '1', 'C1', 'Ação um'), ('P2', '2', '2', 'C2', 'Ação dois')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('SENT', 'Sentença')");
        // The result file goes here. The folder exists from the start, so a missing file means
        // that none was written.
        QDir().mkpath(dir.filePath("resultado"));
    }
    void TearDown() override
    {
        // The service and the session outlive a single test, so both are reset here; otherwise the
        // next test could find this one's dialog or user.
        core::installService<ui_common::DialogoMigraGed>(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Creates the parent folders as needed and returns the full path, ready to be stored in a
    // table. The file is closed when the function returns, before any migration reads it.
    QString arquivo(const QString& relativo, const QByteArray& conteudo = "conteudo")
    {
        const QString c = dir.filePath(relativo);
        QDir().mkpath(QFileInfo(c).absolutePath());
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return c;
    }
    int conta(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }
    // Returns the Ident the database gave the row, which the stored document should carry in
    // Id_OR. The default code exists in Rirod_CodMov; a test can pass one that does not.
    int movimento(const QString& pasta, const QString& documento, const QString& codMov = QStringLiteral("SENT"))
    {
        return db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Documento) VALUES (:p, :c, :d) RETURNING Ident",
                           {{"p", pasta}, {"c", codMov}, {"d", documento}})
            .toInt();
    }
    QStringList resultado()
    {
        QFile f(dir.filePath("resultado/Lavrix_Resultado_importacao.txt"));
        // A marker keeps a missing file apart from an empty one, which would give an empty list.
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<ausente>")};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The test and the registry share one object, so a test can change the choices after
    // installing it and read modoVisto once the migration has run.
    std::shared_ptr<DialogoMigraTeste> dialogo(bool ok = true, bool ignorar = false)
    {
        auto d = std::make_shared<DialogoMigraTeste>();
        d->escolha.ok = ok;
        d->escolha.diretorio = dir.filePath("resultado");
        d->escolha.ignorarExistente = ignorar;
        core::installService<ui_common::DialogoMigraGed>(d);
        return d;
    }
    // Makes a result that failed at the given step, for tests that replace the real store. Being
    // static, it can be called from lambdas that capture nothing.
    static ResultadoArmazemGed falha(PassoFalhoGed passo)
    {
        ResultadoArmazemGed r;
        r.passo = passo;
        r.erro = "falhou";
        return r;
    }
    QTemporaryDir dir;
};

TEST_P(MigracaoGedTest, DisysFilesFoundByTheirIndexAndStoredOnce)
{
    const int mov = movimento("P1", QString());
    // D005 is left out on purpose. A state of NULL and an empty one both mean not yet migrated:
    // D001 has the first, D002 the second, and both are stored.
    db().exec("INSERT INTO rirod_ged_disys (COD_DOCTO, DESCR_CHAVE1, DESCR_CHAVE5, statusaux) VALUES "
              "('D001', :m, 'P2', NULL), ('D002', 'abc', 'P2', ''), ('D003', '999999', 'NAO', NULL), "
              "('D004', :m, 'P1', NULL), ('D006', '', 'P1', NULL), ('D007', 'x', 'P1', NULL)",
              {{"m", QString::number(mov)}});
    struct Caso {
        const char* arquivo;
        const char* log;      // the line after the path, "" for none
        const char* dono;
        // Tells whether the stored row should carry the movement's Ident or 0.
        bool movimento;
    };
    // D003 and D006 fail in different ways. The number 999999 names no movement and NAO names no
    // folder, while D006 has a good folder in key 5 that is not used, because key 1 is empty.
    const Caso casos[] = {
        {"D001.pdf", "Migrado", "P1", true},   // key 1 names a movement: its folder
        {"D002.txt", "Migrado", "P2", false},  // key 1 not a number: the folder of key 5
        {"D003.pdf", "", "", false},           // neither exists: skipped
        {"D004.docx", "", "", false},          // looked up as "D004." and not found
        {"D005.pdf", "", "", false},           // no index row
        {"D006.pdf", "", "", false},           // key 1 empty
        {"D007.pdf", "Falha", "", false},      // the store refuses it
    };
    for (const Caso& c : casos) arquivo(QStringLiteral("disys/") + c.arquivo);
    QDir().mkpath(dir.filePath("disys/sub"));
    // The same name one level down: it would be stored as a second D002 if the run went into
    // subfolders.
    arquivo("disys/sub/D002.txt");
    // Refuses one file and hands the others to the real store, so a failure can be seen amid
    // normal ones.
    const GuardaMigracaoGed guarda = [](const EntradaArmazemGed& e) {
        return e.nome == "D007.pdf" ? falha(PassoFalhoGed::Copia) : ArmazenaMigracaoGed(e);
    };
    const QStringList log = MigraArquivosDisys(db(), dir.filePath("disys"), guarda);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // Searches by full path, so the copy in the subfolder cannot be taken for the file itself.
        const int i = int(log.indexOf(dir.filePath(QStringLiteral("disys/") + c.arquivo)));
        ASSERT_GE(i, 0) << log.join('|').toStdString();
        // The last path in the log may have nothing after it, and then an empty text stands in for
        // the next line.
        const QString seguinte = i + 1 < log.size() ? log[i + 1] : QString();
        // An empty expectation means no result line: what follows is another path or the end of
        // the log.
        if (*c.log) EXPECT_EQ(seguinte, QString::fromLatin1(c.log));
        else EXPECT_TRUE(seguinte != "Migrado" && seguinte != "Falha") << seguinte.toStdString();
        // Everything before the first dot, so "D004.docx" gives D004, the code as it stands in the
        // index.
        const QString codigo = QString::fromLatin1(c.arquivo).section('.', 0, 0);
        // Only a stored file is marked in the index. D007 was refused and keeps its old state, so
        // a later run can try it again.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_ged_disys WHERE COD_DOCTO = :c AND statusaux = 'migrado'", {{"c", codigo}}),
                  QString::fromLatin1(c.log) == "Migrado" ? 1 : 0);
        if (QString::fromLatin1(c.log) == "Migrado")
            EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = :p AND Nome = :n "
                            "AND Descricao = :n AND Id_OR = :i",
                            {{"p", c.dono}, {"n", c.arquivo}, {"i", c.movimento ? mov : 0}}),
                      1);
    }
    EXPECT_EQ(log.count("Migrado"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 2);
    // A second run finds nothing left to migrate.
    const QStringList outra = MigraArquivosDisys(db(), dir.filePath("disys"), guarda);
    // D001 and D002 are now marked as migrated and are passed over, and the refused file still
    // adds nothing.
    EXPECT_EQ(outra.count("Migrado"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 2);
    // No directory: nothing listed.
    EXPECT_TRUE(MigraArquivosDisys(db(), QString(), guarda).isEmpty());
}

TEST_P(MigracaoGedTest, ContractFolderAndMovementPaths)
{
    const QString contrato = arquivo("antigos/contrato.pdf");
    // CT2 names a file that does not exist and CT3 has no path. Neither gets a log line, so the
    // expected log holds CT1 alone.
    db().exec("INSERT INTO Rirod_Doc_Contrato (Contrato, Tipo, PathDoc, Descricao) VALUES "
              "('CT1', 'Aditivo', :a, 'Aditivo de prazo'), ('CT2', 'Aditivo', :b, 'Ausente'), ('CT3', 'Aditivo', NULL, 'Sem')",
              {{"a", contrato}, {"b", dir.filePath("antigos/ausente.pdf")}});
    const QString peticao = arquivo("antigos/peticao.doc");
    db().exec("UPDATE Rirod_Pastas SET Documento = :d WHERE Codigo_Comp = 'P1'", {{"d", peticao}});
    // Another path without a file, which leaves P2 out of the folder log.
    db().exec("UPDATE Rirod_Pastas SET Documento = :d WHERE Codigo_Comp = 'P2'", {{"d", dir.filePath("antigos/nada.doc")}});
    const int mov = movimento("P2", arquivo("antigos/sentenca.pdf"));
    // This file exists, but its movement code has no row in Rirod_CodMov, so the movement is not
    // listed.
    movimento("P2", arquivo("antigos/semcodigo.pdf"), "XXX");

    const GuardaMigracaoGed guarda = &ArmazenaMigracaoGed;
    EXPECT_EQ(MigraArquivosContratos(db(), guarda), QStringList({"CT1 :: " + contrato, "Migrado"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Contrato' AND Codigo_OR = 'CT1' "
                    "AND Descricao = 'Aditivo de prazo' AND Nome = 'contrato.pdf'"),
              1);
    // The folder documents are stored again on every run.
    EXPECT_EQ(MigraArquivosPastas(db(), guarda), QStringList({"P1 :: " + peticao, "Migrado"}));
    EXPECT_EQ(MigraArquivosPastas(db(), guarda), QStringList({"P1 :: " + peticao, "Migrado"}));
    // Two rows from the two calls above: a folder's document is neither marked nor checked against
    // what is already stored.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = 'P1' "
                    "AND Descricao = '*** Documento migrado ***'"),
              2);
    EXPECT_EQ(MigraArquivosMovimentacoes(db(), guarda), QStringList({"P2 :: " + dir.filePath("antigos/sentenca.pdf"), "Migrado"}));
    // The description is the one of the movement's code, SENT, and not the file's name.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Codigo_OR = 'P2' AND Id_OR = :i AND Descricao = 'Sentença'", {{"i", mov}}), 1);
    // A refused store is logged and the old path stays.
    EXPECT_EQ(MigraArquivosContratos(db(), [](const EntradaArmazemGed&) { return falha(PassoFalhoGed::Insercao); }),
              QStringList({"CT1 :: " + contrato, "Falha"}));
    EXPECT_EQ(scalar("SELECT Documento FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(), peticao);
}

TEST_P(MigracaoGedTest, TheMigrationStopsOnItsChecks)
{
    // The dialog would accept, so each stop below comes from the migration's own checks.
    auto d = dialogo();
    MigracaoDocumentosGedArmazem m;
    // No.
    prompts.answer(ui::Answer::No);
    m.MigraDocumentosGED(1);
    EXPECT_EQ(prompts.texts(), QStringList({kConfirmaMigracaoGed}));
    // The question comes first, and a No ends the run before the dialog opens.
    EXPECT_EQ(d->modoVisto, 0);
    // The store not in use.
    db().exec("UPDATE Rirod_Default_ SET GED_usar = 1");
    core::datamGer().RefreshSistema();
    // Forgets the earlier prompts, so the next comparison covers one run only.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    m.MigraDocumentosGED(1);
    EXPECT_EQ(prompts.texts(), QStringList({kConfirmaMigracaoGed, kSemGedMigracao}));
    // The store without its prefix.
    db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = ''");
    core::datamGer().RefreshSistema();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    m.MigraDocumentosGED(1);
    EXPECT_EQ(prompts.texts(), QStringList({kConfirmaMigracaoGed, kGedNaoConfiguradoMigracao}));
    EXPECT_EQ(d->modoVisto, 0);
    // None of the three stopped runs left a result file.
    EXPECT_EQ(resultado(), QStringList({"<ausente>"}));
    // Without the dialog: not available, nothing asked.
    core::installService<ui_common::DialogoMigraGed>(nullptr);
    // No answer is prepared, since no question should come up.
    prompts.clear();
    m.MigraDocumentosGED(1);
    EXPECT_EQ(prompts.texts(), QStringList({core::notAvailableMessage()}));
}

TEST_P(MigracaoGedTest, DatabaseDocumentsWithTheSkipOptionOnAndOff)
{
    const QString contrato = arquivo("a/contrato.pdf");
    db().exec("INSERT INTO Rirod_Doc_Contrato (Contrato, PathDoc, Descricao) VALUES ('CT1', :a, 'Contrato social'), ('CT2', NULL, 'x')",
              {{"a", contrato}});
    const QString peca1 = arquivo("a/peca.pdf");
    // Same file name as the folder's document but in another directory. With the skip option on it
    // counts as already present, so the check goes by name and not by path.
    const QString peca2 = arquivo("b/peca.pdf");
    db().exec("UPDATE Rirod_Pastas SET Documento = :d WHERE Codigo_Comp = 'P1'", {{"d", peca1}});
    const int mov = movimento("P1", peca2);
    const QString orfao = arquivo("c/orfao.pdf");
    // The file is there but the folder APAGADA is not, so the error must be about the folder.
    movimento("APAGADA", orfao);
    // Each line ends with " @ ", a date and a time. The moment varies from run to run, so only its
    // form is checked here and the rest is compared by its beginning.
    const QRegularExpression formato(QStringLiteral("^.+ @ \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    for (const bool ignorar : {true, false}) {
        SCOPED_TRACE(ignorar);
        // Both passes work on the same sources. Without emptying the tables the second would find
        // the first one's documents and its counts would be wrong. The rows that point to a
        // document go before the document.
        db().exec("DELETE FROM Rirod_Ged_Hist");
        db().exec("DELETE FROM Rirod_GEDlig");
        db().exec("DELETE FROM Rirod_Ged_Main");
        // Replaces the dialog of the pass before, so modoVisto starts again at 0.
        auto d = dialogo(true, ignorar);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        MigracaoDocumentosGedArmazem().MigraDocumentosGED(1);
        EXPECT_EQ(d->modoVisto, 1);
        EXPECT_EQ(prompts.texts(), QStringList({kConfirmaMigracaoGed, kFimMigracaoGed}));
        const QStringList linhas = resultado();
        // The contract, the folder, the movement and the orphan, in that order; CT2 has no path
        // and gets no line.
        ASSERT_EQ(linhas.size(), 4) << linhas.join('|').toStdString();
        for (const QString& l : linhas) EXPECT_TRUE(formato.match(l).hasMatch()) << l.toStdString();
        // Contracts are never checked against folders.
        EXPECT_TRUE(linhas[0].startsWith(contrato + "  ------ Importado com sucesso. @ ")) << linhas[0].toStdString();
        EXPECT_TRUE(linhas[1].startsWith(peca1 + "  ------ Importado com sucesso. @ "));
        // The folder's peca.pdf was stored a moment earlier in this same run, and that alone makes
        // the movement's one a duplicate when the option is on.
        EXPECT_TRUE(linhas[2].startsWith(peca2 + (ignorar ? "  XXXXXX ERRO Documento ja existe no sistema. @ "
                                                          : "  ------ Importado com sucesso. @ ")))
            << linhas[2].toStdString();
        EXPECT_TRUE(linhas[3].startsWith(orfao + "  XXXXXX ERRO Pasta nao encontrada no sistema. @ "));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Codigo_OR = 'P1' AND Id_OR = :i AND Descricao = 'Sentença'", {{"i", mov}}),
                  ignorar ? 0 : 1);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Codigo_OR = 'CT1' AND Tabela_OR = 'Contrato'"), 1);
    }
    // The old paths stay; the work table is gone.
    EXPECT_EQ(scalar("SELECT Documento FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(), peca1);
    EXPECT_ANY_THROW(db().exec("SELECT COUNT(*) FROM temp_rirod_migra"));
}

TEST_P(MigracaoGedTest, DirectoryFilesAndFailedStores)
{
    // The database has something to migrate, but in mode 2 the files come from the dialog's list,
    // so this one must not appear in any result.
    db().exec("UPDATE Rirod_Pastas SET Documento = :d WHERE Codigo_Comp = 'P1'", {{"d", arquivo("a/doBanco.pdf")}});
    // An empty list: no result file.
    auto d = dialogo();
    prompts.answer(ui::Answer::Yes);
    MigracaoDocumentosGedArmazem().MigraDocumentosGED(2);
    EXPECT_EQ(d->modoVisto, 2);
    EXPECT_EQ(resultado(), QStringList({"<ausente>"}));
    // Cancel: nothing further.
    d->escolha.ok = false;
    // Kind of owner, code, description and path. The dialog is still the installed one, so the
    // change takes effect without installing it again.
    d->escolha.lista = {{"Clientes", "C9", "Procuração", arquivo("dir/C9_D_Procuracao.pdf"), 0, 0}};
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    MigracaoDocumentosGedArmazem().MigraDocumentosGED(2);
    // Only the question was shown; a cancelled dialog also leaves out the closing message.
    EXPECT_EQ(prompts.texts(), QStringList({kConfirmaMigracaoGed}));
    // The list replaces the database's rows; the store's own failures are the lines.
    d->escolha.ok = true;
    // Asks for the source file to be removed once it is stored.
    d->escolha.mover = true;
    d->escolha.lista << core::TMigra{"Clientes", "C9", "falha de copia", arquivo("dir/copia.pdf"), 0, 0}
                     << core::TMigra{"Clientes", "C9", "falha de insercao", arquivo("dir/insercao.pdf"), 0, 0}
                     << core::TMigra{"Clientes", "C9", "sem caminho", QString(), 0, 0};
    // The store fails in two ways here, with a result that names the step and with an exception.
    // Both have to end as a line in the result file and not break off the run.
    MigracaoDocumentosGedArmazem m([](const EntradaArmazemGed& e) {
        if (e.descricao == "falha de copia") return falha(PassoFalhoGed::Copia);
        if (e.descricao == "falha de insercao") throw std::runtime_error("sem conexão");
        return ArmazenaMigracaoGed(e);
    });
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    m.MigraDocumentosGED(2);
    const QStringList linhas = resultado();
    // Four rows in the list but three lines, because the row without a path is passed over.
    ASSERT_EQ(linhas.size(), 3) << linhas.join('|').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(dir.filePath("dir/C9_D_Procuracao.pdf") + "  ------ Importado com sucesso. @ "));
    EXPECT_TRUE(linhas[1].startsWith(dir.filePath("dir/copia.pdf") + "  XXXXXX ERRO ao Gravar ou mover. @ "));
    EXPECT_TRUE(linhas[2].startsWith(dir.filePath("dir/insercao.pdf") + "  XXXXXX ERRO ao inserir arquivo no GED. @ "));
    // Moved when asked; only the listed file stored.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("dir/C9_D_Procuracao.pdf")));
    // The store refused this one, so the source must stay although moving was asked for.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("dir/copia.pdf")));
    // One row in all: doBanco.pdf, known only to the database, was not taken along.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Clientes' AND Codigo_OR = 'C9' AND Descricao = 'Procuração'"), 1);
}

TEST_P(MigracaoGedTest, TheScreenLogsEachRunAndEndsWithItsMessage)
{
    // Must be there before the screen opens, since the screen shows this directory in its field.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('DiretorioDisys', :d)", {{"d", dir.filePath("disys")}});
    const QString peticao = arquivo("antigos/peticao.doc");
    db().exec("UPDATE Rirod_Pastas SET Documento = :d WHERE Codigo_Comp = 'P1'", {{"d", peticao}});
    // There is no index row for Z1, so the Disys run logs the path without a result.
    arquivo("disys/Z1.pdf");
    auto* tela = show(new TFrm_Dyses());
    EXPECT_EQ(tela->windowTitle(), "Integração Disys");
    auto* dirEdit = find<QLineEdit>(tela, "edtDiretorio");
    // The directory comes from the parameter and cannot be typed in.
    EXPECT_TRUE(dirEdit->isReadOnly());
    EXPECT_EQ(dirEdit->text(), dir.filePath("disys"));
    auto* log = find<QListWidget>(tela, "lstArquivos");
    ASSERT_TRUE(click(tela, "btnPastas"));
    EXPECT_EQ(prompts.texts(), QStringList({"Processo finalizado."}));
    // Fatal, because the next line reads the second item, which must exist.
    ASSERT_EQ(log->count(), 2);
    EXPECT_EQ(log->item(1)->text(), "Migrado");
    // The Disys run empties the log first.
    prompts.clear();
    ASSERT_TRUE(click(tela, "btnDisys"));
    EXPECT_EQ(prompts.texts(), QStringList({"Processo finalizado."}));
    // One line, not three: the two from the folder run are gone.
    ASSERT_EQ(log->count(), 1);
    EXPECT_EQ(log->item(0)->text(), dir.filePath("disys/Z1.pdf"));
    // There are no contracts or movements in the data, so this only shows that both buttons can be
    // pressed.
    for (const char* b : {"btnContratos", "btnMovimentacoes"}) EXPECT_TRUE(click(tela, b));
}

// Gives the parameterised tests their engines; without it none of the TEST_P bodies above would
// run.
LAVRIX_INSTANTIATE_DB_TEST(MigracaoGedTest);

} // namespace
