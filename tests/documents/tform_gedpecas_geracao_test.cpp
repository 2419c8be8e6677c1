// The generation buttons of the template screen through their controls:
// "Gerar Peça Padrão" with its questions, the document in the work folder
// with its row and the screen closed, an existing file kept on No, a
// template without standard items, a user without the saving right, and
// the preview opened read-only.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/montagempecas.h"
#include "documents/screens/tform_gedpecas.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/screentest.h"
#include "ui_common/gerenciadorpecas.h"
#include "ui_common/shellopen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Fixture that builds a complete template, with a base document, one section and one standard
// item, plus a client and a folder to generate into. The tests press the real buttons, answer the
// questions through prompts, and then look at the work folder, the document table and the screen.
// The access check and the file opener are replaced by lambdas that use members of this object, so
// TearDown has to take them out again.
class GeracaoPecasTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The user code also becomes part of the name of the preview file.
        core::session().userCode = QStringLiteral("ana");
        // The list is read at each check, so a test can deny a code after SetUp has run.
        core::setAccessCheck([this](const QString& c, bool) { return !negados.contains(c); });
        ui::setCloseDelay(0);
        // The flag lives outside the fixture; it is cleared here and in TearDown so that a
        // generation in one test is not seen by another.
        ui_common::DefinePecaGerada(false);
        trabalho = dir.filePath("trabalho");
        QDir().mkpath(trabalho);
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET GED_PathWorkPlace = :t"), {{QStringLiteral("t"), trabalho}});
        // Called after the UPDATE, so that the refresh meets the new work folder already in the
        // table.
        core::datamGer().RefreshSistema();
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Ana Lima', 'Ana Lima ME', 'Ativo', 'C1')"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('P-1', 'P', '1', 'C1')"));
        TipoPeca t;
        t.descricao = QStringLiteral("Inicial");
        peca = GravaTipoPeca(db(), t);
        // The template has to be saved first, because its id is the owner code of the base
        // document. In the same way the section needs the template id, the item needs the section
        // id, and the item's document needs the item id.
        documento(DonoBasePeca, peca, "base", "base.docx");
        const int secao = InsereSecaoPeca(db(), peca, QStringLiteral("Fatos"), 1);
        ItemPeca i;
        i.secao = secao;
        i.descricao = QStringLiteral("Fato");
        i.ordem = 1;
        // Marks the item as standard. The test of a template without standard items clears this
        // same column.
        i.principal = true;
        documento(DonoItemPeca, GravaItemPeca(db(), i), "item", "fato.docx", "Os fatos");
        // Records the path and reports success, so a test can check what would have been opened
        // without starting a program.
        ui_common::setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return true;
        });
    }
    void TearDown() override
    {
        // The hook and the access check captured this fixture, so they are removed before it is
        // destroyed.
        ui_common::setAbreArquivoHook(nullptr);
        ui_common::DefinePecaGerada(false);
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    void documento(const QString& tabela, int codigo, const char* tipo, const char* nome, const char* texto = nullptr)
    {
        const QString p = dir.filePath(QString::fromLatin1(nome));
        QStringList args{LAVRIX_TESTS_DIR "/support/peca_docx.py", QString::fromLatin1(tipo), p};
        if (texto) args << QString::fromUtf8(texto);
        // Waits for the script to end, so the file is written before the row that links to it is
        // inserted.
        QProcess::execute(QStringLiteral("/usr/bin/python3"), args);
        DocumentoGed d;
        d.tabelaOr = tabela;
        d.codigoOr = QString::number(codigo);
        d.link = p;
        d.nome = QString::fromLatin1(nome);
        d.responsavel = QStringLiteral("ana");
        InsereDocumentoGed(db(), d, {});
    }
    TForm_GedPecas* gerador()
    {
        auto* w = show(new TForm_GedPecas);
        // Opens the screen for the folder P-1. The third argument becomes the file name of the
        // generated document.
        w->inicia(QStringLiteral("P-1"), QStringLiteral("Pastas"), QStringLiteral("Inicial de Ana"), false);
        EXPECT_TRUE(w->escolhePeca(peca));
        return w;
    }
    int documentosDaPasta()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = 'P-1'")).toInt();
    }

    QTemporaryDir dir;
    QString trabalho;
    int peca = 0;
    QStringList abertos, negados;
};

