// A folder's new documents through the program as apps/lavrix assembles
// it: "GED Pasta" › "Criar Doc." makes a document from the firm's Word
// model, in the work folder with its row ready to check in, and the
// folder's "Impressão Word" fills a Word model with the opposite party.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "documents/screens/tfrm_gedmain.h"
#include "folders/screen/tform_pastas.h"
#include "platform/docx/docxtemplate.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/shellopen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

// Makes two Word files from models, one through the document window and one through the folder's
// print window, and compares their text. The test first points the document settings at a
// temporary directory, then creates a folder through its screen; that folder's code ties the rest
// together, as the key of the new document's row and of the opposite party's link. A hook records
// the path of every file the program wants to open, which is how the test finds the second
// document. The fixture removes that hook after each run.
class NovoDocumentoJornada : public Journey {
protected:
    void TearDown() override
    {
        // The hook holds a reference to a list local to the test body, which is gone by now; left
        // in place, a later call would write to a dead object.
        ui_common::setAbreArquivoHook(nullptr);
        Journey::TearDown();
    }
};

TEST_P(NovoDocumentoJornada, AFolderDocumentFromAModelAndAPartyDocument)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    const QString trabalho = local.filePath(QStringLiteral("trabalho"));
    QDir().mkpath(trabalho);
    // The paths are changed after the login, so RefreshSistema has to follow before any document
    // window is opened.
    db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_PathVault = :v, GED_PathWorkPlace = :t",
              {{"v", local.filePath(QStringLiteral("cofre"))}, {"t", trabalho}});
    core::datamGer().RefreshSistema();
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& p) {
        abertos << p;
        return true;
    });
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code, Cidade) "
              "VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1', 'Campinas')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");
    // The party lives in Santos and the client in Campinas, so the letter's two city fields cannot
    // be swapped unnoticed.
    db().exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, Cidade) VALUES ('12345678901', 'João Souza', 'Santos')");
    // The firm's models: a contract for folders, a party letter.
    const QString contrato = local.filePath(QStringLiteral("contrato.docx"));
    const QString carta = local.filePath(QStringLiteral("carta.docx"));
    // QProcess::execute gives the script's exit code, or a negative value if it could not start or
    // crashed, so comparing with 0 covers all of these.
    ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                {LAVRIX_TESTS_DIR "/support/word_docx.py", QStringLiteral("lines"), contrato, QStringLiteral("Contrato")}),
              0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                {LAVRIX_TESTS_DIR "/support/word_docx.py", QStringLiteral("lines"), carta,
                                 QStringLiteral("Prezado <VNOME>, CPF <VCPF>, de <Vcidade>; <Vempresa> de <VCIDADECLI>")}),
              0);
    // This is the one model row the test adds, and the new document window picks it by index 0.
    db().exec("INSERT INTO Rirod_Ged_modelos (GM_Descricao, GM_path, GM_Area_ged, GM_Tipo) VALUES ('Contrato', :p, 'Pastas', 'Arquivo')",
              {{"p", contrato}});

    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* pastas = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(pastas);
    ASSERT_TRUE(click(pastas, "BtInsere"));
    type(pastas, "edtClientePasta", "C1");
    type(pastas, "edtSetorPasta", "01");
    type(pastas, "edtDescricaoPasta", "Ação de cobrança");
    ASSERT_TRUE(click(pastas, "btnNumerar"));
    ASSERT_TRUE(click(pastas, "btnGravar"));
    // The folder's code is assigned by the screen's numbering, so it is read back instead of being
    // fixed in the test.
    const QString pasta = pastas->pastaAtual();
    ASSERT_FALSE(pasta.isEmpty());

    // "GED Pasta" › "Criar Doc.": the name and the model, "&Criar".
    ASSERT_TRUE(click(pastas, "btnGedPasta"));
    auto* ged = qobject_cast<documents::TFrm_gedmain*>(ui_common::janelaGed());
    ASSERT_TRUE(ged);
    modals.on(QStringLiteral("TForm_NovoDoc"), [](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("edtNome"))->setText(QStringLiteral("Contrato de honorários"));
        w->findChild<QComboBox*>(QStringLiteral("cbModelo"))->setCurrentIndex(0);
        w->findChild<QPushButton*>(QStringLiteral("btnCriar"))->click();
    });
    prompts.clear();
    ASSERT_TRUE(click(ged, "btNovodoc"));
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_NovoDoc")), 1);
    // The link is compared as text, so the expected path needs the platform's separators and the
    // typed name with .docx added.
    const QString novo = QDir::toNativeSeparators(trabalho + QStringLiteral("/Contrato de honorários.docx"));
    // If no row matches, the empty result converts to 0, which the next check rejects.
    const int id = scalar("SELECT ID_doc FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = :p AND Link = :l "
                          "AND Arq_Status = 'N_Processado'",
                          {{"p", pasta}, {"l", novo}})
                       .toInt();
    ASSERT_GT(id, 0);
    // The window must also have moved to the new row, not merely stored it.
    EXPECT_EQ(ged->qryPadrao->value(QStringLiteral("ID_doc")).toInt(), id);
    EXPECT_EQ(docx::plainText(novo).trimmed(), QStringLiteral("Contrato"));
    EXPECT_EQ(abertos, QStringList{novo});
    expectNoMessages();
    ged->close();
    // A window deleted on close waits for an event loop that is not running here, so its deletion
    // is carried out now; ged must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "Impressão Word" on the folder's opposite party.
    db().exec("UPDATE Rirod_Pastas SET OutraParte_Tab = '12345678901' WHERE Codigo_Comp = :p", {{"p", pasta}});
    // The party was linked by SQL behind the open screen, so the folder is loaded again before
    // printing.
    core::requireService<core::FormPastas>().abreext(pasta);
    modals.on(QStringLiteral("TFrmRelDocWord"), [&carta](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("edtArquivo"))->setText(carta);
        w->findChild<QPushButton*>(QStringLiteral("SpbPreview"))->click();
        w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    // Clears the path of the first document, so the count of 1 below concerns the letter alone.
    abertos.clear();
    prompts.clear();
    ASSERT_TRUE(click(pastas, "btnImpressaoWord"));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrmRelDocWord")), 1);
    // An ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(abertos.size(), 1);
    // Each field is replaced whatever its letter case: <VNOME> gives João Souza, <VCPF> the
    // party's code, <Vcidade> Santos, <Vempresa> Cliente Um SA and <VCIDADECLI> Campinas.
    EXPECT_EQ(docx::plainText(abertos.first()).trimmed(),
              QStringLiteral("Prezado João Souza, CPF 12345678901, de Santos; Cliente Um SA de Campinas"));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Foi gerado um documento de word.")));
    closeScreens();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char(',')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(NovoDocumentoJornada);

} // namespace
} // namespace lavrix::test
