// The review hosted by the time-sheet screen, headless on both engines:
// the host's search shows it with the host's filter, its buttons refuse an
// empty selection, mark and block the selected rows, the observation dialog
// appends to the history, a row in billing is not edited, the note removal
// gives the no-check box back, closing accepts the reviewed imports, and rows
// clicked with the mouse are what the buttons act on.
#include "telaficha.h"

#include "timesheets/screens/modelorevisao.h"
#include "timesheets/screens/tform_revisaft.h"

#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"
#include "ui_common/telacontrato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

class TelaRevisaoTest : public test::TelaFicha {
protected:
    // The host in review mode, its search run: the review shown.
    TForm_revisaFT* revisao()
    {
        // Two commands in one entry text: the first opens the screen, the second puts it in review
        // mode and creates the hosted review.
        TForm_ficha* host = abre(QStringLiteral("inicia(0, 0);revisao"));
        if (!host || !host->revisaFT()) return nullptr;
        // The local variable hides the member of the same name, hence the this.
        this->host = host;
        // The search fills the list once, so a test has to store its rows before calling this
        // helper or search again afterwards.
        host->Pesquisar();
        return host->revisaFT();
    }
    int insere(int status, const QString& extra = {})
    {
        // Dated today and not on a fixed day, unlike the entries of the other tests.
        FichaTempo f = test::fichaTeste("ANA", "C1", QDate::currentDate());
        f.status = status;
        const int numero = gravada(f);
        // The extra text goes into the UPDATE as SQL, so strings in it need their own quotes. It
        // sets columns after the entry is stored; an empty text skips the step.
        if (!extra.isEmpty()) db().exec("UPDATE Rirod_FichaT SET " + extra + " WHERE Numero = :n", {{"n", numero}});
        return numero;
    }
    // Null until revisao() has found its review; the tests read the host's state and boxes through
    // it.
    TForm_ficha* host = nullptr;
};