TEST_P(GeracaoPecasTest, TheStandardDocumentLandsInTheFolderDocumentsAndTheScreenCloses)
{
    auto* w = gerador();
    const QString alvo = trabalho + QStringLiteral("/Inicial de Ana.docx");
    // No to the question: nothing made.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, QStringLiteral("btnGerarPadrao")));
    EXPECT_EQ(prompts.lastText(), kPerguntaPecaPadrao);
    EXPECT_EQ(prompts.records().last().caption, kTituloPecaPadrao);
    EXPECT_FALSE(QFileInfo::exists(alvo));
    // An existing file of the name is kept whole on No.
    {
        // The inner block closes the file at its end, so the old content is on disk before the
        // button is pressed.
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    // The first answer accepts the generation and the second refuses to overwrite. The file must
    // keep its old content and no row may be written.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, QStringLiteral("btnGerarPadrao2")));
    EXPECT_EQ(prompts.lastText(), PerguntaSobrescreverPeca(alvo));
    EXPECT_EQ(prompts.records().last().caption, QStringLiteral("Prosseguir"));
    QFile lido(alvo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), QByteArray("anterior"));
    // Closed before the next click, which has to replace this very file.
    lido.close();
    EXPECT_EQ(documentosDaPasta(), 0);
    // Yes to both: the document, its row, the message, the flag, the screen closed.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, QStringLiteral("btnGerarPadrao2")));
    EXPECT_EQ(prompts.lastText(), AvisoPecaCriada(alvo));
    EXPECT_EQ(documentosDaPasta(), 1);
    // The row must link to the file in the work folder, not to one of the template's source
    // documents.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Link FROM Rirod_Ged_Main WHERE Codigo_OR = 'P-1'")).toString(), alvo);
    // The client name comes through the folder: P-1 points to client C1, whose row holds the name.
    EXPECT_TRUE(docx::plainText(alvo).contains(QStringLiteral("Cliente: Ana Lima")));
    EXPECT_TRUE(docx::plainText(alvo).contains(QStringLiteral("Os fatos"))) << docx::plainText(alvo).toStdString();
    EXPECT_TRUE(ui_common::PecaGerada());
    EXPECT_FALSE(w->isVisible());
}

TEST_P(GeracaoPecasTest, ATemplateWithoutStandardItemsGeneratesNothing)
{
    db().exec(QStringLiteral("UPDATE Rirod_pecas_peca SET PP_Principal = 0"));
    auto* w = gerador();
    ASSERT_TRUE(click(w, QStringLiteral("btnGerarPadrao")));
    // The list holds just this warning, so the missing items are noticed before the generation
    // question is asked.
    EXPECT_EQ(prompts.texts(), QStringList{kAvisoSemItemPadraoPeca});
    EXPECT_TRUE(QDir(trabalho).isEmpty());
}

TEST_P(GeracaoPecasTest, AUserWhoMayNotSaveDocumentsGeneratesNothing)
{
    // The question is still answered with Yes below, so the denied right, not a refusal, is what
    // must stop the generation. The screen stays open and the flag stays clear.
    negados << QString::fromLatin1(core::access::GedGravar);
    auto* w = gerador();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, QStringLiteral("btnGerarPadrao")));
    EXPECT_TRUE(QDir(trabalho).isEmpty());
    EXPECT_EQ(documentosDaPasta(), 0);
    EXPECT_FALSE(ui_common::PecaGerada());
    EXPECT_TRUE(w->isVisible());
}

TEST_P(GeracaoPecasTest, ThePreviewOpensAReadOnlyFileAndWritesNoRow)
{
    auto* w = show(new TForm_GedPecas);
    // No folder or document name is given, and the last argument is true where gerador passes
    // false.
    w->inicia({}, {}, {}, true);
    ASSERT_TRUE(w->escolhePeca(peca));
    find<QTabWidget>(w, QStringLiteral("pgcPecas"))->setCurrentWidget(find<QWidget>(w, QStringLiteral("tabEstrutura")));
    // The seed has already written the rows of the base and the item, so the count is compared
    // with this value and not with zero.
    const int antes = scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main")).toInt();
    ASSERT_TRUE(click(w, QStringLiteral("btnVerModeloGeral")));
    // The name joins the template id and the user code: template 7 would give
    // ModeloPeca_7_ana.docx.
    const QString alvo = trabalho + QStringLiteral("/ModeloPeca_%1_ana.docx").arg(peca);
    EXPECT_EQ(abertos, QStringList{alvo});
    EXPECT_FALSE(QFile::permissions(alvo) & QFileDevice::WriteOwner);
    EXPECT_TRUE(docx::plainText(alvo).contains(QStringLiteral("Os fatos"))) << docx::plainText(alvo).toStdString();
    // The placeholder stays as it is, since the preview has no folder from which to take a client.
    EXPECT_TRUE(docx::plainText(alvo).contains(QStringLiteral("<<Nome_Cliente>>")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main")).toInt(), antes);
    // The standard preview replaces it.
    ASSERT_TRUE(click(w, QStringLiteral("btnVerModeloPadrao")));
    EXPECT_EQ(abertos.size(), 2);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join('|').toStdString();
}

// Without this instantiation the TEST_P cases of the fixture would not run.
LAVRIX_INSTANTIATE_DB_TEST(GeracaoPecasTest);

} // namespace
