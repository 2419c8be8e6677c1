// The document migration's directory dialog: the records its file names
// give (a table of names), the listing of a directory tree, the dialog
// through its controls in both modes, and the shared migration run with
// the dialog itself over a temporary directory on both engines.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "documents/armazemged.h"
#include "documents/migracaodocumentosged.h"
#include "integrations/rules/listamigraged.h"
#include "integrations/screens/tfrmmigraged.h"
#include "support/screentest.h"
#include "ui_common/migraged.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::integrations;

namespace {

QString migU8(const char* t) { return QString::fromUtf8(t); }

// Missing parent folders are made first, so a test can name a file deep in a tree directly. The
// ASSERT leaves this helper alone and not the calling test, which goes on with the failure
// recorded.
void criaArquivoMigraGed(const QString& caminho, const QByteArray& conteudo = "conteudo")
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(conteudo);
}

TEST(ListaMigraGed, TheOwnerCodeAndDescriptionComeFromTheFileName)
{
    const struct {
        const char* nome;
        const char* tabela;
        // When true, the code is the part between the brackets and the whole name without
        // extension becomes the description. When false, the name without extension is itself the
        // code and the description is the standard text.
        bool noNome;
        const char* codigo;
        const char* descricao;  // nullptr: the standard text
    } casos[] = {
        {"[00025-008754]-procuracao do autor.pdf", "Pastas", true, "00025-008754", "[00025-008754]-procuracao do autor"},
        {"[00025-008754]-procuracao do autor.pdf", "Pastas", false, "[00025-008754]-procuracao do autor", nullptr},
        {"23456754321.pdf", "Clientes", false, "23456754321", nullptr},
        {"00025-008754.pdf", "", false, "00025-008754", nullptr},      // no kind chosen
        {"00025-008754.pdf", "Pastas", true, "00025-008754", "00025-008754"},  // no "]": the name without extension
        {"contrato.pdf-v2.pdf", "Contrato", false, "contrato.pdf-v2", nullptr},  // only the last extension goes
        {"[CT1].v2]x.doc", "Contrato", true, "CT1", "[CT1].v2]x"},     // cut at the first "]"
        {".oculto.pdf", "Pastas", false, ".oculto", nullptr},          // a hidden file
        {"semextensao", "NotaF", false, "semextensao", nullptr},
        {"P1\r.pdf", "Pastas", false, "P1", nullptr},                  // a carriage return in the name
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // No such file is made, so the entry has to come from the path's text alone.
        const QString caminho = QStringLiteral("/origem/") + migU8(c.nome);
        const core::TMigra m = EntradaMigraGed(caminho, QString::fromLatin1(c.tabela), c.noNome);
        EXPECT_EQ(m.tabelaOr, QString::fromLatin1(c.tabela));
        // Compared with the path two lines below, this shows what is cleaned: "P1\r.pdf" gives the
        // code P1, while caminho keeps the carriage return, without which the file could not be
        // opened.
        EXPECT_EQ(m.codigoOr, migU8(c.codigo));
        EXPECT_EQ(m.descricao, c.descricao ? migU8(c.descricao) : kDescricaoMigraGed);
        EXPECT_EQ(m.caminho, caminho);  // the file as it is on disk
        // A file name yields a code, not a record number, so both identifiers stay 0.
        EXPECT_EQ(m.idLig, 0);
        EXPECT_EQ(m.idOr, 0);
    }
    EXPECT_EQ(kDescricaoMigraGed, QStringLiteral("*** Documento migrado pelo Lavrix ***"));
}

TEST(ListaMigraGed, SubDirectoriesOnlyWhenAskedAndHiddenFilesToo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString raiz = dir.filePath("docs");
    // Files at three depths, one of them hidden, and created out of order so that the sorting
    // shows.
    for (const char* n : {"b.pdf", ".oculto.pdf", "a/interno.pdf", "a/fundo/mais.doc", "c.txt"})
        criaArquivoMigraGed(raiz + QLatin1Char('/') + QLatin1String(n));
    QDir().mkpath(raiz + QStringLiteral("/vazia"));
    // A link back to the root is not followed.
    QFile::link(raiz, raiz + QStringLiteral("/a/volta"));
    // Cuts off the root and the slash after it, so the expected lists do not depend on where the
    // temporary folder lies.
    const auto rel = [&raiz](const QStringList& l) {
        QStringList r;
        for (const QString& c : l) r << c.mid(raiz.size() + 1);
        return r;
    };
    // The list is sorted by the whole path, so with sub-directories on, the files under a/ come
    // between .oculto.pdf and b.pdf. Following the link in a/volta would repeat the tree under
    // longer and longer names.
    EXPECT_EQ(rel(ListaArquivosMigraGed(raiz, false)), QStringList({".oculto.pdf", "b.pdf", "c.txt"}));
    EXPECT_EQ(rel(ListaArquivosMigraGed(raiz, true)),
              QStringList({".oculto.pdf", "a/fundo/mais.doc", "a/interno.pdf", "b.pdf", "c.txt"}));
    EXPECT_TRUE(ListaArquivosMigraGed(raiz + QStringLiteral("/vazia"), true).isEmpty());
    EXPECT_TRUE(ListaArquivosMigraGed(raiz + QStringLiteral("/nada"), true).isEmpty());
    // An empty path needs its own check, because QDir takes it to mean the working directory and
    // would list whatever is there.
    EXPECT_TRUE(ListaArquivosMigraGed(QString(), true).isEmpty());
}

