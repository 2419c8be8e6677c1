// The document viewer through its controls: two documents named "scan.pdf"
// of one folder each shown, saved and mailed with their own bytes, a new
// version refreshing its copy, "Próximo" over a group's end, "Anterior" on
// the first document, "Salvar como" over an existing file, an unsupported
// kind, printing to a chosen queue, and the filter dialog's warnings and
// its choice kept for the next viewer.
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/screens/tfrm_ged_visualiza_arquivo.h"
#include "documents/screens/tfrm_ged_visualiza_arquivo_filtro_pasta.h"
#include "mail/mailhelpers.h"
#include "platform/print/fileprinter.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagedvisualizaarquivo.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// A missing file reads as an empty array. The expected contents in these tests are never empty, so
// such a file still fails the comparison.
QByteArray leVis(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Holds three documents of folder P-1: two PDFs with the same file name in different subfolders,
// and a spreadsheet. Mail requests are collected in pedidos and go to no real mail screen.
class TelaVisualizadorGed : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        // Temporary files are sent below the test's own directory, so copies from another run
        // cannot be picked up. The folder itself is created on the next line.
        core::log::setTempFolderForTesting(dir.filePath("tmp"));
        QDir().mkpath(dir.filePath("tmp"));
        core::session().userCode = QStringLiteral("ana");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) VALUES ('P-1', 'P', 'P-1', '1', 'Ação')");
        // Same name, different bytes and lengths: "%PDF-A" and "%PDF-BB" show which of the two
        // files was really read.
        a = doc("a", "Digitalização A", "GED1_V1.pdf", "scan.pdf", "%PDF-A", 1);
        b = doc("b", "Digitalização B", "GED2_V1.pdf", "scan.pdf", "%PDF-BB", 2);
        // The spreadsheet's ID is not kept, since the tests find it by its description.
        doc("c", "Planilha", "GED3_V1.xlsx", "conta.xlsx", "PK", 3);
        mail::setTelaEnvioEmail([this](const mail::PedidoEmail& p) { pedidos << p; });
    }
    void TearDown() override
    {
        mail::setTelaEnvioEmail({});
        // The print test installs a printer that captures its local variables by reference, so it
        // is removed before another test can print.
        print::setQueuedFilePrinter({});
        core::session().clear();
        ScreenTest::TearDown();
        // Reset after the base TearDown, so the redirected folder holds while the base class
        // cleans up.
        core::log::setTempFolderForTesting({});
    }
    // Writes the file into its own subfolder, which is what allows two files called "scan.pdf",
    // and inserts the row that links to it. The file is closed before the insertion, so its bytes
    // are complete when the viewer reads them. Returns the document's ID.
    int doc(const char* pasta, const char* descricao, const char* nick, const char* nome, const QByteArray& bytes, int dia)
    {
        QDir().mkpath(dir.filePath(pasta));
        const QString c = QDir(dir.filePath(pasta)).filePath(nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        DocumentoGed d;
        d.tabelaOr = "Pastas";
        d.codigoOr = "P-1";
        d.descricao = QString::fromUtf8(descricao);
        d.arqNick = nick;
        d.arqVersao = 1;
        d.link = c;
        d.nome = nome;
        d.responsavel = "ana";
        // The day sets documents apart in time and appears in the viewer's information line: day 1
        // is shown as 01/01/2026.
        d.data = QDateTime(QDate(2026, 1, dia), QTime(9, 0));
        return InsereDocumentoGed(db(), d, {});
    }
    TFrm_GED_Visualiza_Arquivo* abre()
    {
        auto* v = show(new TFrm_GED_Visualiza_Arquivo);
        v->inicia("Pastas", "P-1");
        return v;
    }
    // Gives the index of the first node with exactly this text, or -1 when there is none. The
    // index is what seleciona expects, and it is valid for the current listing of the tree.
    int noDe(TFrm_GED_Visualiza_Arquivo* v, const QString& texto)
    {
        for (int i = 0; i < v->arvore().nos.size(); ++i)
            if (v->arvore().nos[i].texto == texto) return i;
        return -1;
    }
    void seleciona(TFrm_GED_Visualiza_Arquivo* v, int no)
    {
        auto* t = find<QTreeWidget>(v, "TreeView");
        QTreeWidgetItem* alvo = nullptr;
        // The iterator walks all levels of the tree. Each item is matched through the node index
        // kept in its user data, not through its text.
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == no) alvo = *it;
        // The assertion leaves this helper alone; the calling test continues after it with the
        // failure recorded.
        ASSERT_TRUE(alvo);
        t->setCurrentItem(alvo);
        // setCurrentItem does not emit itemClicked, so the signal is sent by hand to act as the
        // user's click would.
        emit t->itemClicked(alvo, 0);
    }
    QTemporaryDir dir;
    int a = 0, b = 0;
    QList<mail::PedidoEmail> pedidos;
};

