// The document store through the program as apps/lavrix assembles it:
// "Consulta" › "4 Documentos GED" opens the search over the whole store,
// a folder's "GED Pasta" the same screen on that folder's documents, and
// "Arquivos" › "F Arquivos Complementares" › "A Meta Dados GED" the tag
// registry whose tags the search then filters by; a file of the user's
// machine added to the folder; a document checked in, out and in again;
// a document mailed, copied and linked to a deadline; a folder's document
// attached to one of its movements from the folder's "Associar Ged's" and
// another deleted from "GED Pasta".
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/screens/tfrm_perg_ged.h"
#include "documents/screens/tform_gedmetacad.h"
#include "documents/screens/tfrm_ged_visualiza_arquivo.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tfrmvinculo_movimentacao_ged.h"
#include "folders/screen/tform_pastas.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QCoreApplication>
#include <QEvent>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

// Follows documents from their creation to search, tagging, check-in and check-out, mailing,
// linking, viewing and deletion, comparing the screens with the tables and with files on disk.
// Documents are either inserted directly as rows or added through the screen, and the screen's
// buttons work on the current row of its query, so a test locates its document before clicking.
// Folders live in temporary directories that vanish with the test. Handlers for dialogs are
// registered before the click that opens them, and a dialog without one ends up in
// modals.unexpected, which is checked at the end.
class DocumentosGedJornada : public Journey {
protected:
    // Creates a row without any file behind it, for tests that only need the document to be
    // listed, linked or deleted, and returns its number. Tests that open or store the file fill in
    // the link themselves.
    int documento(const QString& tabela, const QString& codigo, const QString& descricao)
    {
        documents::DocumentoGed d;
        d.tabelaOr = tabela;
        d.codigoOr = codigo;
        d.descricao = descricao;
        d.responsavel = QStringLiteral("norvik");
        d.data = QDateTime::currentDateTime();
        return documents::InsereDocumentoGed(db(), d, {});
    }
};