// Supplies a temporary folder to the dialog tests and is the base of the fixture for the full
// migration run.
class TfrmMigraGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // The service registry and the session outlive a test, so a dialog installed by one would
        // answer for the next.
        core::installService<ui_common::DialogoMigraGed>(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
    // findText gives -1 for a text that is not there, and setCurrentIndex(-1) would silently mean
    // "no kind"; the assertion keeps a misspelt kind from passing as that.
    void escolheTipo(TfrmMigraGed* w, const char* texto)
    {
        const int i = w->cbxTipodoc->findText(QString::fromLatin1(texto));
        ASSERT_GE(i, 0) << texto;
        w->cbxTipodoc->setCurrentIndex(i);
    }
    QTemporaryDir dir;
};

TEST_P(TfrmMigraGedTest, TheWholeDialogListsTheDirectoryAsRecordsOfTheChosenKind)
{
    const QString raiz = dir.filePath("soltos");
    criaArquivoMigraGed(raiz + "/[00025-008754]-procuracao do autor.pdf");
    criaArquivoMigraGed(raiz + "/sub/00025-000001.pdf");
    auto* w = show(new TfrmMigraGed);
    // Mode 2 is the migration from a directory and shows the whole dialog; mode 1 asks for a
    // result folder and hides the rest.
    w->prepara(2);
    EXPECT_EQ(w->windowTitle(), migU8("Migração de documentos"));
    EXPECT_EQ(w->lblCaminho->text(), "Caminho:");
    // The casts give the list one element type, as the four controls are of different classes.
    for (QWidget* c : {static_cast<QWidget*>(w->chkSub), static_cast<QWidget*>(w->cbxTipodoc),
                       static_cast<QWidget*>(w->lblTipodoc), static_cast<QWidget*>(w->grpPastas)})
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_EQ(w->grpPastas->title(), "Pastas :");
    EXPECT_EQ(w->Ckmigradesc->text(), migU8("Migrar texto após \"_D_\" como Descrição do Documento."));
    for (const char* exemplo : {"00025-008754.pdf", "23456754321.pdf", "[00025-008754]-procuracao do autor.pdf"})
        EXPECT_TRUE(w->lblExplicacao->text().contains(QString::fromLatin1(exemplo))) << exemplo;
    EXPECT_TRUE(w->Ckmove->isChecked());
    EXPECT_FALSE(w->Ckexiste->isChecked());
    // No kind is chosen at first, which is allowed: the records then have an empty table name.
    EXPECT_EQ(w->cbxTipodoc->currentIndex(), -1);
    QStringList tipos;
    // Each entry pairs the text shown with the value stored in the record. They can differ:
    // "Contratos" stores Contrato, and "Contas a pagar/receber" stores CPR.
    for (int i = 0; i < w->cbxTipodoc->count(); ++i) tipos << w->cbxTipodoc->itemText(i) + "=" + w->cbxTipodoc->itemData(i).toString();
    EXPECT_EQ(tipos, QStringList({"Clientes=Clientes", "Contratos=Contrato", "Contas a pagar/receber=CPR", "Fornecedores=Fornecedores",
                                  "Notas Fiscais=NotaF", "Pastas=Pastas", "Propostas=Propostas"}));

    // The description option is off at every showing.
    w->Ckmigradesc->setChecked(true);
    w->hide();
    w->show();
    EXPECT_FALSE(w->Ckmigradesc->isChecked());

    // A folder that is not there: told, and the dialog stays.
    type(w, "edtDiretorio", dir.filePath("nada"));
    ASSERT_TRUE(click(w, "btnOk"));
    EXPECT_EQ(prompts.texts(), QStringList({migU8("Diretório não encontrado: ") + dir.filePath("nada")}));
    // A refused folder must not count as an answer, so ok stays false until a valid one is
    // confirmed.
    EXPECT_FALSE(w->escolha().ok);
    EXPECT_TRUE(w->isVisible());

    type(w, "edtDiretorio", raiz);
    escolheTipo(w, "Pastas");
    // With this option on, the code is taken from the brackets and the file name becomes the
    // description, as the record below shows.
    w->Ckmigradesc->setChecked(true);
    w->Ckexiste->setChecked(true);
    ASSERT_TRUE(click(w, "btnOk"));
    const ui_common::EscolhaMigraGed& e = w->escolha();
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(e.diretorio, raiz);
    EXPECT_TRUE(e.mover);
    EXPECT_TRUE(e.ignorarExistente);
    ASSERT_EQ(e.lista.size(), 1);  // not the sub-directory's
    EXPECT_EQ(e.lista[0].tabelaOr, "Pastas");
    EXPECT_EQ(e.lista[0].codigoOr, "00025-008754");
    EXPECT_EQ(e.lista[0].descricao, "[00025-008754]-procuracao do autor");
    EXPECT_EQ(e.lista[0].caminho, raiz + "/[00025-008754]-procuracao do autor.pdf");

    // With the sub-directories, no kind, no move.
    w->prepara(2);
    w->show();
    w->chkSub->setChecked(true);
    w->cbxTipodoc->setCurrentIndex(-1);
    w->Ckmove->setChecked(false);
    ASSERT_TRUE(click(w, "btnOk"));
    // The entries come sorted by path: "[" sorts before the "s" of sub, so index 1 is the file in
    // the sub-directory.
    ASSERT_EQ(w->escolha().lista.size(), 2);
    EXPECT_FALSE(w->escolha().mover);
    EXPECT_EQ(w->escolha().lista[1].tabelaOr, QString());
    EXPECT_EQ(w->escolha().lista[1].codigoOr, "00025-000001");
    EXPECT_EQ(w->escolha().lista[1].descricao, kDescricaoMigraGed);
}

