// The document screen's sending, copying and linking through its controls:
// one mail request for several rows, the shortcut's line, a copy that keeps
// an existing file, links to a deadline and the OK code before them.
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "core/serviceregistry.h"
#include "core/services/documentosagenda.h"
#include "documents/data/gravacaoged.h"
#include "documents/registerdocuments.h"
#include "documents/rules/envioged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tfrm_perg_ged.h"
#include "mail/mailhelpers.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/shellopen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// An unreadable file gives an empty array, which fails against the contents expected in these
// tests.
QByteArray leEnvioGed(const QString& c)
{
    QFile f(c);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the document screen with its outward effects replaced: opened paths go to abertos, mail
// requests to pedidos, and access is refused for the codes in negados. Store and work folder lie
// under the temporary directory, so checked-in files and copies stay apart from real ones.
class TelaEnvioGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        core::session().userCode = QStringLiteral("ana");
        // The list is read at the moment of each check, so a test can refuse a code and allow it
        // again while the same screen is open.
        core::setAccessCheck([this](const QString& c, bool) { return !negados.contains(c); });
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v, GED_PathWorkPlace = :t",
                  {{"v", dir.filePath("cofre")}, {"t", dir.filePath("trabalho")}});
        // Follows the UPDATE, so that the data module works with the store and work folder of this
        // test.
        core::datamGer().RefreshSistema();
        core::datamGer().reabreAuditoria();
        ui_common::setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return true;
        });
        // Replies "10" in place of the user whenever this question dialog would appear, so a
        // check-in does not wait for input.
        defineRespondedorPerguntaGed([](TFrm_Perg_ged&) { return QStringLiteral("10"); });
        mail::setTelaEnvioEmail([this](const mail::PedidoEmail& p) { pedidos << p; });
    }
    void TearDown() override
    {
        mail::setTelaEnvioEmail({});
        // Filled by conversor alone; when it is empty the path was not saved there and is left as
        // it is.
        if (!caminhoAntes.isEmpty()) qputenv("PATH", caminhoAntes);
        // Two tests insert parameters that change how copying works; left in the table, they would
        // alter the tests that follow.
        db().exec("DELETE FROM Rirod_Parametros");
        defineRespondedorPerguntaGed({});
        ui_common::setAbreArquivoHook(nullptr);
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // A stored document (checked in through the screen's own command).
    int guardado(TFrm_gedmain* w, const QString& nome, const QString& dono = QStringLiteral("P-1"))
    {
        // Goes through four steps that depend on each other: write the file, insert its row,
        // search again so the grid knows the row, and make it current before the check-in button
        // is clicked. The content is "conteudo " plus the name, so a copy can be recognized later.
        const QString c = dir.filePath(nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteudo " + nome.toUtf8());
        f.close();
        DocumentoGed d;
        d.tabelaOr = "Pastas";
        d.codigoOr = dono;
        d.descricao = nome;
        d.link = c;
        d.nome = nome;
        d.responsavel = "ana";
        d.data = QDateTime::currentDateTime();
        const int id = InsereDocumentoGed(db(), d, {});
        w->btnProcuraClick();
        // The check-in works on the current row, so the new document must be the one located;
        // after several calls the last one stays current.
        EXPECT_TRUE(w->qryPadrao->locate("ID_doc", id));
        EXPECT_TRUE(click(w, "btnCheckin"));
        // Messages from the check-in are dropped, leaving the calling test with its own prompts.
        prompts.clear();
        return id;
    }
    // Opens the screen for one folder. The owner must match the one given to guardado, or the new
    // row would not be among those searched.
    TFrm_gedmain* tela(const QString& dono = QStringLiteral("P-1"))
    {
        auto* w = show(new TFrm_gedmain);
        w->IniciaExt("Pastas", dono, 0, 0);
        return w;
    }
    void todas(TFrm_gedmain* w)
    {
        QAbstractItemView* v = w->findChild<ui_common::Grid*>("cxGridGed")->view();
        v->selectAll();
    }
    // Counts the links of one deadline, whichever document they point to.
    int ligacoes(const QString& ident)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Agenda' AND Id_codigo_or = :c", {{"c", ident}}).toInt();
    }

    // A converter of our own on the path: "soffice --headless --convert-to
    // pdf --outdir D F" writes D/<F's base name>.pdf.
    void conversor(bool funciona)
    {
        const QString bin = dir.filePath("bin");
        QDir().mkpath(bin);
        QFile f(bin + "/soffice");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // In the call described above, $5 is the output folder and $6 the source file. For
        // "minuta.docx" the shell cuts the last extension and writes "minuta.pdf"; the doubled
        // percent sign is how printf prints a single one. The other script writes nothing and ends
        // with code 3, as a failed conversion.
        f.write(funciona ? "#!/bin/sh\nb=$(basename \"$6\"); printf '%%PDF-1.4 teste' > \"$5/${b%.*}.pdf\"\n" : "#!/bin/sh\nexit 3\n");
        f.close();
        // Without the execute permission the script would not be run as a program.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The current path is kept for TearDown before the new folder is put in front of it; being
        // first, this soffice is found ahead of an installed one.
        caminhoAntes = qgetenv("PATH");
        qputenv("PATH", bin.toUtf8() + ":" + caminhoAntes);
    }

    QTemporaryDir dir;
    QByteArray caminhoAntes;
    QStringList abertos;
    QStringList negados;
    QList<mail::PedidoEmail> pedidos;
};

