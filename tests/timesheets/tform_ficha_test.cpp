// The time-sheet screen headless on both engines: opened by its menu entry
// and by an entry number, an entry inserted and saved through the buttons,
// the invalid date, the duplicate path, the rights, deletion, and the
// obligatory entry through the folder screens' launcher.
#include "telaficha.h"

#include "core/serviceregistry.h"
#include "core/services/lancadoresmovimentacao.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// The shared fixture gets a name of its own here because TEST_P registers tests under the class
// name, and the instantiation at the end of the file refers to that name.
class TelaFichaTest : public test::TelaFicha {};

TEST_P(TelaFichaTest, MenuEntryInsertsAndSavesAnEntry)
{
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Ficha Tempo/Tarefas");
    ASSERT_TRUE(click(w, "btnInserir"));
    preenche(w);
    ASSERT_TRUE(click(w, "btnGravar"));
    // This has to hold before the row is read: the SELECT below has no WHERE and takes the first
    // row it gets.
    ASSERT_EQ(linhas(), 1);
    db::Query q = db().select("SELECT Cliente, Advogado, Usuario, TempoSimplificado, Tempo, Hist, Data FROM Rirod_FichaT");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Cliente"), "C1");
    EXPECT_EQ(q.text("Advogado"), "ANA");
    EXPECT_EQ(q.text("Usuario"), "ana");
    EXPECT_EQ(q.text("TempoSimplificado"), "01:30");
    // The user may not set the billable time: it follows the worked time.
    EXPECT_EQ(q.text("Tempo"), "01:30");
    EXPECT_TRUE(q.text("Hist").startsWith("Ficha inserida em "));
    EXPECT_EQ(q.date("Data"), QDate(2026, 3, 2));
    // Exactly one audit row: a save that logged twice would fail here just as one that logged
    // nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TFicha' AND Operacao = 'Inserir'").toInt(), 1);
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Navegando);
    // An ordinary save asks and tells nothing, so a new message on this path breaks the test.
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TelaFichaTest, InvalidDateStopsTheSave)
{
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    // The date is typed as day, month, year without separators: 31022026 is 31 February 2026, a
    // day that does not exist.
    preenche(w, QStringLiteral("31022026"));
    click(w, "btnGravar");
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(prompts.texts(), QStringList({"Data da FT inválida !"}));
    // The screen stays in insert mode after the refusal, so the typed values can still be
    // corrected and saved.
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Inserindo);
}

TEST_P(TelaFichaTest, DuplicateBringsTheValuesBackInANewRecord)
{
    // The index makes the database itself refuse a second entry for C1. Without it the two
    // entries, which differ in date, could both be stored and the duplicate path would not run.
    db().exec("CREATE UNIQUE INDEX UX_Teste_Cliente ON Rirod_FichaT (Cliente)");
    gravada(test::fichaTeste("BIA", "C1", QDate(2026, 3, 1)));
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    preenche(w);
    click(w, "btnGravar");
    // The one row is the one stored before the screen opened; the typed entry added nothing.
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(prompts.texts(), QStringList({"Este registro já existe no banco de dados, não é possível inserir novamente. ",
                                            "Tente gravar o registro novamente."}));
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Inserindo);
    EXPECT_EQ(find<QLineEdit>(w, "DBEdit1")->text(), "C1");
    EXPECT_EQ(find<QLineEdit>(w, "edtHoras")->text(), "01:30");
    EXPECT_TRUE(isEnabled(w, "btnGravar"));
}

TEST_P(TelaFichaTest, EntryNumberOpensTheDataTab)
{
    FichaTempo f = test::fichaTeste("BIA", "C2", QDate(2025, 1, 10));
    // The status is set before the entry is stored, so the screen reads a row that is already in
    // billing.
    f.status = EmCobranca;
    const int numero = gravada(f);
    TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(numero));
    ASSERT_TRUE(w);
    EXPECT_EQ(find<QLabel>(w, "lblNumero")->text(), QString::number(numero));
    EXPECT_EQ(find<QTabWidget>(w, "pcPrincipal")->currentWidget()->objectName(), "PainelDados");
    ASSERT_TRUE(w->fichaLida());
    // An entry in billing is not edited: typing leaves the record as it was.
    type(w, "edtHoras", "0900");
    // Still navigating means that the typed hours did not start an edit.
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Navegando);
}

TEST_P(TelaFichaTest, OthersEntriesAreNotEditedWithoutTheAccessToAll)
{
    const int numero = gravada(test::fichaTeste("BIA", "C2", QDate(2025, 1, 10)));
    acessos.remove("D5P5R5");
    TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(numero));
    // Without the access to all the entry of another lawyer is not even found.
    EXPECT_FALSE(w->fichaLida());
    // The right is given back just for the search and taken away again before the typing. With no
    // entry loaded the mode would stay at Navegando anyway, and the check on editing would prove
    // nothing.
    acessos.insert("D5P5R5");
    w->ProcuraFicha(numero);
    ASSERT_TRUE(w->fichaLida());
    acessos.remove("D5P5R5");
    type(w, "edtHoras", "0900");
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Navegando);
    // No audit row for a change either: the refusal comes before anything is logged.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Alterar'").toInt(), 0);
}