TEST_P(TelaVisualizadorGed, DoisScanPdfCadaUmComSeusBytes)
{
    // Stored before the viewer is built, because the viewer takes its kinds from these settings at
    // the start. "-1" means shown and "0" hidden, as the filter test reads them back.
    core::GravaConfigLocal("VisualizadorGED", "PDF", "-1");
    auto* v = abre();
    EXPECT_EQ(v->windowTitle(), "Visualizador de Documentos");
    const int na = noDe(v, "Digitalização A (PDF)"), nb = noDe(v, "Digitalização B (PDF)");
    ASSERT_GE(na, 0);
    ASSERT_GE(nb, 0);
    seleciona(v, na);
    EXPECT_EQ(leVis(v->arquivoExibido()), "%PDF-A");
    // The name of the responsible user is shown in capitals: "ana" becomes "ANA".
    EXPECT_EQ(find<QLabel>(v, "lblInformacao")->text(), "  ARQUIVO GUARDADO NO GED POR  ANA  NO DIA  01/01/2026");
    // Saved with its own bytes; a second save over the same name is refused.
    const QString destino = dir.filePath("salvo.pdf");
    // The answer for the file dialog is queued ahead of the click that opens it, once per save.
    prompts.answerFile(destino);
    EXPECT_TRUE(click(v, "SB_Salvar_Word"));
    EXPECT_EQ(leVis(destino), "%PDF-A");
    EXPECT_EQ(prompts.lastText(), "Arquivo salvo com sucesso em : \r" + destino);
    prompts.answerFile(destino);
    EXPECT_TRUE(click(v, "SB_Salvar_Word"));
    EXPECT_EQ(prompts.lastText(), "Erro ao copiar o arquivo !");
    // After the refused save the first copy is still intact.
    EXPECT_EQ(leVis(destino), "%PDF-A");

    seleciona(v, nb);
    // Both documents are called "scan.pdf"; a temporary copy found by that name alone would still
    // show the bytes of A here.
    EXPECT_EQ(leVis(v->arquivoExibido()), "%PDF-BB");
    EXPECT_TRUE(click(v, "SB_EnviaEmail"));
    ASSERT_EQ(pedidos.size(), 1);
    // value(0) gives an empty path when there is no attachment, so the comparison fails instead of
    // reading past the list.
    EXPECT_EQ(leVis(pedidos[0].anexos.value(0)), "%PDF-BB");
    EXPECT_EQ(pedidos[0].assunto, "Digitalização B");
    EXPECT_FALSE(pedidos[0].automatico);
    EXPECT_TRUE(prompts.texts().contains("O sistema irá anexar no e-mail o arquivo original, o que se encontra no servidor.\r"
                                         "Todas as alterações feitas no documento abaixo não serão anexada no e-mail."));

    // A new version of A (another file) is shown from a fresh copy.
    QFile novo(dir.filePath("a/scan2.pdf"));
    ASSERT_TRUE(novo.open(QIODevice::WriteOnly));
    novo.write("%PDF-A versão 2");
    novo.close();
    // The row now points to version 2 and to another file, while ID, name and description stay the
    // same. A copy made for version 1 must not be used again.
    db().exec("UPDATE Rirod_Ged_Main SET Arq_Versao = 2, Link = :l WHERE ID_doc = :d", {{"l", novo.fileName()}, {"d", a}});
    v->Listar_Arquivos("'P-1'", 1, "Pastas");
    // The node is looked up again after the new listing, as the earlier index belonged to the old
    // one.
    seleciona(v, noDe(v, "Digitalização A (PDF)"));
    EXPECT_EQ(leVis(v->arquivoExibido()), "%PDF-A versão 2");
}