TEST_P(TelaEnvioGedTest, ThreeRowsGiveOneRequestWithEveryAttachment)
{
    auto* w = tela();
    guardado(w, "a.pdf");
    guardado(w, "b.txt");
    guardado(w, "c.pdf");
    // Searching again gives a grid with all three rows before they are selected; one row is
    // current after the last check-in.
    w->btnProcuraClick();
    todas(w);
    ASSERT_TRUE(click(w, "btnEmailDocumento"));
    // Three selected rows must end in one request, not in one per document.
    ASSERT_EQ(pedidos.size(), 1) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(pedidos[0].anexos.size(), 3);
    EXPECT_TRUE(pedidos[0].assunto.startsWith("Enviando documento ")) << pedidos[0].assunto.toStdString();
    EXPECT_EQ(pedidos[0].modulo, "GED");
    QStringList nomes;
    for (const QString& a : pedidos[0].anexos) nomes << QFileInfo(a).fileName();
    // The order of the attachments is not part of the rule, so the names are sorted before the
    // comparison.
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"a.pdf", "b.txt", "c.pdf"}));
    // "conteudo " is nine bytes long; reading them proves that the attachment is an existing file
    // with the document's content.
    EXPECT_EQ(leEnvioGed(pedidos[0].anexos[0]).left(9), "conteudo ");
}