TEST_P(TelaRevisaoTest, TheHostsSearchShowsTheReviewAndItsButtonsWorkOnTheSelection)
{
    // One entry in each of the two statuses that the host's filter lists at the start, so both
    // rows appear.
    const int a = insere(0);
    const int b = insere(2);
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Listagem de Fichas para Revisão");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(host->estadoRevisao().suprimePerguntas);
    ASSERT_EQ(w->modelo()->linhas().size(), 2u);
    // The host's hours line, which sums its own hidden grid, is hidden with it.
    ASSERT_TRUE(host->findChild<QLabel*>("lblSomas"));
    EXPECT_FALSE(host->findChild<QLabel*>("lblSomas")->isVisibleTo(host));
    // Nothing selected.
    w->seleciona({});
    // Opening and searching may have left messages behind; the list is emptied so that the exact
    // comparison below sees those of the click.
    prompts.clear();
    ASSERT_TRUE(click(w, "btnMarcarRevisada"));
    EXPECT_EQ(prompts.texts(), QStringList{"Não há registros selecionados"});
    ASSERT_TRUE(click(w, "btnObservacao"));
    // Two buttons, two texts: this one ends in a full stop and the one for marking does not.
    EXPECT_EQ(prompts.lastText(), "Não há registros selecionados.");
    // Both selected: reviewed, then switched.
    w->seleciona({a, b});
    ASSERT_TRUE(click(w, "btnObservacao"));
    EXPECT_EQ(prompts.lastText(), "Somente um registro deve estar selecionado.");
    ASSERT_TRUE(click(w, "btnMarcarRevisada"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Revisado_FT = 1").toInt(), 2);
    // The selection is set again before each button, so the test does not depend on whether the
    // one before kept it.
    w->seleciona({a, b});
    ASSERT_TRUE(click(w, "btnCobrar"));
    // The button switches each row by its own status and does not set one value for all: entry a
    // goes from 0 to 2 and entry b from 2 to 0.
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_FichaT WHERE Numero = :n", {{"n", a}}).toInt(), 2);
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_FichaT WHERE Numero = :n", {{"n", b}}).toInt(), 0);
    // The observation of one row through its dialog.
    w->seleciona({a});
    ASSERT_TRUE(click(w, "btnObservacao"));
    // The click returns with the dialog open, so it can be found as a child of the review and
    // worked like any other window.
    auto* dialogo = w->findChild<QDialog*>("frmObservacaoFT");
    ASSERT_TRUE(dialogo);
    find<QPlainTextEdit>(dialogo, "memObs")->setPlainText("Ver com o sócio");
    ASSERT_TRUE(click(dialogo, "btnOK"));
    // The text is added to the history on a line of its own, followed by a stamp. The stamp's date
    // is left out of the comparison because it changes with each run.
    EXPECT_TRUE(scalar("SELECT Hist FROM Rirod_FichaT WHERE Numero = :n", {{"n", a}}).toString().contains("\nVer com o sócio\nObservação incluída em "));
    EXPECT_EQ(scalar("SELECT possui_obs FROM Rirod_FichaT WHERE Numero = :n", {{"n", a}}).toInt(), 1);
    // The dialog still exists after OK. Its box is emptied so that the text does not turn up again
    // for the next row.
    EXPECT_TRUE(find<QPlainTextEdit>(dialogo, "memObs")->toPlainText().isEmpty());
}

TEST_P(TelaRevisaoTest, AClickedRowAndAShiftClickedRangeAreWhatTheButtonsMark)
{
    for (int i = 0; i < 3; ++i) insere(0);
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->modelo()->linhas().size(), 3u);
    QTreeView* v = w->grade()->view();
    const int coluna = w->grade()->columnByField("Numero");
    // A negative column means that the field is not in the grid, and the row positions below would
    // then be meaningless.
    ASSERT_GE(coluna, 0);
    // The entry shown on a visual row, and where that row is on the viewport.
    const auto numero = [&](int linha) {
        // The row seen on screen may differ from the row in the model, as the grid has a model of
        // its own in between. The index is mapped back before the entry is looked up.
        const QModelIndex fonte = w->grade()->gridModel()->sourceIndex(w->grade()->gridModel()->index(linha, coluna));
        return w->modelo()->linhas()[size_t(fonte.row())].ficha.numero;
    };
    // visualRect answers in viewport coordinates, which is why the clicks below go to the viewport
    // and not to the view.
    const auto ponto = [&](int linha) { return v->visualRect(w->grade()->gridModel()->index(linha, coluna)).center(); };
    // Read from the database and not from the grid, so that a mark shown but not stored does not
    // pass.
    const auto revisadas = [&] {
        QList<int> r;
        db::Query q = db().select("SELECT Numero FROM Rirod_FichaT WHERE Revisado_FT = 1 ORDER BY Numero");
        while (q.next()) r << q.value(0).toInt();
        return r;
    };
    // The rows on screen need not be in order of number, while the query above sorts by it, so the
    // expected list is sorted before comparing.
    const auto ordenados = [](QList<int> l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    // A real mouse click instead of seleciona(), so the path from the view's selection to the
    // buttons is tested too.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, ponto(0));
    prompts.clear();
    ASSERT_TRUE(click(w, "btnMarcarRevisada"));
    EXPECT_FALSE(prompts.texts().contains("Não há registros selecionados")) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(revisadas(), QList<int>{numero(0)});
    // A click on the second row and a shift-click on the third take both.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, ponto(1));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ShiftModifier, ponto(2));
    // The plain click on the second row dropped the first, and the shift-click extended from
    // there: two rows, not three.
    EXPECT_EQ(w->selecionadas().size(), 2u);
    prompts.clear();
    ASSERT_TRUE(click(w, "btnMarcarRevisada"));
    // Three marks in the end: the first row keeps the one it got earlier, and the range adds two.
    EXPECT_EQ(revisadas(), ordenados({numero(0), numero(1), numero(2)})) << prompts.texts().join("|").toStdString();
}

TEST_P(TelaRevisaoTest, TheValueTotalIsInBrazilianForm)
{
    insere(0, "ValorT = 1575");
    insere(0, "ValorT = 1575");
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    ui_common::Grid* g = w->grade();
    // 1575 twice is 3150, written with a point for the thousands and a comma for the decimals.
    EXPECT_EQ(g->footerText(g->columnByField(QStringLiteral("ValorT"))), "Valor Total = 3.150,00");
    // The footer of the number column counts the entries and does not add up their numbers.
    EXPECT_EQ(g->footerText(g->columnByField(QStringLiteral("Numero"))), "Número de Fichas = 2");
    // The time is totalled in decimal hours: two entries of an hour and a half give 3,00.
    EXPECT_EQ(g->footerText(g->columnByField(QStringLiteral("Tempo_Time"))), "Tempo Total = 3,00");
}

TEST_P(TelaRevisaoTest, ARowInBillingIsNotEditedAndANoteRemovalGivesTheBoxBack)
{
    // The line break is a real one inside the SQL text, so the note stands on the second line of
    // the observation, below an "x" that has to survive its removal.
    const int numero = insere(1, "Obs = 'x\nFicha dentro da franquia de 5 horas.'");
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    // The host's status box starts on 0 and 2: the row in billing is not listed.
    ASSERT_EQ(w->modelo()->linhas().size(), 0u);
    // The row is changed behind the screen's back, so the list shows the new status only after the
    // search button is clicked.
    db().exec("UPDATE Rirod_FichaT SET Status = 0 WHERE Numero = :n", {{"n", numero}});
    ASSERT_TRUE(click(w, "btnProcura"));
    ASSERT_EQ(w->modelo()->linhas().size(), 1u);
    // The host's status box reads "Todos": the row in billing is listed again.
    auto* status = find<QComboBox>(host->findChild<QWidget*>("PainelPesquisa"), "cmbStatus");
    // The item is chosen by its stored value and not by its position or its text.
    status->setCurrentIndex(status->findData(int(StatusTodos)));
    db().exec("UPDATE Rirod_FichaT SET Status = 1 WHERE Numero = :n", {{"n", numero}});
    ASSERT_TRUE(click(w, "btnProcura"));
    ASSERT_EQ(w->modelo()->linhas().size(), 1u);
    prompts.clear();
    // The field is looked for inside the edit panel. The first typed key is enough to bring the
    // refusal, before any save.
    type(w->findChild<QWidget*>("pnlEdicao"), "edtTempoCobr", "0200");
    EXPECT_EQ(prompts.texts(), QStringList{"Fichas em cobrança não podem ser alteradas"});
    EXPECT_FALSE(w->editando());
    // With no edit begun there is nothing to save, so the button stays disabled.
    EXPECT_FALSE(isEnabled(w, "btnGravar"));
    // The note removal.
    w->seleciona({numero});
    // The 5 typed here matches the hours named in the stored note.
    type(w, "edtHorasDentro", "5");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagaDentro"));
    EXPECT_EQ(prompts.texts(), QStringList{"Confirma?"});
    // The note goes together with the line break before it, and the rest of the observation stays.
    // The row is still in billing: that status stops editing but not this removal.
    EXPECT_EQ(scalar("SELECT Obs FROM Rirod_FichaT WHERE Numero = :n", {{"n", numero}}).toString(), "x");
    EXPECT_FALSE(find<QCheckBox>(w, "chkSemChecagem")->isChecked());
}

TEST_P(TelaRevisaoTest, AnEditedRowIsAuditedAndSavedWithoutChecksAtTheTypedHour)
{
    const int numero = insere(0);
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->modelo()->linhas().size(), 1u);
    // The save button comes alive only with an edit.
    EXPECT_FALSE(isEnabled(w, "btnGravar"));
    find<QCheckBox>(w, "chkSemChecagem")->setChecked(true);
    // With the checks switched off there is nothing to ask about, so the box for asking is
    // disabled as well.
    EXPECT_FALSE(isEnabled(w, "chkPerguntar"));
    type(w->findChild<QWidget*>("pnlEdicao"), "edtTempoCobr", "02:00");
    EXPECT_TRUE(w->editando());
    // The audit row is written when the edit begins; nothing has been saved at this point.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TFicha' AND Operacao = 'Revisar'").toInt(), 1);
    prompts.clear();
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(w->editando());
    EXPECT_EQ(scalar("SELECT Tempo FROM Rirod_FichaT WHERE Numero = :n", {{"n", numero}}).toString(), "02:00");
    // Two hours give 300, which is 150 an hour, so the value was worked out again from the typed
    // time. Both sides are compared as Currency, whatever type the database returns for the
    // column.
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT ValorT FROM Rirod_FichaT WHERE Numero = :n", {{"n", numero}})),
              Currency::fromDouble(300));
}