TEST_P(TelaVisualizadorGed, PassosTiposEImpressao)
{
    core::GravaConfigLocal("VisualizadorGED", "PDF", "-1");
    // The PDF kind alone is turned on in the settings. With a store name ending in ".pdf" the
    // spreadsheet is listed too, yet its text reads "Planilha (XLSX)" and it opens on the page for
    // other kinds.
    db().exec("UPDATE Rirod_Ged_Main SET Arq_nick = 'GED3_V1.pdf' WHERE Descricao = 'Planilha'");
    auto* v = abre();
    const int na = noDe(v, "Digitalização A (PDF)");
    seleciona(v, na);
    EXPECT_TRUE(click(v, "SB_Voltar_Doc"));
    EXPECT_EQ(v->UltimoNo(), na); // the first document: nothing
    EXPECT_TRUE(click(v, "SB_Proximo_Doc"));
    EXPECT_EQ(v->arvore().nos[v->UltimoNo()].texto, "Digitalização B (PDF)");
    // The second "next" button makes the same step as the first: from B, the last PDF, on to the
    // spreadsheet in the next group.
    EXPECT_TRUE(click(v, "SB_Proximo_Doc2"));
    EXPECT_EQ(v->arvore().nos[v->UltimoNo()].texto, "Planilha (XLSX)");
    // A spreadsheet is named with the button that opens it.
    EXPECT_TRUE(find<QWidget>(v, "pgOutro")->isVisible());
    // Earlier messages are dropped so that the text checked below comes from the mail button.
    prompts.clear();
    EXPECT_TRUE(click(v, "SB_EnviaEmail"));
    EXPECT_EQ(prompts.lastText(), "Não é possível executar esta ação para este tipo de documento !\rSomente arquivos Word e PDF");

    // A PDF goes to the queue chosen in the print dialog.
    seleciona(v, na);
    QStringList impressos;
    // Takes the print job instead of a device and notes the queue with the bytes it was given, for
    // example the first queue's name followed by "|%PDF-A".
    print::setQueuedFilePrinter([&](const QString& p, const QString& fila, QString*) {
        impressos << fila + "|" + QString::fromLatin1(leVis(p));
        return true;
    });
    const QStringList filas = print::printQueues();
    // The queues are those of the machine running the test. With none installed there is nothing
    // to choose and the printing step is left out.
    if (!filas.isEmpty()) {
        prompts.answerChoice(0);
        EXPECT_TRUE(click(v, "SB_Imprimir"));
        EXPECT_EQ(impressos, QStringList{filas[0] + "|%PDF-A"});
    }
}