TEST_P(TelaEnvioGedTest, TheShortcutHoldsTheStoreName)
{
    auto* w = tela();
    const int id = guardado(w, "parecer.pdf");
    ASSERT_TRUE(click(w, "btnEmailAtalho"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].assunto, "Enviando atalho para documento parecer.pdf");
    ASSERT_EQ(pedidos[0].anexos.size(), 1);
    // The shortcut is a small file made in the work folder under the document's name plus ".TESA";
    // the document itself is not attached.
    EXPECT_TRUE(pedidos[0].anexos[0].endsWith("/trabalho/parecer.pdf.TESA"));
    const QString nick = scalar("SELECT Arq_nick FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString();
    // Its content is the store name from the row. The comparison trims it, so a line end after the
    // name is accepted.
    EXPECT_EQ(leEnvioGed(pedidos[0].anexos[0]).trimmed(), nick.toUtf8());
    // The clipboard's copied file: the same shortcut as a URL list.
    QApplication::clipboard()->clear();
    // The action is found by its object name in the grid's menu, which does not depend on its
    // caption or position.
    for (QAction* a : w->findChild<ui_common::Grid*>("cxGridGed")->popupMenu()->actions())
        if (a->objectName() == QLatin1String("mnuCopiaAtalho")) a->trigger();
    const QMimeData* dados = QApplication::clipboard()->mimeData();
    ASSERT_NE(dados, nullptr);
    ASSERT_EQ(dados->urls().size(), 1);
    EXPECT_EQ(dados->urls()[0].toLocalFile(), pedidos[0].anexos[0]);
    // File managers of the GNOME family read this format: the word "copy" on the first line, then
    // the file addresses.
    EXPECT_TRUE(dados->data("x-special/gnome-copied-files").startsWith("copy\nfile://"));
}

TEST_P(TelaEnvioGedTest, ACopyKeepsAnExistingFileOnNo)
{
    // Works on the copy function alone, without a screen; "novo" and "antigo" tell which file the
    // destination holds.
    const QString origem = dir.filePath("o.txt"), destino = dir.filePath("d.txt");
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("novo");
    f.close();
    QFile g(destino);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("antigo");
    g.close();
    QStringList perguntas;
    // The callback receives the question and its result decides: false keeps the destination and
    // gives Mantido, which is distinct from a failure.
    EXPECT_EQ(CopiaArquivoGed(origem, destino, [&](const QString& p) { perguntas << p; return false; }), DesfechoCopiaGed::Mantido);
    EXPECT_EQ(leEnvioGed(destino), "antigo");
    EXPECT_EQ(perguntas, QStringList{"O arquivo " + destino + " já existe. Deseja substituí-lo?"});
    EXPECT_EQ(CopiaArquivoGed(origem, destino, [](const QString&) { return true; }), DesfechoCopiaGed::Copiado);
    EXPECT_EQ(leEnvioGed(destino), "novo");
    // A missing source is a failure even though the destination exists, and no question callback
    // is supplied for it.
    EXPECT_EQ(CopiaArquivoGed(dir.filePath("falta"), destino, {}), DesfechoCopiaGed::Falhou);
}

TEST_P(TelaEnvioGedTest, LinksToADeadlineOnceAndOnlyWithTheOkCode)
{
    auto* w = tela();
    const int id = guardado(w, "peticao.pdf");
    // Puts the screen into linking mode with the deadline 77 as the target; salvaLinks then works
    // on the current document.
    w->defineCopiaLink("Agenda", "77", 0);
    // Without the OK code nothing is linked, and nothing is asked.
    negados << w->AcessoOk;
    EXPECT_FALSE(w->salvaLinks());
    EXPECT_EQ(ligacoes("77"), 0);
    negados.clear();
    prompts.clear();
    // The Yes answers the question that salvaLinks asks before linking, and it has to be queued
    // ahead of the call.
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(w->salvaLinks());
    EXPECT_EQ(ligacoes("77"), 1);
    // The link refers to the document by its ID, so no second document is made.
    EXPECT_EQ(scalar("SELECT Id_id_doc FROM Rirod_GEDlig WHERE Id_codigo_or = '77'").toInt(), id);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    // The same pair of document and deadline is refused although the question is answered with
    // Yes, and the count stays at one.
    EXPECT_FALSE(w->salvaLinks());
    EXPECT_TRUE(prompts.texts().contains(" Você está tentando vincular um arquivo já existente no prazo. Procedimento não permitido!"));
    EXPECT_EQ(ligacoes("77"), 1);
    // With another deadline the same document is accepted: the refusal concerns the pair, not the
    // document.
    w->defineCopiaLink("Agenda", "78", 0);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(w->salvaLinks());
    EXPECT_EQ(ligacoes("78"), 1);
}

TEST_P(TelaEnvioGedTest, ADocumentOfferedAsModel)
{
    auto* w = tela();
    const int id = guardado(w, "modelo.docx");
    // Acts on the row that guardado left current.
    w->btnModeloClick();
    EXPECT_EQ(prompts.texts(),
              QStringList{"arquivo(s) inseridos com sucesso. Altere a descrição nos parametros do sistema, se necessário."});
    // For a model of this type the path column holds the document's ID as text, not a file path.
    EXPECT_EQ(scalar("SELECT GM_path FROM Rirod_Ged_modelos WHERE GM_Tipo = 'GED'").toString(), QString::number(id));
}

TEST_P(TelaEnvioGedTest, AWordFileGoesAsPdfWhenTheMachineConvertsIt)
{
    auto* w = tela();
    guardado(w, "minuta.docx");
    // No converter: nothing asked, the Word file as it is.
    qputenv("PATH", dir.filePath("vazio").toUtf8());
    ASSERT_TRUE(click(w, "btnEmailDocumento"));
    // A short known path is put back before the converter is installed; its script needs basename
    // from the system folders.
    qputenv("PATH", "/usr/bin:/bin");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(QFileInfo(pedidos[0].anexos.value(0)).fileName(), "minuta.docx");
    // With one: asked, the PDF under the document's name.
    conversor(true);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnEmailDocumento"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, "Converter PDF");
    EXPECT_EQ(prompts.records()[0].text, "Deseja converter o arquivo Word para PDF ?");
    ASSERT_EQ(pedidos.size(), 2);
    // The converter writes "minuta.pdf"; the attachment carries the document's base name with the
    // extension in capitals.
    EXPECT_EQ(QFileInfo(pedidos[1].anexos.value(0)).fileName(), "minuta.PDF");
    // The subject is built from the name of the converted file followed by the folder's code.
    EXPECT_EQ(pedidos[1].assunto, "Enviando documento minuta.PDF P-1");
    EXPECT_EQ(leEnvioGed(pedidos[1].anexos.value(0)).left(5), "%PDF-");
}

TEST_P(TelaEnvioGedTest, CopiesSortedIntoTheFolderSubFolder)
{
    // Turns on the sorting of copies into a subfolder for each owner folder.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MovGedTempPasta', 'V')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, NumPrc1_Sonumeros) VALUES ('0002-000001', '0002', '000001', '12345')");
    // Both the parameter and the folder are in the database before the refresh and before the
    // screen opens.
    core::datamGer().RefreshSistema();
    auto* w = tela("0002-000001");
    guardado(w, "a.txt", "0002-000001");
    guardado(w, "b.txt", "0002-000001");
    guardado(w, "c.txt", "0002-000001");
    w->btnProcuraClick();
    // One of three rows cannot be copied: its stored file is gone.
    const QString link = scalar("SELECT Link FROM Rirod_Ged_Main WHERE Nome = 'b.txt'").toString();
    // Write permission is given first because a read-only file cannot be removed on every
    // platform.
    QFile::setPermissions(link, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::remove(link));
    w->btnProcuraClick();
    todas(w);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCopiarArquivo"));
    const QString trabalho = dir.filePath("trabalho");
    EXPECT_EQ(prompts.records().value(0).caption, "Checkout GED");
    EXPECT_EQ(prompts.records().value(0).text,
              "Esta operação vai criar uma cópia do(s) arquivo(s) SEM direito a Alteração no diretório " + trabalho + " .Confirma?");
    // The subfolder joins the folder's code and the digits of its case number: "0002-000001" and
    // "12345" give "0002-000001-12345".
    const QString sub = trabalho + "/0002-000001-12345/";
    EXPECT_TRUE(QFileInfo::exists(sub + "a.txt"));
    // The row after the missing one is copied all the same, so one failure does not end the run.
    EXPECT_TRUE(QFileInfo::exists(sub + "c.txt"));
    EXPECT_FALSE(QFileInfo::exists(trabalho + "/a.txt"));
    // The message names the work folder, not the subfolder in which the copies were placed.
    EXPECT_TRUE(prompts.texts().contains("Erro ao copiar o(s) arquivo(s) para o diretório " + trabalho + "/ "))
        << prompts.texts().join('|').toStdString();
    ASSERT_FALSE(abertos.isEmpty());
    // The folder opened last is the subfolder. Going through QDir makes a trailing slash
    // irrelevant to the comparison.
    EXPECT_EQ(QDir(abertos.last()).absolutePath(), QDir(sub).absolutePath());
}

TEST_P(TelaEnvioGedTest, SaveAsCopiesIntoTheChosenFolderUnderAnotherName)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('OpcaoSalvarComo', 'V')");
    core::datamGer().RefreshSistema();
    auto* w = tela();
    guardado(w, "laudo.txt");
    const QString alvo = dir.filePath("escolhida");
    QDir().mkpath(alvo);
    // Just the folder of the answered path is used: the copy is found there as "laudo.txt", under
    // the document's own name.
    prompts.answerFile(alvo + "/outro-nome.txt");
    ASSERT_TRUE(click(w, "btnCopiarArquivo"));
    EXPECT_TRUE(QFileInfo::exists(alvo + "/laudo.txt"));
    EXPECT_EQ(prompts.texts(), QStringList{"Arquivo(s) copiado(s) para o diretório " + alvo + "/ "});
}