// Pickers answering by operation.
class SeletorRevisao : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        // Each request is kept with its argument, so a test can see what the screen asked for as
        // well as what it did with the answer.
        pedidos << p.operacao + QLatin1Char(' ') + p.argumento;
        if (p.operacao == QLatin1String("Iniciacli")) return QStringLiteral("C2");
        // An operation that is neither the client's nor the sector's falls through to the folder
        // P1.
        return p.operacao == QLatin1String("IniciaSetor") ? QStringLiteral("1.2") : QStringLiteral("P1");
    }
    QStringList pedidos;
};

TEST_P(TelaRevisaoTest, PickedFolderStaysInEditASectorIsSavedAtOnceAndAForeignClientIsRefused)
{
    const int numero = insere(0);
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    find<QCheckBox>(w, "chkSemChecagem")->setChecked(true);
    // The test keeps its own share of the pointer, so the recorded requests can still be read
    // after the service is taken out.
    auto seletor = std::make_shared<SeletorRevisao>();
    core::installService<ui_common::Seletores>(seletor);
    QWidget* painel = w->findChild<QWidget*>("pnlEdicao");
    ASSERT_TRUE(click(painel, "btnEscolhePasta"));
    // A picked folder only starts an edit; it needs the save button below, whereas the sector
    // further down does not.
    EXPECT_TRUE(w->editando());
    EXPECT_EQ(find<QLabel>(painel, "lblDescPasta")->text(), "Pasta um");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT Pasta FROM Rirod_FichaT WHERE Numero = :n", {{"n", numero}}).toString(), "P1");
    // A sector picked: saved at once.
    ASSERT_TRUE(click(painel, "btnEscolheSetor"));
    // No click on the save button came in between: picking the sector ended the edit by itself.
    EXPECT_FALSE(w->editando());
    EXPECT_EQ(scalar("SELECT Setor FROM Rirod_FichaT WHERE Numero = :n", {{"n", numero}}).toString(), "1.2");
    prompts.clear();
    ASSERT_TRUE(click(painel, "btnEscolheCliente"));
    core::installService<ui_common::Seletores>(nullptr);
    // The folder picker was asked with the client of the row, so its choice is narrowed to that
    // client.
    EXPECT_EQ(seletor->pedidos.first(), "IniciaPastaCliente C1");
    // The row now has folder P1, which belongs to another client than the picked C2, so the change
    // is refused and C1 stays.
    EXPECT_EQ(prompts.texts(),
              QStringList{QString("Cliente da ficha 'Número.:%1', é diferente do cliente associado na pasta.").arg(numero)});
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_FichaT WHERE Numero = :n", {{"n", numero}}).toString(), "C1");
}