TEST_P(TelaVisualizadorGed, FiltroAvisosEEscolhaGuardada)
{
    core::GravaConfigLocal("VisualizadorGED", "PDF", "-1");
    auto* v = abre();
    // Lives on the stack and receives the viewer, to which it hands the chosen folders and kinds
    // when its button is clicked.
    TFrm_GED_Visualiza_Arquivo_Filtro_Pasta f(v, v);
    f.ListarRegistros("'P-1'", "Pastas");
    f.show();
    EXPECT_TRUE(click(&f, "Sb_DesmarcaTodos"));
    EXPECT_TRUE(click(&f, "Btn_Filtrar"));
    EXPECT_EQ(prompts.lastText(), "Nenhuma pasta selecionada !");
    // With everything unmarked, inverting marks all folders again, so the next warning can be
    // about the kinds.
    EXPECT_TRUE(click(&f, "SB_Inverter_Selecao"));
    // PDF was the one kind turned on by the settings; without it no kind is left.
    find<QCheckBox>(&f, "cbPDF")->setChecked(false);
    EXPECT_TRUE(click(&f, "Btn_Filtrar"));
    EXPECT_EQ(prompts.lastText(), "Nenhum tipo de documento selecionado !");
    find<QCheckBox>(&f, "cbImagens")->setChecked(true);
    EXPECT_TRUE(click(&f, "Btn_Filtrar"));
    // The filter is accepted this time, and the tree is empty because none of the three documents
    // is an image.
    EXPECT_TRUE(v->arvore().nos.isEmpty());
    EXPECT_EQ(core::LeConfigLocal("VisualizadorGED", "IMG"), "-1");
    EXPECT_EQ(core::LeConfigLocal("VisualizadorGED", "PDF"), "0");
    // The next viewer starts from the kept choice.
    TFrm_GED_Visualiza_Arquivo outro;
    // A viewer that is neither shown nor started already carries the choice: position 0 follows
    // the PDF setting and position 4 the one for images.
    EXPECT_FALSE(outro.tipos().exibe[0]);
    EXPECT_TRUE(outro.tipos().exibe[4]);
    // Another kind: only the kinds, 650 by 90.
    TFrm_GED_Visualiza_Arquivo_Filtro_Pasta g(v, v);
    g.ListarRegistros("'15'", "Debite");
    EXPECT_EQ(g.size(), QSize(650, 90));
    // No owner code: the warning and no dialog.
    auto* vazio = show(new TFrm_GED_Visualiza_Arquivo);
    EXPECT_TRUE(click(vazio, "SB_Filtro_Pasta"));
    EXPECT_EQ(prompts.lastText(), "Nenhuma pasta selecionada !");
}

// With LAVRIX_FOTO_GED set (a folder), the viewer on a real PDF and the
// filter dialog as pictures.
TEST_P(TelaVisualizadorGed, Foto)
{
    // The variable names the folder that receives the pictures; an ordinary run without it skips
    // this test.
    const QString pasta = qEnvironmentVariable("LAVRIX_FOTO_GED");
    if (pasta.isEmpty()) GTEST_SKIP() << "LAVRIX_FOTO_GED not set";
    const QString pdf = dir.filePath("a/scan.pdf");
    {
        // Replaces the few bytes of document A with a real one-page PDF at the same path. The
        // braces matter: painter and writer are destroyed at their end, in that order, which
        // completes the file before the viewer opens it.
        QPdfWriter w(pdf);
        QPainter p(&w);
        QFont f = p.font();
        f.setPointSize(18);
        p.setFont(f);
        p.drawText(QRect(0, 0, w.width(), 2000), Qt::AlignCenter, "Petição inicial\nAção de cobrança");
    }
    core::GravaConfigLocal("VisualizadorGED", "PDF", "-1");
    auto* v = abre();
    v->resize(1200, 760);
    find<QTreeWidget>(v, "TreeView")->expandAll();
    seleciona(v, noDe(v, "Digitalização A (PDF)"));
    // Keeps the event loop running for a second and a half, so the page has time to appear before
    // the picture is taken.
    QTest::qWait(1500);
    v->grab().save(pasta + "/visualizador.png");
    TFrm_GED_Visualiza_Arquivo_Filtro_Pasta f(v, v);
    f.ListarRegistros("'P-1'", "Pastas");
    f.show();
    // Lets the pending show and layout events through before the dialog is grabbed.
    QCoreApplication::processEvents();
    f.grab().save(pasta + "/filtro.png");
}

LAVRIX_INSTANTIATE_DB_TEST(TelaVisualizadorGed);

} // namespace