TEST_P(TelaEnvioGedTest, TheAgendaMailCarriesTheDeadlineTextAndClosesTheScreen)
{
    {
        // This first screen serves to store the two documents and is closed, so that the one
        // opened by the service is the one being tested.
        auto* w = tela();
        guardado(w, "a.pdf");
        guardado(w, "b.pdf");
        w->close();
    }
    // Registers the service that the next line looks up.
    registerDocuments();
    core::DocumentosAgenda* docs = core::service<core::DocumentosAgenda>();
    ASSERT_NE(docs, nullptr);
    // Opens the shared document window for folder P-1 and hands it the recipient, subject and text
    // of the mail. Nothing is sent yet; the user still chooses the documents and clicks the
    // button.
    docs->EnviaDocumentosPasta("P-1", "cliente@exemplo.com.br", "Prazo 12", "Segue o documento.", nullptr);
    auto* w = qobject_cast<TFrm_gedmain*>(ui_common::janelaGed());
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> janela = w->window();
    todas(w);
    ASSERT_TRUE(click(w, "btnEnviarEmail"));
    ASSERT_EQ(pedidos.size(), 1);
    // Recipient, subject and text arrive as the deadline gave them; the usual subject "Enviando
    // documento" is not used on this road.
    EXPECT_EQ(pedidos[0].destinatario, "cliente@exemplo.com.br");
    EXPECT_EQ(pedidos[0].assunto, "Prazo 12");
    EXPECT_EQ(pedidos[0].corpo, "Segue o documento.");
    EXPECT_EQ(pedidos[0].anexos.size(), 2);
    EXPECT_FALSE(w->isVisible());
    // After the sending, the service can list the two attachments by owner and user, though the
    // screen is already closed.
    EXPECT_EQ(docs->AnexosEmail("Pastas", "P-1", "ana").size(), 2);
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(TelaEnvioGedTest);