// The contract screen as the fee-contract subsystem offers it: remembers the
// numbers it was asked for.
class ContratosAnotados : public QWidget, public ui_common::TelaContrato {
public:
    using QWidget::QWidget;
    // Being a widget lets the screen registry return this object; being a TelaContrato lets the
    // caller hand it the number. Here the number is only noted.
    void abreext(const QString& numero) override { numeros << numero; }
    QStringList numeros;
};

TEST_P(TelaRevisaoTest, TheFolderAndContractButtonsOpenTheRowsOwn)
{
    insere(0, "Pasta = 'F-1', Contrato = 'K-1'");
    // Both rows have a folder and a contract of their own, so opening those of the wrong row would
    // be noticed.
    const int segunda = insere(0, "Pasta = 'F-2', Contrato = 'K-2'");
    auto pastas = std::make_shared<test::TelaPastasAnotada>();
    core::installService<core::FormPastas>(pastas);
    ContratosAnotados* contratos = nullptr;
    // The factory keeps a reference to the local pointer above, so it must be unregistered before
    // this test ends.
    ui_common::registerScreen("TForm_Contratos", [&](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        // The contract's number does not come in the entry text; it arrives through abreext() once
        // the screen exists.
        EXPECT_TRUE(r.entry.isEmpty());
        return contratos = new ContratosAnotados(pai);
    });
    acessos.insert("D2T1");
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    // From the entry's number to its row in the review's model, and from there to the grid's
    // index, because the view accepts only indexes of its own model.
    const QModelIndex linha = w->grade()->gridModel()->indexOfSource(w->modelo()->index(w->modelo()->linhaDoNumero(segunda), 0));
    ASSERT_TRUE(linha.isValid());
    w->grade()->view()->setCurrentIndex(linha);
    ASSERT_TRUE(click(w, "btnAbrePasta"));
    ASSERT_TRUE(click(w, "btnAbreContrato"));
    EXPECT_EQ(pastas->abertas, QStringList{"F-2"});
    ASSERT_TRUE(contratos);
    // Exactly one number, that of the current row.
    EXPECT_EQ(contratos->numeros, QStringList{"K-2"});
    ui_common::unregisterScreen("TForm_Contratos");
    core::installService<core::FormPastas>(nullptr);
}