TEST_P(TfrmMigraGedTest, OnlyTheResultFolderForTheDatabaseMigrationAndCancel)
{
    // A file is placed there on purpose, to show that mode 1 does not turn the folder's contents
    // into records.
    criaArquivoMigraGed(dir.filePath("res/existente.pdf"));
    auto* w = show(new TfrmMigraGed);
    w->prepara(1);
    EXPECT_EQ(w->lblCaminho->text(), "caminho do arquivo de resultados");
    for (QWidget* c : {static_cast<QWidget*>(w->chkSub), static_cast<QWidget*>(w->cbxTipodoc),
                       static_cast<QWidget*>(w->lblTipodoc), static_cast<QWidget*>(w->grpPastas)})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_TRUE(w->Ckmove->isVisible());
    type(w, "edtDiretorio", dir.filePath("res"));
    ASSERT_TRUE(click(w, "btnOk"));
    EXPECT_TRUE(w->escolha().ok);
    EXPECT_EQ(w->escolha().diretorio, dir.filePath("res"));
    EXPECT_TRUE(w->escolha().lista.isEmpty());  // the files there are not listed

    // The same dialog goes from mode 1 back to mode 2, so prepara has to restore the controls and
    // label it changed.
    w->prepara(2);
    w->show();
    EXPECT_EQ(w->lblCaminho->text(), "Caminho:");
    ASSERT_TRUE(click(w, "btnCancela"));
    EXPECT_EQ(w->result(), QDialog::Rejected);
    // The earlier OK had set this to true; cancelling must clear it, or the old answer would be
    // taken as a new one.
    EXPECT_FALSE(w->escolha().ok);
}

// The dialog answered through its controls, as a user would, for the run.
class DialogoMigraGedControles final : public ui_common::DialogoMigraGed {
public:
    QString diretorio;
    const char* tipo = "Pastas";
    bool ignorar = false;
    // Shows the dialog without exec, so the call does not block. The click on OK is handled at
    // once, and the choice is read before the dialog is destroyed at the end of the function. A
    // refused folder comes back with ok false.
    ui_common::EscolhaMigraGed executa(QWidget*, int modo) override
    {
        TfrmMigraGed w;
        w.prepara(modo);
        w.show();
        w.edtDiretorio->setText(diretorio);
        // A tipo that the list does not have gives index -1, which leaves the kind unchosen.
        w.cbxTipodoc->setCurrentIndex(w.cbxTipodoc->findText(QString::fromLatin1(tipo)));
        w.Ckexiste->setChecked(ignorar);
        w.btnOk->click();
        return w.escolha();
    }
};