TEST_P(DocumentosGedJornada, SearchedFromTheMenuAndOpenedOnAFolder)
{
    // The number of rows found tells the story: 1 for the folder, 2 once a file is added to it, 3
    // over the whole store with the deadline's document, and 1 again when the tag filters the
    // search.
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");

    // A folder saved through its screen, with a document of its own and one of a deadline.
    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* pastas = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(pastas);
    ASSERT_TRUE(click(pastas, "BtInsere"));
    type(pastas, "edtClientePasta", "C1");
    type(pastas, "edtSetorPasta", "01");
    type(pastas, "edtDescricaoPasta", "Ação de despejo");
    ASSERT_TRUE(click(pastas, "btnNumerar"));
    ASSERT_TRUE(click(pastas, "btnGravar"));
    const QString pasta = pastas->pastaAtual();
    ASSERT_FALSE(pasta.isEmpty());
    // Only this one belongs to the folder; the next is owned by the agenda and must stay out of
    // the folder's list while counting in the search over the whole store.
    const int daPasta = documento(QStringLiteral("Pastas"), pasta, QStringLiteral("Contrato de locação"));
    const int outro = documento(QStringLiteral("Agenda"), QStringLiteral("77"), QStringLiteral("Notificação"));

    // "GED Pasta": the folder's documents only.
    prompts.clear();
    ASSERT_TRUE(click(pastas, "btnGedPasta"));
    // The shared pointer is of a general window type. The cast gives null both for no window and
    // for one of another class, so the check below covers the two cases.
    auto* ged = qobject_cast<documents::TFrm_gedmain*>(ui_common::janelaGed());
    ASSERT_TRUE(ged);
    EXPECT_TRUE(ged->isVisible());
    EXPECT_EQ(ged->windowTitle(), QStringLiteral("GED - Gerenciamento Eletrônico de Documentos"));
    ASSERT_EQ(ged->qryPadrao->recordCount(), 1);
    EXPECT_EQ(ged->qryPadrao->value(QStringLiteral("ID_doc")).toInt(), daPasta);
    expectNoMessages();
    // A file of this machine added to the folder: "&Inserir", "Insere", "&Gravar".
    QTemporaryDir pastaLocal;
    ASSERT_TRUE(pastaLocal.isValid());
    const QString arquivo = pastaLocal.filePath(QStringLiteral("procuracao.pdf"));
    {
        // Scoped so that the file is closed, and its content written out, before the screen takes
        // it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4");
    }
    ASSERT_TRUE(click(ged, "btnInserir"));
    // The file dialog is answered in advance, because the button below asks for the file while it
    // is being clicked.
    prompts.answerFile(arquivo);
    ASSERT_TRUE(click(ged, "btnInsere"));
    ASSERT_TRUE(click(ged, "btnGravar"));
    expectNoMessages();
    ASSERT_EQ(ged->qryPadrao->recordCount(), 2);
    // The new row has to carry the folder as owner, the plain file name without its path, and the
    // logged-in user as the person responsible.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = :p AND Nome = 'procuracao.pdf' "
                     "AND Arq_Status = 'N_Processado' AND Responsavel = :u",
                     {{"p", pasta}, {"u", core::session().userCode}})
                  .toInt(),
              1);
    ged->close();
    // The shared window pointer is expected to be empty only after the deferred deletion has been
    // delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui_common::janelaGed());

    // The tag registry from its menu command: a new group and tag.
    runCommand(QStringLiteral("AMetaDadosGED1"));
    auto* metas = screen<documents::TForm_GedMetaCad>();
    ASSERT_TRUE(metas);
    ASSERT_TRUE(click(metas, "btnInserir"));
    // Creating a group asks a question first; this is its answer.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(metas, "btnNovoGrupo"));
    type(metas, "edtCategoria", "Tipo");
    type(metas, "edtDescricao", "Contrato");
    ASSERT_TRUE(click(metas, "btnGravar"));
    const int tag = scalar("SELECT MDC_ID FROM Rirod_ged_MetaCod WHERE MDC_Categoria = 'Tipo'").toInt();
    // A missing tag would read as 0 and then be linked to the document below without notice.
    ASSERT_GT(tag, 0);
    metas->close();
    // The tag is tied to the folder's document alone, directly in the table, so the filtered
    // search has exactly one row to find.
    db().exec("INSERT INTO Rirod_ged_Meta (MD_IDDOC, MD_IDMETA) VALUES (:d, :m)", {{"d", daPasta}, {"m", tag}});

    // "Consulta" › "4 Documentos GED": the owner kinds listed, the item off while the window lives.
    runCommand(QStringLiteral("N4DocumentosGED1"));
    auto* busca = screen<documents::TFrm_gedmain>();
    ASSERT_TRUE(busca);
    QAction* item = program.menu->action(QStringLiteral("N4DocumentosGED1"));
    EXPECT_FALSE(item->isEnabled());
    // Kinds are listed once: three documents are stored, but two of them share the kind Pastas.
    EXPECT_EQ(busca->tiposDonoListados(), (QStringList{QStringLiteral("Agenda"), QStringLiteral("Pastas")}));
    ASSERT_TRUE(click(busca, "btnProcura"));
    EXPECT_EQ(busca->qryPadrao->recordCount(), 3); // the two made here and the one added on the folder
    // "Adicionar Descrição" picks the tag in the registry's pick mode.
    modals.on(QStringLiteral("TForm_GedMetaCad"), [](QWidget* w) {
        // Nothing is selected first. The registry holds a single tag, so accepting the dialog
        // hands back that one.
        w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    ASSERT_TRUE(click(busca, "btnAdicionarDescricao"));
    // Picking a tag only adds a condition to the list; the rows change with the next search.
    EXPECT_EQ(find<QListWidget>(busca, QStringLiteral("lstCondicoes"))->count(), 1);
    ASSERT_TRUE(click(busca, "btnProcura"));
    ASSERT_EQ(busca->qryPadrao->recordCount(), 1);
    EXPECT_EQ(busca->qryPadrao->value(QStringLiteral("ID_doc")).toInt(), daPasta);
    (void)outro;
    // The menu item was switched off by the window, so it can be checked as enabled only after the
    // window is closed and deleted.
    closeScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char(',')).toStdString();
}

