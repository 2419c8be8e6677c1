// The treatment page of the publication import screen, headless: the
// pending load, the marks through their buttons, hidden rows, providences,
// the store search, the text panel and the unavailable folder creation.
#include "core/routines/log.h"
#include "core/services/formpastas.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "publications/screens/tform_zudidavev.h"
#include "publications/screens/tfrm_publicacao_historico.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telageraos.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

// Midnight of one fixed day. publicacao() and the history rows are stored with it, and carregada()
// puts its date in both ends of the pending range, so the inserted rows fall inside what the
// screen loads.
const QDateTime kDataTratamento(QDate(2024, 5, 6), QTime(0, 0));

// Tests put rows in the store with publicacao(), and carregada() drives the screen until they
// stand in the work grid. escolhe() then selects grid rows for a button to act on, and status()
// reads back what the click left in the store. Answers to the screen's questions are queued before
// the click that raises them.
class TelaTratamentoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        // QTemporaryDir::path() ends without a separator, so the slash is added here.
        core::log::setTempFolderForTesting(temp.path() + "/");
        core::session().clear();
        core::session().userCode = "ANA";
        core::session().access = "R8M8P8B8D8A8C8T8";
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('P1', 'P1', '1', 'C1')");
        // Through this row a publication numbered 1234 gets folder P1; the folder button test
        // depends on it when it expects abreext(P1).
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc_Sonumeros) VALUES ('P1', 1, '1234')");
    }
    void TearDown() override
    {
        // Two tests register fakes that hold references to their own local lists. Both
        // registrations are dropped here, also after tests that made none, so that no later test
        // can reach a list that is gone.
        ui_common::unregisterScreen("TForm_GeraOS");
        core::installService<core::FormPastas>(nullptr);
        core::log::setTempFolderForTesting({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // RETURNING hands back the id from the insert itself, with no second query. The default status
    // 0 is the untreated state that the pending load looks for.
    qint64 publicacao(const QString& numero, const QString& texto, int status = 0)
    {
        return db().scalar("INSERT INTO Rirod_Publicacoes (publicador, numero_processo, data_publicacao, texto, status) "
                           "VALUES ('AASP', :n, :d, :t, :s) RETURNING id",
                           {{"n", numero}, {"d", kDataTratamento}, {"t", texto}, {"s", status}})
            .toLongLong();
    }
    // The screen with the untreated publications of the day loaded.
    TForm_Zudidavev* carregada()
    {
        auto* w = show(new TForm_Zudidavev);
        // The layout comes first because it decides which pending panel is present; the dates and
        // the button used below belong to that panel.
        find<QComboBox>(w, "Cb_Layout")->setCurrentIndex(6);  // AASP: its pending panel
        find<QTabWidget>(w, "PageControl1")->setCurrentWidget(find<QWidget>(w, "TabPublicacoes"));
        find<QDateEdit>(w, "Dt_PendentesIni")->setDate(kDataTratamento.date());
        find<QDateEdit>(w, "Dt_PendentesFim")->setDate(kDataTratamento.date());
        // Queued ahead of the click because the load asks its question while the click is being
        // handled.
        prompts.answer(ui::Answer::Yes);
        const bool clicado = click(w, "SB_Tratar_Pub_Pendentes");
        // A fatal assertion cannot stand in a function that returns a value, so a failed click is
        // only recorded here and the caller still receives the screen.
        EXPECT_TRUE(clicado);
        return w;
    }
    // Takes row numbers of the view's model, counted from 0. The list must not be empty, since
    // first() needs an element. With {0, 1, 2}, row 0 becomes the current one and all three end up
    // selected.
    void escolhe(TForm_Zudidavev* w, const QList<int>& linhas)
    {
        QTreeView* v = w->gridTrabalho()->view();
        v->selectionModel()->clearSelection();
        // NoUpdate moves the current index without touching the selection, which the loop below
        // builds row by row.
        v->selectionModel()->setCurrentIndex(v->model()->index(linhas.first(), 0), QItemSelectionModel::NoUpdate);
        // Select adds to what is already selected; a flag that clears first would leave just the
        // last row of the list. Rows widens each pick to the full line.
        for (int linha : linhas)
            v->selectionModel()->select(v->model()->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Reads the stored publication, not the work table, so it shows whether a mark went beyond the
    // grid.
    int status(qint64 id) { return db().scalar("SELECT status FROM Rirod_Publicacoes WHERE id = :i", {{"i", id}}).toInt(); }

    // The folder is deleted with the fixture object, which happens after TearDown has already
    // pointed the log elsewhere.
    QTemporaryDir temp;
};

TEST_P(TelaTratamentoTest, PendingLoadAsksAndShowsTheTreatmentPage)
{
    publicacao("1234", "Intimação");
    // A publication without a lawsuit number is loaded as well, which is why two rows are expected
    // below.
    publicacao("", "Sem número");
    auto* w = carregada();
    // Stops the test when no question was asked, because first() on an empty list is not allowed.
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().first().text, "Deseja realmente carregar as publicações pendentes?");
    EXPECT_EQ(prompts.records().first().caption, "Publicação");
    auto* abas = find<QTabWidget>(w, "PageControl1");
    // carregada() left the screen on TabPublicacoes before the click, so the move to TabVer is the
    // work of the load.
    EXPECT_EQ(abas->currentWidget(), find<QWidget>(w, "TabVer"));
    EXPECT_EQ(w->trabalho()->recordCount(), 2);
    // isVisibleTo() asks whether the widget would show along with its window, so the result does
    // not hang on the window really being on a display.
    EXPECT_TRUE(find<QWidget>(w, "GrpLegenda")->isVisibleTo(w));
    EXPECT_EQ(find<QTabWidget>(w, "PageControl2")->currentWidget(), find<QWidget>(w, "tbsTratamento"));
}

TEST_P(TelaTratamentoTest, IgnoreButtonMarksHidesAndTurnsIntoItsRemoval)
{
    const qint64 id = publicacao("1234", "Intimação");
    auto* w = carregada();
    escolhe(w, {0});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtnPublicacaoIgnorada"));
    EXPECT_EQ(prompts.lastText(), "Deseja realmente ignorar as movimentações selecionadas? ");
    EXPECT_EQ(status(id), 2);
    // The row is selected afresh once it carries the mark; the caption checked next is the one for
    // a row already ignored.
    escolhe(w, {0});
    EXPECT_EQ(find<QPushButton>(w, "BtnPublicacaoIgnorada")->text(), "Não ignorar");
    EXPECT_TRUE(ListasMarcacao::contem(w->listasMarcacao().ignoradas, "1"));

    QTreeView* v = w->gridTrabalho()->view();
    find<QCheckBox>(w, "Chk_Exibir_Ignorados")->setChecked(false);
    // The filter hides the line in the view and leaves it in the model, so index 0 still names the
    // same row while it is hidden and after it comes back.
    EXPECT_TRUE(v->isRowHidden(0, QModelIndex()));
    find<QCheckBox>(w, "Chk_Exibir_Ignorados")->setChecked(true);
    EXPECT_FALSE(v->isRowHidden(0, QModelIndex()));

    escolhe(w, {0});
    prompts.answer(ui::Answer::Yes);
    // The same button now works the other way: over the two clicks the stored status goes from 0
    // to 2 and back to 0.
    ASSERT_TRUE(click(w, "BtnPublicacaoIgnorada"));
    EXPECT_EQ(status(id), 0);
}

TEST_P(TelaTratamentoTest, ProvidenceOpensTheServiceOrderOncePerMovement)
{
    publicacao("1234", "A");
    publicacao("1234", "B");
    publicacao("1234", "C");
    QStringList aberturas;
    // The service-order dialog as the import screen sees it: its typed entry
    // (a refused preparation shows nothing).
    struct GeraOSFalsa : QWidget, ui_common::TelaGeraOS {
        QStringList& aberturas;
        explicit GeraOSFalsa(QStringList& a) : aberturas(a) {}
        // The call is noted before it is refused, so aberturas counts attempts. The refusal for
        // the first row does not end the run, as the second entry in the expected list shows.
        bool Prepara(int movimento, const QString& pasta) override
        {
            aberturas << "Abre(" + QString::number(movimento) + ";" + pasta + ")";
            return false;
        }
    };
    ui_common::registerScreen("TForm_GeraOS", [&](QWidget*, const ui_common::ScreenRequest& r) -> QWidget* {
        // The request carries no entry text: the dialog is built first and then driven through
        // Prepara().
        EXPECT_TRUE(r.entry.isEmpty());
        return new GeraOSFalsa(aberturas);
    });
    auto* w = carregada();
    // Sequencial runs from 1 to 3 here, so the first and third rows get movements 41 and 43 and
    // the second gets none. The values are written after the load, so the click has to work with
    // the table as it stands then.
    db().exec("UPDATE RovOzuz SET IdentMov = 40 + Sequencial, Importado = 1 WHERE Sequencial <> 2");
    escolhe(w, {0, 1, 2});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton95"));
    // The row without a movement opens nothing, the other two follow in grid order, and the pasta
    // argument arrives empty, hence nothing after the semicolon.
    EXPECT_EQ(aberturas, (QStringList{"Abre(41;)", "Abre(43;)"}));
}

// A click on the folder cell's button only switches editing on; the next one
// opens the folder, and a click on another column switches editing off again.
TEST_P(TelaTratamentoTest, FolderButtonRespondsOnlyWhileEditingIsOn)
{
    // This number matches the folder from SetUp, so the row's Codigo_Comp holds P1 and the button
    // has something to open.
    publicacao("1234", "Intimação");
    QStringList aberturas;
    // The folder screen as the import screen sees it: its typed entry.
    struct TelaPastasFalsa : core::FormPastas {
        QStringList& aberturas;
        explicit TelaPastasFalsa(QStringList& a) : aberturas(a) {}
        QWidget* telaAberta() const override { return nullptr; }
        QWidget* inicia() override { return nullptr; }
        // The one override that leaves a trace. The others are there to complete the interface, so
        // an entry in the list proves that this call was made with that code.
        QWidget* abreext(const QString& codigo) override
        {
            aberturas << "abreext(" + codigo + ")";
            return nullptr;
        }
        void PesquisaPastas() override {}
        QString pastaAtual() const override { return {}; }
        int movimentacaoAtual() const override { return 0; }
        void AjustaAoPainel() override {}
        void AbreContasCliente() override {}
        bool gravaLitisconsorcio(const QVariant&, const QVariant&) override { return false; }
    };
    // In place before carregada() builds the screen, so the screen never meets an empty service.
    // The service holds a reference to aberturas, which is declared above and outlives the clicks.
    core::installService<core::FormPastas>(std::make_shared<TelaPastasFalsa>(aberturas));
    auto* w = carregada();
    QTreeView* v = w->gridTrabalho()->view();
    const int colPasta = w->gridTrabalho()->columnByField("Codigo_Comp");
    const int colData = w->gridTrabalho()->columnByField("Dt_Publicacao");
    // A column that was not found would give a useless index and clicks that land nowhere, so the
    // test ends here instead.
    ASSERT_GE(colPasta, 0);
    ASSERT_GE(colData, 0);
    // The click below needs a point inside the viewport, and a cell that is scrolled out of view
    // has none.
    v->scrollTo(v->model()->index(0, colPasta));
    // Hits the cell 4 pixels inside its right edge, where the button is drawn, at half its height.
    // A cell reaching from x 100 to x 199 is clicked at x 195.
    const auto clica = [&](int coluna) {
        const QRect celula = v->visualRect(v->model()->index(0, coluna));
        const QPointF ponto(celula.right() - 4, celula.center().y());
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument describes the state after the event, so the release reports the
            // left button as its cause but no button as still held.
            QMouseEvent e(tipo, ponto, v->viewport()->mapToGlobal(ponto), Qt::LeftButton,
                          tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            // Sent to the viewport because an item view takes its mouse events there, and
            // visualRect() already speaks in viewport coordinates.
            QApplication::sendEvent(v->viewport(), &e);
        }
    };
    clica(colPasta);
    EXPECT_TRUE(aberturas.isEmpty());
    clica(colPasta);
    EXPECT_EQ(aberturas, QStringList{"abreext(P1)"});
    clica(colData);
    // Editing was switched off by the click on the date column, so this one counts as a first
    // click again and the list stays at one entry.
    clica(colPasta);
    EXPECT_EQ(aberturas.size(), 1);
}

TEST_P(TelaTratamentoTest, StoreSearchListsAllAndTreatsTheChosen)
{
    publicacao("1234", "Intimação");
    // Status 1 tells this row apart from an untreated one; it must appear under "Todas" and can
    // still be chosen for treatment.
    publicacao("999", "Outra", 1);
    auto* w = show(new TForm_Zudidavev);
    find<QComboBox>(w, "Cb_Layout")->setCurrentIndex(6);
    find<QTabWidget>(w, "PageControl1")->setCurrentWidget(find<QWidget>(w, "TabPublicacoes"));
    find<QComboBox>(w, "Cb_Status_Pub")->setCurrentText("Todas");
    ASSERT_TRUE(click(w, "Btn_Pesquisa_Publicacoes"));
    EXPECT_EQ(w->publicacoes()->recordCount(), 2);
    auto* grade = find<ui_common::Grid>(w, "cxGridDBPublicadores");
    EXPECT_EQ(grade->footerText(grade->columnByField("id")), "Contador: 2");  // rows, not the sum of their ids
    QTreeView* v = w->gridPublicacoes()->view();
    v->setCurrentIndex(v->model()->index(1, 0));
    // Selects the whole line explicitly, so the choice does not depend on what setCurrentIndex()
    // selects under the view's own selection mode.
    v->selectionModel()->select(v->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(click(w, "Btn_Tratar_Publicacao"));
    // Of the two publications listed, just the selected one reaches the work table.
    EXPECT_EQ(w->trabalho()->recordCount(), 1);
    EXPECT_EQ(w->trabalho()->valueAt(0, "NumProcesso").toString(), "999");
}

TEST_P(TelaTratamentoTest, HistoryListsThePublicationsChangesWithTheirCount)
{
    const qint64 id = publicacao("1234", "Intimação");
    // The third entry belongs to another publication id and has to be filtered out, leaving 2 of
    // the 3 rows.
    const QList<QPair<qint64, QString>> linhas = {{id, "IGNORADA"}, {id, "TRATAMENTO_INI"}, {id + 1, "DESPREZADA"}};
    for (const auto& [publicacaoId, acao] : linhas)
        db().exec("INSERT INTO Rirod_Publicacoes_Historico (id_publicacao, data, usuario, acao) VALUES (:i, :d, 'ANA', :a)",
                  {{"i", publicacaoId}, {"d", kDataTratamento}, {"a", acao}});
    auto* h = new TFrm_Publicacao_Historico;
    // Given before show(), so the screen knows whose history to list when it appears.
    h->setIdPublicacao(id);
    show(h);
    EXPECT_EQ(h->historico()->recordCount(), 2);
    // Both entries carry the same date, so the date alone cannot order them: the one inserted
    // later must come first.
    EXPECT_EQ(h->historico()->valueAt(0, "acao").toString(), "TRATAMENTO_INI");  // newest first
    auto* grade = find<ui_common::Grid>(h, "cxGridDBHistPublicadores");
    EXPECT_EQ(grade->footerText(grade->columnByField("data")), "Contador: 2");
}

TEST_P(TelaTratamentoTest, FontSizeStopsAt21And5)
{
    auto* w = show(new TForm_Zudidavev);
    find<QTabWidget>(w, "PageControl1")->setCurrentWidget(find<QWidget>(w, "TabVer"));
    auto* memo = find<QPlainTextEdit>(w, "DBMemo_Pub");
    // Thirty clicks run past the limit in each direction, and the surplus ones must leave the size
    // where it is. At one point per click, going from 21 down to 5 would take 16.
    for (int k = 0; k < 30; ++k) ASSERT_TRUE(click(w, "SB_ZoomIn_Font"));
    EXPECT_EQ(memo->font().pointSize(), 21);
    for (int k = 0; k < 30; ++k) ASSERT_TRUE(click(w, "SB_ZoomOut_Font"));
    EXPECT_EQ(memo->font().pointSize(), 5);
}

TEST_P(TelaTratamentoTest, TextSearchNeedsTheWorkTableAndFolderCreationItsDialog)
{
    auto* w = show(new TForm_Zudidavev);
    find<QTabWidget>(w, "PageControl1")->setCurrentWidget(find<QWidget>(w, "TabVer"));
    // Nothing has been loaded yet, so the search answers with a message instead of running.
    ASSERT_TRUE(click(w, "SB_Pesquisa_Texto"));
    EXPECT_EQ(prompts.lastText(), "Carregue as publicações para executar a pesquisa do texto.");
    publicacao("555", "Texto com Ação");
    publicacao("556", "Outro");
    // carregada() builds a screen of its own, so the first one goes before its pointer is reused.
    delete w;
    w = carregada();
    type(w, "Edt_Pesquisa_Texto", "acao");
    ASSERT_TRUE(click(w, "SB_Pesquisa_Texto"));
    // The typed "acao" finds "Ação", so the match ignores case and accents; the row with "Outro"
    // drops out and 2 rows become 1.
    EXPECT_EQ(w->trabalho()->recordCount(), 1);
    escolhe(w, {0});
    // Even with a row selected, the button does no more here than report that the function is
    // unavailable.
    ASSERT_TRUE(click(w, "BtnCadastrarPastas"));
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
}

// TEST_P bodies run only when parameters are supplied; without this line none of the tests above
// would execute.
LAVRIX_INSTANTIATE_DB_TEST(TelaTratamentoTest);

} // namespace
