// The document screen's versions through its controls: which commands a
// row allows, the check-in with its question, the check-out and its giving
// back, freezing, one row at a time, and opening documents and versions.
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tfrm_perg_ged.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/shellopen.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Fixture for the document screen over a real database and a temporary folder. Two callbacks take
// the place of the outside world: the open hook gathers the paths of opened files in abertos, and
// the responder of the check-in question gathers its text in perguntas and answers with resposta.
// The other questions go through prompts, so a test queues their answers before the click that
// asks.
class TelaVersoesGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal assertion inside the base SetUp leaves just that function, so its
        // outcome is asked here; without the return, the code below would go on with a database
        // that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        // The same user that novo writes as responsible, so a check-out made through the screen is
        // this user's own. The last steps of two tests turn it into another user's by writing
        // 'bia' to the row.
        core::session().userCode = QStringLiteral("ana");
        core::setAccessCheck([](const QString&, bool) { return true; });
        // Both folders lie inside dir, so stored files and working copies disappear with the
        // fixture. The work folder's path also appears word for word in the check-out question.
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v, GED_PathWorkPlace = :t",
                  {{"v", dir.filePath("cofre")}, {"t", dir.filePath("trabalho")}});
        // Has to come after the UPDATE: system settings read before it would not hold the two
        // folders.
        core::datamGer().RefreshSistema();
        core::datamGer().reabreAuditoria();
        // The lambda keeps this, so TearDown must take the hook away before the fixture is
        // destroyed. Returning true reports the file as opened without starting a viewer.
        ui_common::setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return true;
        });
        // resposta is read when the question comes up and not now, so a test can change the answer
        // between two clicks. The question's text is recorded even when the answer refuses.
        defineRespondedorPerguntaGed([this](TFrm_Perg_ged& p) {
            perguntas << p.lblPergunta->text();
            return resposta;
        });
    }
    void TearDown() override
    {
        defineRespondedorPerguntaGed({});
        ui_common::setAbreArquivoHook(nullptr);
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Writes a real file and then the document row whose link points to it, because the check-in
    // needs a file to store. Returns the new ID_doc. The status is left at the structure's
    // default, from which a check-in is possible.
    int novo(const QString& nome, const QByteArray& conteudo = "conteudo")
    {
        const QString c = dir.filePath(nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        // Closed before the row is inserted, so the whole content is on disk by the time a
        // check-in reads it.
        f.close();
        DocumentoGed d;
        d.tabelaOr = "Pastas";
        d.codigoOr = "P-1";
        d.descricao = nome;
        d.link = c;
        d.nome = nome;
        d.responsavel = "ana";
        d.data = QDateTime::currentDateTime();
        return InsereDocumentoGed(db(), d, {});
    }
    // Opens the screen on folder P-1, the same origin novo writes, so documents must be created
    // before this call to be in its first search.
    TFrm_gedmain* tela()
    {
        auto* w = show(new TFrm_gedmain);
        w->IniciaExt("Pastas", "P-1", 0, 0);
        return w;
    }
    // Reads the database and not the screen's row, so a test sees what was really written even if
    // the screen was not refreshed.
    QString status(int id) { return scalar("SELECT Arq_Status FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString(); }
    // Names the enabled ones among six buttons, in the order of this list. Expected values must
    // keep that order: after a check-in it gives btnCheckout, btnCongelar, btnCopiarArquivo.
    QStringList ligados(TFrm_gedmain* w)
    {
        QStringList l;
        for (const char* b : {"btnCheckin", "btnCheckout", "btnCancelaCheckout", "btnCongelar", "btnDescongelar", "btnCopiarArquivo"})
            if (isEnabled(w, b)) l << QString::fromLatin1(b);
        return l;
    }
    // Replaces the selection with the given view rows; an empty list leaves nothing selected.
    // select() does not move the current index, so the current row and the selected rows can
    // differ afterwards.
    void seleciona(TFrm_gedmain* w, const QList<int>& linhas)
    {
        QAbstractItemView* v = w->findChild<ui_common::Grid*>("cxGridGed")->view();
        v->selectionModel()->clearSelection();
        for (int r : linhas)
            v->selectionModel()->select(v->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QTemporaryDir dir;
    QStringList abertos;
    QStringList perguntas;
    // With "10" the check-in stores the document; the first test sets "00" to see it given up.
    QString resposta = QStringLiteral("10");
};

// Takes one document through its states in order: not processed, stored, checked out, given back,
// frozen, stored again. Every step starts from the state the step before left, so the blocks
// cannot be reordered.
TEST_P(TelaVersoesGedTest, CheckInOutGiveBackAndFreezeThroughTheButtons)
{
    const int id = novo("contrato.pdf");
    auto* w = tela();
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    EXPECT_EQ(ligados(w), QStringList{"btnCheckin"});

    // "00": nothing stored.
    resposta = "00";
    ASSERT_TRUE(click(w, "btnCheckin"));
    EXPECT_EQ(perguntas, QStringList{"Esta operação vai guardar o arquivo no servidor de GED, Confirma?"});
    EXPECT_EQ(status(id), status_ged::NaoProcessado);
    resposta = "10";
    ASSERT_TRUE(click(w, "btnCheckin"));
    EXPECT_EQ(status(id), status_ged::Guardado);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    // The enabled buttons depend on the current row, so the check-in must leave the cursor on the
    // same document for the next line to mean anything.
    ASSERT_EQ(w->qryPadrao->value("ID_doc").toInt(), id);
    EXPECT_EQ(ligados(w), (QStringList{"btnCheckout", "btnCongelar", "btnCopiarArquivo"}));

    // Check-out: the question, then the working copy.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnCheckout"));
    EXPECT_EQ(status(id), status_ged::Guardado);
    // Drops the record of the refused question, so the count of 1 below belongs to the second
    // click.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCheckout"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, "Checkout GED");
    EXPECT_EQ(prompts.records()[0].text, "Esta operação vai criar uma cópia do(s) arquivo(s) para alteração no diretório "
                                              + dir.filePath("trabalho") + " .Confirma?");
    EXPECT_EQ(status(id), status_ged::Retirado);
    EXPECT_EQ(ligados(w), (QStringList{"btnCheckin", "btnCancelaCheckout", "btnCopiarArquivo"}));

    // Given back.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCancelaCheckout"));
    EXPECT_TRUE(prompts.texts().value(0).startsWith("Esta operação vai cancelar o check-in deste(s) arquivo(s)"));
    EXPECT_EQ(status(id), status_ged::Guardado);
    // Giving back does not make a version: the single check-in made version 1 and it stays at 1.
    EXPECT_EQ(scalar("SELECT Arq_Versao FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toInt(), 1);

    // Frozen and back.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCongelar"));
    EXPECT_EQ(prompts.texts(), QStringList{"Deseja que este arquivo não mais seja alterado?"});
    EXPECT_EQ(status(id), status_ged::Congelado);
    EXPECT_EQ(ligados(w), (QStringList{"btnDescongelar", "btnCopiarArquivo"}));
    ASSERT_TRUE(click(w, "btnDescongelar"));
    EXPECT_EQ(status(id), status_ged::Guardado);

    // Another user's check-out: given back only with the access.
    db().exec("UPDATE Rirod_Ged_Main SET Arq_Status = 'Retirado', Arq_usuario = 'bia' WHERE ID_doc = :d", {{"d", id}});
    // Refuses every access code from here on. For ana's own check-out btnCancelaCheckout was
    // enabled; with the row held by 'bia' and the access refused, just the copy remains.
    core::setAccessCheck([](const QString&, bool) { return false; });
    // The row was changed directly in the database, so the screen has to search again before it
    // can know the new status and user.
    w->btnProcuraClick();
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    EXPECT_EQ(ligados(w), QStringList{"btnCopiarArquivo"});
}

// The one-row rule is held in two places, the button's state and the click's own code. The
// disabled button cannot be clicked, so the handler is called directly to reach the second one.
TEST_P(TelaVersoesGedTest, OneRowAtATimeAndAChangedRow)
{
    const int a = novo("a.pdf");
    novo("b.pdf");
    auto* w = tela();
    seleciona(w, {0, 1});
    EXPECT_FALSE(isEnabled(w, "btnCheckin"));
    // Called from the popup or by code, the rule still stops it.
    w->btnCheckinClick();
    EXPECT_EQ(prompts.texts(), QStringList{"Existem mais de um documento selecionados. Esta operação só pode ser realizada com um "
                                           "documento por vez. Selecione somente um documento e tente novamente"});
    // The refusal comes before the check-in question, so the responder was not called.
    EXPECT_TRUE(perguntas.isEmpty());
    // The popup's one-row entries follow.
    QMenu* menu = w->findChild<ui_common::Grid*>("cxGridGed")->popupMenu();
    // Emitted by hand because the entries' state is brought up to date when the menu is about to
    // show, and the menu is not opened here.
    emit menu->aboutToShow();
    for (QAction* act : menu->actions())
        if (act->text() == QLatin1String("Check-IN") || act->text() == QStringLiteral("Ver Historico de Versão")) EXPECT_FALSE(act->isEnabled());
    // Without this the two selected rows would stop the next check-in before it reached the
    // changed row.
    seleciona(w, {});
    // A row another user checked in meanwhile.
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", a));
    // The screen still holds the old status, so its button stays enabled and the conflict is found
    // during the operation itself.
    db().exec("UPDATE Rirod_Ged_Main SET Arq_Status = 'Guardado' WHERE ID_doc = :d", {{"d", a}});
    prompts.clear();
    ASSERT_TRUE(click(w, "btnCheckin"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Operação não pode ser realizada.", "Houve um erro copiar ou mover o arquivo."}));
    EXPECT_EQ(w->qryPadrao->value("Arq_Status").toString(), status_ged::Guardado); // searched again
}

TEST_P(TelaVersoesGedTest, OpeningDocumentsAndVersions)
{
    const int id = novo("parecer.pdf", "v1");
    auto* w = tela();
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    ASSERT_TRUE(click(w, "btnCheckin"));
    ASSERT_TRUE(click(w, "btnAbre"));
    // After the check-in, Link holds the path of the stored file. It is kept in v1 because the
    // check-out and the second check-in change the column.
    const QString v1 = scalar("SELECT Link FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString();
    EXPECT_EQ(abertos, QStringList{v1});
    EXPECT_FALSE(QFileInfo(v1).permissions().testFlag(QFileDevice::WriteOwner));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Visualizar' AND par1 = :d", {{"d", QString::number(id)}}).toInt(), 1);
    // Out by ana and in again: two versions, highest first.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCheckout"));
    // The path of the working copy, kept to rebuild a check-out by another user at the end.
    const QString trabalho = scalar("SELECT Link FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString();
    ASSERT_TRUE(click(w, "btnCheckin"));
    auto* versoes = find<QTableWidget>(w, "grdVersoes");
    ASSERT_EQ(versoes->rowCount(), 2);
    QStringList titulos;
    for (int c = 0; c < versoes->columnCount(); ++c) titulos << versoes->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos, (QStringList{"Versao", "Data", "Responsavel", "Arquivo"}));
    // Highest version first puts version 2 in row 0 and version 1 in row 1, which the double click
    // below relies on.
    EXPECT_EQ(versoes->item(0, 0)->text(), "2");
    // LAVRIX_FOTO_VERSOES=<prefix>: the screen and its "Versões" tab as pictures.
    if (const QString foto = qEnvironmentVariable("LAVRIX_FOTO_VERSOES"); !foto.isEmpty()) {
        w->grab().save(foto + "_acoes.png");
        w->findChild<QTabWidget*>("pgcPadrao")->setCurrentWidget(w->findChild<QWidget*>("tbsVersoes"));
        w->grab().save(foto + "_versoes.png");
        // Brings the first page back, so the steps below do not depend on whether pictures were
        // taken.
        w->findChild<QTabWidget*>("pgcPadrao")->setCurrentIndex(0);
    }
    abertos.clear();
    emit versoes->cellDoubleClicked(1, 0);
    EXPECT_EQ(abertos, QStringList{v1});
    // Another user's check-out opens the stored version read-only, after asking.
    db().exec("UPDATE Rirod_Ged_Main SET Arq_Status = 'Retirado', Arq_usuario = 'bia', Link = :t WHERE ID_doc = :d",
              {{"d", id}, {"t", trabalho}});
    w->btnProcuraClick();
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    abertos.clear();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QAbstractItemView* v = w->findChild<ui_common::Grid*>("cxGridGed")->view();
    // locate has made the document the current row, so this is a double click on it.
    emit v->doubleClicked(v->currentIndex());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith("O documento se encontra em check-out por outro usuário."));
    ASSERT_EQ(abertos.size(), 1);
    // What opens is the stored version 2, not the working copy that Link names at this point.
    EXPECT_TRUE(abertos[0].endsWith("_V2.pdf")) << abertos[0].toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(TelaVersoesGedTest);

} // namespace
