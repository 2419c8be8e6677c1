// The time-sheet screen's other entry points headless on both engines: the
// forced entry at login, the activity tracker's entry (iniciaTornel) and the
// client contact's entry (iniciaPasta_ContCli).
#include "telaficha.h"

#include "platform/db/query.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Drives the time-sheet window through three ways in besides the normal one, then checks what was
// shown and what was stored. The forced entry blocks its caller, so a timer plays the user while
// it runs. The tracker and contact tests open the window first, hand it their values, fill in the
// rest through the widgets, save, and read the row back from Rirod_FichaT.
class EntradasFichaTest : public test::TelaFicha {
protected:
    // The window the forced entry shows, when it is up.
    static TForm_ficha* telaAberta()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TForm_ficha*>(w); t && t->isVisible()) return t;
        return nullptr;
    }
};

TEST_P(EntradasFichaTest, ForcedEntryAtLoginStaysUntilAnEntryExists)
{
    // The user enters one time sheet in the window the login shows, then closes it.
    int janelas = 0;
    // The timer has to run before the forced entry is called, because that call returns only after
    // its window has been dealt with. The ticks arrive through the event loop that keeps the modal
    // window alive.
    QTimer relogio;
    relogio.setInterval(5);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        TForm_ficha* t = telaAberta();
        // Ticks that come before the window is up do nothing and wait for the next one.
        if (!t) return;
        ++janelas;
        if (janelas == 1) {
            EXPECT_TRUE(t->isModal());
            click(t, "btnInserir");
            preenche(t);
            click(t, "btnGravar");
        } else {
            // Never loop for ever: a second window means the entry was not seen.
            db().exec("INSERT INTO Rirod_AUDIT (Usuario, Hora, Arquivo, Operacao) VALUES ('ana', :h, 'TFicha', 'Inserir')",
                      {{"h", QDateTime::currentDateTime()}});
        }
        // Closing hands control back to the forced entry, which then decides whether to let the
        // login go on.
        t->close();
    });
    relogio.start();
    FichaTempoForcadaAoEntrar(2);
    relogio.stop();
    // One window means the entry just saved was found; the fallback row above would have made the
    // count at least two.
    EXPECT_EQ(janelas, 1);
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(prompts.texts(),
              QStringList({"Você está sem lançar fichas tempo há mais de 2 dias. É obrigatório lançar estas fichas tempo."}));
}

TEST_P(EntradasFichaTest, ForcedEntryAtLoginPassesWithARecentEntryWhateverItsCase)
{
    // Table and operation names differ in case from those a save writes, "TFicha" and "Inserir".
    // An hour-old row lies well within the two days, so neither prompt nor window may appear.
    db().exec("INSERT INTO Rirod_AUDIT (Usuario, Hora, Arquivo, Operacao) VALUES ('ana', :h, 'Tficha', 'INSERIR')",
              {{"h", QDateTime::currentDateTime().addSecs(-3600)}});
    FichaTempoForcadaAoEntrar(2);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(telaAberta());
}

TEST_P(EntradasFichaTest, ActivityTrackerEntryIsMarkedTornel)
{
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    w->iniciaTornel(QStringLiteral("1:45"), QStringLiteral("05/03/2026"), QStringLiteral("Reunião com o cliente"));
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Inserindo);
    EXPECT_EQ(find<QLineEdit>(w, "edtData")->text(), "05/03/2026");
    // The tracker's "1:45" is padded to the five-character form, and the same text is stored.
    EXPECT_EQ(find<QLineEdit>(w, "edtHoras")->text(), "01:45");
    EXPECT_EQ(find<QPlainTextEdit>(w, "memoObs")->toPlainText(), "Reunião com o cliente");
    // The tracker call passes no client, so it is typed before saving.
    type(w, "DBEdit1", "C2");
    ASSERT_TRUE(click(w, "btnGravar"));
    db::Query q = db().select("SELECT FT_Tornel, TempoSimplificado, Obs, Cliente, Data FROM Rirod_FichaT");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("FT_Tornel"), 1);
    EXPECT_EQ(q.text("TempoSimplificado"), "01:45");
    EXPECT_EQ(q.text("Obs"), "Reunião com o cliente");
    EXPECT_EQ(q.text("Cliente"), "C2");
    EXPECT_EQ(q.dateTime("Data").date(), QDate(2026, 3, 5));
}

TEST_P(EntradasFichaTest, ClientContactEntryIsNotChargedUnlessAStatusIsGiven)
{
    struct Caso {
        int tipo;
        int status;
    } casos[] = {{0, Bloqueado}, {-1, Bloqueado}, {3, Cancelado}};
    // Types 0 and -1 both end as Bloqueado, while 3 is stored as Cancelado.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The query below reads the first row without a filter, so the entry of the previous round
        // must be gone.
        db().exec("DELETE FROM Rirod_FichaT");
        TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
        ui_common::LancamentoDeContato l;
        l.pasta = QStringLiteral("P1");
        l.texto = QStringLiteral("Ligação do cliente");
        l.tipo = c.tipo;
        l.data = QDate(2026, 3, 4);
        l.idContato = 7;
        l.advogado = QStringLiteral("ANA");
        l.cliente = QStringLiteral("C1");
        w->iniciaPasta_ContCli(l);
        // The box stands for Bloqueado alone: it stays clear for Cancelado.
        EXPECT_EQ(find<QCheckBox>(w, "chkNaoCobrar")->isChecked(), c.status == Bloqueado);
        // The folder field of the data tab stays open for a contact's entry.
        QWidget* dados = find<QWidget>(w, "PainelDados");
        EXPECT_TRUE(isEnabled(dados, "edtPasta"));
        EXPECT_EQ(find<QLineEdit>(dados, "edtPasta")->text(), "P1");
        type(w, "edtHoras", "0020");
        ASSERT_TRUE(click(w, "btnGravar"));
        db::Query q = db().select("SELECT Id_Cont, Status, Pasta, Obs, Cliente FROM Rirod_FichaT");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.toInt("Id_Cont"), 7);
        EXPECT_EQ(q.toInt("Status"), c.status);
        EXPECT_EQ(q.text("Pasta"), "P1");
        EXPECT_EQ(q.text("Obs"), "Ligação do cliente");
        w->close();
    }
}

LAVRIX_INSTANTIATE_DB_TEST(EntradasFichaTest);

} // namespace