class MigracaoDiretorioGedTest : public TfrmMigraGedTest {
protected:
    void SetUp() override
    {
        TfrmMigraGedTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ana");
        // Vault and work folder both lie in the temporary folder, so stored documents disappear
        // with it.
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v, GED_PathWorkPlace = :t",
                  {{"v", dir.filePath("cofre")}, {"t", dir.filePath("trabalho")}});
        // These calls have to follow the session user and the settings written above, so that the
        // data module works with the new values.
        core::datamGer().RefreshSistema();
        core::datamGer().reabreAuditoria();
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) VALUES "
                  "('00025-000001', '00025', '000001', '00025', 'Ação um'), ('00025-000002', '00025', '000002', '00025', 'Ação dois')");
    }
    // Gives one entry per line of the result file. If the file is missing the answer is a single
    // marker, so a test that counts lines fails with a readable text.
    QStringList resultado(const QString& pasta)
    {
        QFile f(pasta + "/Lavrix_Resultado_importacao.txt");
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<ausente>")};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_P(MigracaoDiretorioGedTest, EachFileOfTheDirectoryIsStoredForItsFolderOrSaysWhyNot)
{
    // Five files, one per outcome: stored, already there, no such folder, refused by the store,
    // and a name with a quote in it.
    const QString raiz = dir.filePath("soltos");
    const QString bom = raiz + "/00025-000001.pdf";
    const QString repetido = raiz + "/00025-000002.pdf";
    const QString semPasta = raiz + "/00099-000001.pdf";
    const QString recusado = raiz + "/00025-000002.doc";
    // A name that would change a statement built from it only names no folder.
    const QString aspas = raiz + "/00025-000001' OR '1'='1.pdf";
    for (const QString& c : {bom, repetido, semPasta, recusado, aspas}) criaArquivoMigraGed(c);
    // 00025-000002 already holds a document of that file name.
    criaArquivoMigraGed(dir.filePath("x/00025-000002.pdf"));
    // The document is stored from another directory, x, so that the scanned one holds just the
    // five files.
    ASSERT_GT(documents::ArmazenaMigracaoGed({dir.filePath("x/00025-000002.pdf"), "00025-000002.pdf", "Pastas", "00025-000002", "antes", 0, false})
                  .idDoc,
              0);
    auto d = std::make_shared<DialogoMigraGedControles>();
    d->diretorio = raiz;
    // With this on, a document already stored under the same name is reported as existing and not
    // stored again.
    d->ignorar = true;
    core::installService<ui_common::DialogoMigraGed>(d);
    // The store refuses the .doc at its copy step: its file stays.
    documents::MigracaoDocumentosGedArmazem m([](const documents::EntradaArmazemGed& e) {
        if (e.nome.endsWith(".doc")) {
            documents::ResultadoArmazemGed r;
            r.passo = documents::PassoFalhoGed::Copia;
            r.erro = "disco cheio";
            return r;
        }
        return documents::ArmazenaMigracaoGed(e);
    });
    // Queued before the run, which opens by asking for confirmation.
    prompts.answer(ui::Answer::Yes);
    m.MigraDocumentosGED(2);
    EXPECT_EQ(prompts.texts(), QStringList({documents::kConfirmaMigracaoGed, documents::kFimMigracaoGed}));
    const QStringList linhas = resultado(raiz);
    // Checked first, as the lines are then read by index. They follow the sorted paths: after
    // 00025-000001 the quote sorts before the dot, so the quoted name comes first, and .doc comes
    // before .pdf.
    ASSERT_EQ(linhas.size(), 5) << linhas.join('|').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(aspas + "  XXXXXX ERRO Pasta nao encontrada no sistema. @ ")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith(bom + "  ------ Importado com sucesso. @ ")) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[2].startsWith(recusado + "  XXXXXX ERRO ao Gravar ou mover. @ ")) << linhas[2].toStdString();
    EXPECT_TRUE(linhas[3].startsWith(repetido + "  XXXXXX ERRO Documento ja existe no sistema. @ ")) << linhas[3].toStdString();
    EXPECT_TRUE(linhas[4].startsWith(semPasta + "  XXXXXX ERRO Pasta nao encontrada no sistema. @ ")) << linhas[4].toStdString();
    // Moved only once stored; the others stay where they were.
    EXPECT_FALSE(QFileInfo::exists(bom));
    for (const QString& c : {repetido, semPasta, recusado, aspas}) EXPECT_TRUE(QFileInfo::exists(c)) << c.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = '00025-000001' "
                     "AND Nome = '00025-000001.pdf' AND Descricao = :d",
                     {{"d", kDescricaoMigraGed}})
                  .toInt(),
              1);
    // The two are the document stored beforehand and 00025-000001.pdf; the four other files added
    // none.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ged_Main").toInt(), 2);
}

LAVRIX_INSTANTIATE_DB_TEST(TfrmMigraGedTest);
// The derived fixture is a suite of its own, so it needs its own line beside that of its base.
LAVRIX_INSTANTIATE_DB_TEST(MigracaoDiretorioGedTest);

} // namespace