TEST_P(TelaRevisaoTest, DeletingAsksAndAuditsAndTheReportNeedsTheListingAccess)
{
    const int numero = insere(0);
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    prompts.clear();
    // First a No, which must leave the row in place, then a Yes on the same button and the same
    // row.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnApagarFT"));
    EXPECT_EQ(prompts.texts(), QStringList{"Apagar este registro?"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagarFT"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 0);
    // The audit table keeps the number as text in par1, so it is bound as a string.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Apagar' AND par1 = :n", {{"n", QString::number(numero)}}).toInt(), 1);
    EXPECT_TRUE(w->modelo()->linhas().empty());
    // The report needs the listing access ("P2D2R2"): refused, nothing reaches the runner.
    int impressos = 0;
    // The runner is replaced by a counter, so a report that gets through is counted and not
    // displayed.
    ui_common::setExibeRelatorio([&](report::Report&, const QString&) { ++impressos; });
    prompts.clear();
    ASSERT_TRUE(click(w, "btnRelatorio"));
    // The click itself succeeded: the button can be used without the right, and the refusal comes
    // when it is pressed.
    EXPECT_EQ(impressos, 0);
    acessos.insert("P2D2R2");
    ASSERT_TRUE(click(w, "btnRelatorio"));
    EXPECT_EQ(impressos, 1);
    // The counter is a local variable, so the function that refers to it is removed before it goes
    // out of scope.
    ui_common::setExibeRelatorio({});
    acessos.remove("P2D2R2");
    // Without "D5P5R5" the button is not offered.
    acessos.remove("D5P5R5");
    // A second host is opened after the right is gone, so its review is set up without it.
    TForm_ficha* outro = abre(QStringLiteral("inicia(0, 0);revisao"));
    ASSERT_TRUE(outro && outro->revisaFT());
    outro->Pesquisar();
    // Here the click helper's false is the expected result: the button cannot be pressed.
    EXPECT_FALSE(click(outro->revisaFT(), "btnApagarFT"));
}

TEST_P(TelaRevisaoTest, RecalculationAsksSavesEveryListedRowAndRestoresTheScreen)
{
    // Both rows are imported entries, in the two statuses listed at the start, so the question
    // about imports applies to them.
    insere(0, "FT_Externo = 1");
    insere(2, "FT_Externo = 1");
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    find<QCheckBox>(w, "chkImportadas")->setChecked(true);
    find<QCheckBox>(w, "chkSemChecagem")->setChecked(true);
    prompts.clear();
    // The answers are used in the order queued: Yes to the recalculation, No to turning the
    // imports into normal entries.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnRecalcular"));
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().at(1), "Deseja marcar as FT importadas como normais?");
    // One audit row for each of the two entries: the recalculation saves them one by one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TFicha' AND Operacao = 'Gravar'").toInt(), 2);
    // The second answer was No, so both entries are still marked as imported.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE FT_Externo = 1").toInt(), 2);
    EXPECT_TRUE(find<QCheckBox>(w, "chkPerguntar")->isChecked());
    // The box was ticked by the test before the run and ends up unticked: the screen returns to
    // these values and not to what the user had set.
    EXPECT_FALSE(find<QCheckBox>(w, "chkSemChecagem")->isChecked());
    EXPECT_EQ(find<QComboBox>(w, "cmbListarPor")->currentText(), "Data");
    // The flag on the host must not stay on after the run, or later work would still see a
    // recalculation going on.
    EXPECT_FALSE(host->estadoRevisao().recalculaFranquiaDistribuida);
    EXPECT_EQ(w->modelo()->linhas().size(), 2u);
}

TEST_P(TelaRevisaoTest, ACancelledRecalculationChangesNoRow)
{
    insere(0, "FT_Externo = 1");
    insere(2, "FT_Externo = 1");
    // A third entry, so that cancelling at the second leaves one that is not reached.
    insere(0);
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    // The number of rows and the sum of their values in one text, taken before the run and
    // compared with the same query afterwards.
    const QString antes = scalar("SELECT COUNT(*) || '|' || SUM(ValorT) FROM Rirod_FichaT").toString();
    auto* barra = find<QProgressBar>(w, "pbProgresso");
    QStringList contagens;
    // The recalculation runs inside the click on its button, so the test can act during it only
    // from a signal. The progress bar gives one for each entry done.
    QObject::connect(barra, &QProgressBar::valueChanged, w, [&](int feitas) {
        // Zero is the bar being set back, not an entry done.
        if (feitas == 0) return;
        // The label is read while the bar's signal is being handled, so the screen must write the
        // label before it moves the bar.
        contagens << find<QLabel>(w, "lblProgresso")->text();
        if (feitas == 2) EXPECT_TRUE(click(w, "btnCancelar"));
    });
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnRecalcular"));
    // The third entry was never counted: the cancel took effect right after the second.
    EXPECT_EQ(contagens, (QStringList{"1 de 3", "2 de 3"}));
    EXPECT_EQ(prompts.lastText(), "Recálculo cancelado: nenhuma ficha foi alterada.");
    // Two entries had been worked through when the cancel came, yet not one save was logged: the
    // run takes effect as a whole or not at all.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TFicha' AND Operacao = 'Gravar'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) || '|' || SUM(ValorT) FROM Rirod_FichaT").toString(), antes);
    EXPECT_FALSE(find<QWidget>(w, "pnlProgresso")->isVisible());
}

TEST_P(TelaRevisaoTest, ClosingAcceptsTheReviewedImportsOfTheList)
{
    // Two imports that differ only in the reviewed mark, so the mark alone decides what closing
    // does to them.
    const int revisada = insere(0, "FT_Externo = 1, Revisado_FT = 1");
    const int pendente = insere(0, "FT_Externo = 1");
    TForm_revisaFT* w = revisao();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->modelo()->linhas().size(), 2u);
    ASSERT_TRUE(click(w, "btnSair"));
    // Leaving the review turns the reviewed import into a normal entry; the pending one keeps its
    // flag and can be reviewed another time.
    EXPECT_EQ(scalar("SELECT FT_Externo FROM Rirod_FichaT WHERE Numero = :n", {{"n", revisada}}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT FT_Externo FROM Rirod_FichaT WHERE Numero = :n", {{"n", pendente}}).toInt(), 1);
}

// Without this line the suite would have no engine to run on and none of its tests would be
// executed.
LAVRIX_INSTANTIATE_DB_TEST(TelaRevisaoTest);

} // namespace