TEST_P(TelaFichaTest, DeleteAsksAndWritesItsAuditRow)
{
    const int numero = gravada(test::fichaTeste("ANA", "C2", QDate(2025, 1, 10)));
    TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(numero));
    // The answer is queued before the click because the question is raised while the click is
    // being handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Apagar'").toInt(), 1);
    // Nothing selected any more.
    click(w, "btnApagar");
    // The last text is compared because the confirmation of the first deletion is still in the
    // recorded list.
    EXPECT_EQ(prompts.texts().last(), "Atenção! Nenhuma ficha selecionada para deleção, verifique.");
}

// The folder screens' launcher: the caller hears 11 when the entry is
// stored or cancelled and 0 when the window closes.
class AcompanhamentoFichaTest : public TelaFichaTest {
protected:
    // Opens the screen as a folder screen would, through the service, and then looks for the
    // window among the visible top-level widgets. Returns null when none is found, which the tests
    // assert on.
    TForm_ficha* lanca(bool obrigaFT)
    {
        core::EntradaAcompanhamento e;
        e.pasta = QStringLiteral("P1");
        e.movimentacao = 5;
        e.cliente = QStringLiteral("C1");
        e.advogado = QStringLiteral("ANA");
        e.data = QDate(2026, 3, 2);
        e.obrigaFT = obrigaFT;
        core::AvisosAcompanhamento avisos;
        // Both callbacks write to the fixture, so the window must not outlive it. They only append
        // a number, which lets a test check the order of the notices as well as their count.
        avisos.gravadaOuCancelada = [this] { sinais << 11; };
        avisos.fechada = [this] { sinais << 0; };
        auto* lancador = core::service<core::LancadorFichaMovimentacao>();
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. A missing service
        // fails the check without being called.
        EXPECT_TRUE(lancador && lancador->abre(nullptr, e, avisos));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TForm_ficha*>(w); t && t->isVisible()) return t;
        return nullptr;
    }
    void fecha(TForm_ficha* w)
    {
        w->close();
        // deleteLater only posts an event, and no event loop runs here to deliver it. Sending the
        // deferred deletes by hand destroys the closed window before the test goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<int> sinais;
};

TEST_P(AcompanhamentoFichaTest, ObligatoryEntryCannotBeLeftUnsaved)
{
    TForm_ficha* w = lanca(true);
    ASSERT_TRUE(w);
    // A QPointer turns null when its widget is destroyed, so it can be tested after the window is
    // gone, where the raw pointer could not.
    QPointer<TForm_ficha> viva(w);
    // With an obligatory entry there is no cancel button to leave by; saving is the way out.
    EXPECT_FALSE(find<QWidget>(w, "btnCancela")->isVisible());
    w->close();
    EXPECT_TRUE(viva);
    EXPECT_EQ(prompts.texts(), QStringList({"Grave a ficha tempo antes de sair da tela."}));
    type(w, "edtHoras", "0045");
    ASSERT_TRUE(click(w, "btnGravar"));
    // The movement and the folder were not typed: they come from the structure handed to the
    // launcher.
    EXPECT_EQ(scalar("SELECT Mov FROM Rirod_FichaT").toInt(), 5);
    EXPECT_EQ(scalar("SELECT Pasta FROM Rirod_FichaT").toString(), "P1");
    // The save alone gives 11. The 0 must wait until the window really closes, and the close
    // refused above must have sent nothing.
    EXPECT_EQ(sinais, QList<int>({11}));
    fecha(w);
    EXPECT_FALSE(viva);
    EXPECT_EQ(sinais, QList<int>({11, 0}));
}

TEST_P(AcompanhamentoFichaTest, CancelWritesTheObligatoryCancelRow)
{
    // Not obligatory this time, so the cancel button can be used.
    TForm_ficha* w = lanca(false);
    ASSERT_TRUE(w);
    type(w, "edtHoras", "0045");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCancela"));
    EXPECT_EQ(linhas(), 0);
    // Cancelling stores no entry but leaves an audit row that names the folder and the movement.
    db::Query q = db().select("SELECT par1, par2 FROM Rirod_AUDIT WHERE Operacao = 'Cancel FT. Obrigat.'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("par1"), "P1");
    EXPECT_EQ(q.text("par2"), "Cod. Mov: 5");
    EXPECT_EQ(sinais, QList<int>({11}));
    fecha(w);
    EXPECT_EQ(sinais, QList<int>({11, 0}));
}

// A TEST_P suite runs only once it is instantiated. The derived fixture counts as a separate suite
// and needs its own line.
LAVRIX_INSTANTIATE_DB_TEST(TelaFichaTest);
LAVRIX_INSTANTIATE_DB_TEST(AcompanhamentoFichaTest);

} // namespace