// Versions from the search window: the new document checked in (the
// question's "Sim"), checked out to the work folder, edited and checked in
// again as version 2.
TEST_P(DocumentosGedJornada, ADocumentCheckedInOutAndInAgain)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QTemporaryDir pastas;
    ASSERT_TRUE(pastas.isValid());
    // The vault and the work folder are paths below the temporary directory. Neither is created
    // here, so the program has to make them when it first stores or takes out a file.
    db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v, GED_PathWorkPlace = :t",
              {{"v", pastas.filePath(QStringLiteral("cofre"))}, {"t", pastas.filePath(QStringLiteral("trabalho"))}});
    core::datamGer().RefreshSistema();
    // Lies outside both the vault and the work folder, so a later path inside one of them shows
    // that the program made a copy.
    const QString original = pastas.filePath(QStringLiteral("minuta.txt"));
    {
        QFile f(original);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("primeira");
    }
    documents::DocumentoGed d;
    d.tabelaOr = QStringLiteral("Pastas");
    d.codigoOr = QStringLiteral("P-1");
    d.descricao = QStringLiteral("Minuta");
    // Check-in reads the file through this link, which is why the row is built here and not with
    // documento.
    d.link = original;
    d.nome = QStringLiteral("minuta.txt");
    d.responsavel = QStringLiteral("norvik");
    d.data = QDateTime::currentDateTime();
    const int id = documents::InsereDocumentoGed(db(), d, {});
    // Both lambdas query the table anew at each call, so they show the state after the step just
    // taken and not what the screen holds.
    const auto versao = [&] { return scalar("SELECT Arq_Versao FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toInt(); };
    const auto status = [&] { return scalar("SELECT Arq_Status FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString(); };

    runCommand(QStringLiteral("N4DocumentosGED1"));
    auto* ged = screen<documents::TFrm_gedmain>();
    ASSERT_TRUE(ged);
    ged->btnProcuraClick();
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the store's wait window
    // Check-in and check-out work on the current row of this query, so it has to stand on the
    // document first.
    ASSERT_TRUE(ged->qryPadrao->locate(QStringLiteral("ID_doc"), id));
    // The final true keeps the handler in place after its first use: the question comes up at both
    // check-ins.
    modals.on(QStringLiteral("TFrm_Perg_ged"), [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnSim"))->click(); }, true);
    prompts.clear();
    ASSERT_TRUE(click(ged, "btnCheckin"));
    EXPECT_EQ(status(), QStringLiteral("Guardado"));
    EXPECT_EQ(versao(), 1);
    // Check-in leaves the user's own file where it was; the stored version is a separate copy.
    EXPECT_TRUE(QFileInfo::exists(original));

    // Meant for the check-out's question, the only message this test expects.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(ged, "btnCheckout"));
    EXPECT_EQ(status(), QStringLiteral("Retirado"));
    // Link follows the document: it pointed to the original, now points into the work folder, and
    // after the next check-in leads to the stored version. It is therefore read again each time,
    // never kept.
    const QString trabalho = scalar("SELECT Link FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString();
    EXPECT_TRUE(trabalho.startsWith(pastas.filePath(QStringLiteral("trabalho")))) << trabalho.toStdString();
    {
        QFile f(trabalho);
        // The old content has to go first. Writing the 7 letters of "segunda" over the 8 of
        // "primeira" would leave the last one standing and give "segundaa".
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("segunda");
    }
    ASSERT_TRUE(click(ged, "btnCheckin"));
    EXPECT_EQ(status(), QStringLiteral("Guardado"));
    EXPECT_EQ(versao(), 2);
    // Reads the file the row now points to, which proves that version 2 holds the edited text and
    // not just a higher number.
    QFile guardado(scalar("SELECT Link FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString());
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    EXPECT_EQ(guardado.readAll(), QByteArray("segunda"));
    // Three operations ran but two history rows are expected.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ged_Hist WHERE Id_doc = :d", {{"d", id}}).toInt(), 2);
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_Perg_ged")), 2);
    // The list was cleared before the first check-in, so a single record means that neither
    // check-in raised a message and that the check-out asked once.
    ASSERT_EQ(prompts.records().size(), 1) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompts.records()[0].caption, QStringLiteral("Checkout GED"));
    closeScreens();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char(',')).toStdString();
}

TEST_P(DocumentosGedJornada, ADocumentMailedCopiedAndLinkedToADeadline)
{
    // One stored document is used in three ways. It has to be checked in first, as the mail and
    // the copy below work from the stored file.
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QTemporaryDir pastas;
    ASSERT_TRUE(pastas.isValid());
    db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v, GED_PathWorkPlace = :t",
              {{"v", pastas.filePath(QStringLiteral("cofre"))}, {"t", pastas.filePath(QStringLiteral("trabalho"))}});
    core::datamGer().RefreshSistema();
    const QString original = pastas.filePath(QStringLiteral("recurso.txt"));
    {
        QFile f(original);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("recurso");
    }
    documents::DocumentoGed d;
    d.tabelaOr = QStringLiteral("Pastas");
    d.codigoOr = QStringLiteral("P-1");
    d.descricao = QStringLiteral("Recurso");
    d.link = original;
    d.nome = QStringLiteral("recurso.txt");
    d.responsavel = QStringLiteral("norvik");
    d.data = QDateTime::currentDateTime();
    const int id = documents::InsereDocumentoGed(db(), d, {});

    runCommand(QStringLiteral("N4DocumentosGED1"));
    auto* ged = screen<documents::TFrm_gedmain>();
    ASSERT_TRUE(ged);
    ged->btnProcuraClick();
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);
    ASSERT_TRUE(ged->qryPadrao->locate(QStringLiteral("ID_doc"), id));
    modals.on(QStringLiteral("TFrm_Perg_ged"), [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnSim"))->click(); }, true);
    ASSERT_TRUE(click(ged, "btnCheckin"));
    ASSERT_EQ(scalar("SELECT Arq_Status FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString(), QStringLiteral("Guardado"));

    // Mailed: the request reaches the program's mail layer.
    prompts.clear();
    // Starts at -1 so that a dialog that never opened differs from one that opened with 0
    // attachments.
    int anexosEmail = -1;
    // The handler runs during the click below, while the captured variable is still alive. It
    // counts the attachments and closes the window without sending anything.
    modals.on(QStringLiteral("TFrm_EnviarEmail"), [&anexosEmail](QWidget* m) {
        anexosEmail = m->findChild<QListWidget*>(QStringLiteral("Lst_Anexo"))->count();
        m->findChild<QPushButton*>(QStringLiteral("Btn_Fechar"))->click();
    });
    ASSERT_TRUE(click(ged, "btnEmailDocumento"));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_EnviarEmail")), 1);
    EXPECT_EQ(anexosEmail, 1);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();

    // Copied, read-only rights, into the work folder.
    prompts.clear();
    // The copy is confirmed before it is made.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(ged, "btnCopiarArquivo"));
    // The copy appears under the document's own file name, recurso.txt, in the work folder, and
    // its bytes are compared with those written at the start.
    QFile copia(pastas.filePath(QStringLiteral("trabalho/recurso.txt")));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly)) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(copia.readAll(), QByteArray("recurso"));

    // Linked to a deadline through the link-copy mode.
    ASSERT_TRUE(ui_common::CopiaLinkGED(QStringLiteral("Pastas"), QStringLiteral("P-1"), 0, 0, QStringLiteral("Agenda"),
                                        QStringLiteral("55"), 0));
    // The link-copy mode is a document screen of its own.
    documents::TFrm_gedmain* modoLink = nullptr;
    // The search window is still open and has the same class, so a lookup by class could return
    // the wrong one. The mode flag tells the two apart.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* g = qobject_cast<documents::TFrm_gedmain*>(w); g && g->ModoCopiaLink) modoLink = g;
    ASSERT_TRUE(modoLink);
    // This window has a query of its own: the row located in the other one means nothing here, so
    // the search and the positioning are repeated.
    modoLink->btnProcuraClick();
    ASSERT_TRUE(modoLink->qryPadrao->locate(QStringLiteral("ID_doc"), id));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(modoLink, "btnOk"));
    // The link is a row of its own that names deadline 55 and the document; the document was
    // created for folder P-1, and a second owner is added this way without a second copy of it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Agenda' AND Id_codigo_or = '55' AND Id_id_doc = :d",
                     {{"d", id}})
                  .toInt(),
              1)
        << prompts.texts().join(QLatin1Char('|')).toStdString();
}

// The folder's "Visualização dos arquivos GED": the viewer lists the
// folder's PDF, shows a copy of its bytes and goes back.
TEST_P(DocumentosGedJornada, AFolderPagedThroughInTheViewer)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");
    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* pastas = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(pastas);
    ASSERT_TRUE(click(pastas, "BtInsere"));
    type(pastas, "edtClientePasta", "C1");
    type(pastas, "edtSetorPasta", "01");
    type(pastas, "edtDescricaoPasta", "Ação de despejo");
    ASSERT_TRUE(click(pastas, "btnNumerar"));
    ASSERT_TRUE(click(pastas, "btnGravar"));
    const QString pasta = pastas->pastaAtual();
    QTemporaryDir guarda;
    ASSERT_TRUE(guarda.isValid());
    const QString arquivo = guarda.filePath(QStringLiteral("inicial.pdf"));
    {
        // The viewer must find the whole content on disk, so the file is closed at the end of this
        // block.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 inicial");
    }
    documents::DocumentoGed d;
    d.tabelaOr = QStringLiteral("Pastas");
    d.codigoOr = pasta;
    d.descricao = QStringLiteral("Petição inicial");
    // The _V1 in this name and the version number below agree, as for a document that has been
    // stored once.
    d.arqNick = QStringLiteral("GED000000001_V1.pdf");
    d.arqVersao = 1;
    // Points straight at the file in the temporary directory; no check-in takes place in this
    // test.
    d.link = arquivo;
    d.responsavel = QStringLiteral("norvik");
    d.data = QDateTime::currentDateTime();
    documents::InsereDocumentoGed(db(), d, {});

    // Filled by the handler while the viewer is open and checked after it has closed, so both have
    // to live outside the handler.
    QStringList nos;
    QByteArray exibido;
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the viewer's wait window
    modals.on(QStringLiteral("TFrm_GED_Visualiza_Arquivo"), [&](QWidget* w) {
        // An unchecked cast that holds as long as the name the handler is registered under belongs
        // to this class.
        auto* v = static_cast<documents::TFrm_GED_Visualiza_Arquivo*>(w);
        for (const auto& n : v->arvore().nos) nos << n.texto;
        auto* arvore = w->findChild<QTreeWidget*>(QStringLiteral("TreeView"));
        // The way down matches the three texts expected below: the folder, its "Pasta" branch,
        // then the document.
        QTreeWidgetItem* doc = arvore->topLevelItem(0)->child(0)->child(0);
        arvore->setCurrentItem(doc);
        // Making an item current does not emit itemClicked, and the viewer shows a document when
        // it is clicked, so the signal is sent by hand.
        emit arvore->itemClicked(doc, 0);
        QFile f(v->arquivoExibido());
        // If the displayed file cannot be opened, exibido stays empty and the comparison after the
        // dialog fails.
        if (f.open(QIODevice::ReadOnly)) exibido = f.readAll();
        // Leaves the viewer; without it the dialog would stay open and the click that opened it
        // would not return.
        w->findChild<QPushButton*>(QStringLiteral("SB_Volta_GED"))->click();
    });
    prompts.clear();
    // The folder's inner "Documentos" page, as the user opens it.
    pastas->findChild<QTabWidget*>(QStringLiteral("pgcPasta"))->setCurrentIndex(3);
    ASSERT_TRUE(click(pastas, "btnVisualizaGed"));
    // The order is that of the tree read from the top, and the kind of file is added to the
    // document's description.
    EXPECT_EQ(nos, (QStringList{pasta, QStringLiteral("Pasta"), QStringLiteral("Petição inicial (PDF)")}));
    EXPECT_EQ(exibido, QByteArray("%PDF-1.4 inicial"));
    expectNoMessages();
    closeScreens();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char(',')).toStdString();
}



// "Associar Ged's" of the folder: one of its documents ticked and attached
// to its movement, in the screen that opens maximised beside the folder's;
// then, in "GED Pasta", another of its documents deleted.
TEST_P(DocumentosGedJornada, AFolderDocumentAttachedToAMovementAndAnotherDeleted)
{
    // Two documents start out in the folder. One is attached to the movement and the other
    // deleted, and the checks make sure that neither step touches the wrong one.
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('PET', 'Petição')");
    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* pastas = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(pastas);
    ASSERT_TRUE(click(pastas, "BtInsere"));
    type(pastas, "edtClientePasta", "C1");
    type(pastas, "edtSetorPasta", "01");
    type(pastas, "edtDescricaoPasta", "Ação de cobrança");
    ASSERT_TRUE(click(pastas, "btnNumerar"));
    ASSERT_TRUE(click(pastas, "btnGravar"));
    const QString pasta = pastas->pastaAtual();
    ASSERT_FALSE(pasta.isEmpty());
    // The insert returns the number of its own row, so no second query has to guess which movement
    // is the new one.
    const int mov = scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) VALUES (:p, :d, 'PET', 'Petição inicial') "
                           "RETURNING Ident",
                           {{"p", pasta}, {"d", QDateTime::currentDateTime()}})
                        .toInt();
    // Created in this order on purpose: the list checked below is expected to show the lower
    // number first.
    const int inicial = documento(QStringLiteral("Pastas"), pasta, QStringLiteral("Petição inicial"));
    const int rascunho = documento(QStringLiteral("Pastas"), pasta, QStringLiteral("Rascunho"));
    prompts.clear();

    ASSERT_TRUE(click(pastas, "btnAssociarGed"));
    auto* vinculo = screen<documents::TfrmVinculo_Movimentacao_Ged>();
    ASSERT_TRUE(vinculo);
    EXPECT_TRUE(vinculo->isVisible());
    EXPECT_TRUE(vinculo->isMaximized());
    EXPECT_EQ(vinculo->windowTitle(), QStringLiteral("Vínculo Movimentacao Ged"));
    // Settles which document stands at which position, so that ticking item 0 on the next line is
    // known to tick the initial petition.
    ASSERT_EQ(vinculo->idsGeds(), (QList<int>{inicial, rascunho}));
    vinculo->clbGeds->item(0)->setCheckState(Qt::Checked);
    QAbstractItemView* arvore = vinculo->tlMovimentacao->view();
    ASSERT_EQ(arvore->model()->rowCount(), 1);
    // Sets both the current row and the selection, over the whole row, so the screen finds the
    // movement whichever of the two it reads.
    arvore->selectionModel()->setCurrentIndex(arvore->model()->index(0, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(click(vinculo, "btnInsereGED"));
    expectNoMessages();
    // Attaching leaves two traces, a link row joining folder, movement and document, and the
    // movement's number in the document's own row. Both are checked, since either could be missing
    // alone.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Pastas' AND Id_codigo_or = :p AND Id_id_or = :m "
                     "AND Id_id_doc = :d",
                     {{"p", pasta}, {"m", mov}, {"d", inicial}})
                  .toInt(),
              1);
    EXPECT_EQ(scalar("SELECT Id_OR FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", inicial}}).toInt(), mov);
    // An attached document leaves the list of those still free and turns up as a child below its
    // movement, as the next line checks.
    EXPECT_EQ(vinculo->idsGeds(), QList<int>{rascunho});
    EXPECT_EQ(arvore->model()->rowCount(arvore->model()->index(0, 0)), 1);
    vinculo->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "GED Pasta": the draft deleted ("&Apagar", "Confirma a exclusão?").
    ASSERT_TRUE(click(pastas, "btnGedPasta"));
    auto* ged = qobject_cast<documents::TFrm_gedmain*>(ui_common::janelaGed());
    ASSERT_TRUE(ged);
    // The delete button removes the current row. Without this step it could be the attached
    // petition, which has to survive.
    ASSERT_TRUE(ged->qryPadrao->locate(QStringLiteral("ID_doc"), rascunho));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(ged, "btnApagar"));
    // Comparing the whole list also shows that no further message followed the question.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Confirma a exclusão?")});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", rascunho}}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", inicial}}).toInt(), 1);
    // The document's number is kept as text in the audit row, so it is passed as a string.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GED' AND Operacao = 'Apagar' AND par1 = :p",
                     {{"p", QString::number(rascunho)}})
                  .toInt(),
              1);
    closeScreens();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char(',')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(DocumentosGedJornada);

} // namespace
} // namespace lavrix::test
