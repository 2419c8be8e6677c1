// The expense selection dialog through its controls: the two statuses it
// offers, the lines a choice unticks, "Aplicar" in one transaction (a failed
// audit row leaves every expense as it was, the dialog open), and the
// selection mode handing the ticked expenses to the invoicing screen.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/screens/tform_faturadeb.h"
#include "expenses/screens/tfrm_faturamento_debite_selecionar.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QTreeWidget>

using namespace lavrix;
using expenses::TFrm_Faturamento_Debite_Selecionar;

namespace {

// Three expenses of client C1 serve these tests: 1 and 3 have status 0 (Ok para Cobrança) and 2
// has status 4 (Aguard.Documento). Some tests build the dialog directly with dialogo() and work
// its buttons; others start from the invoicing screen made by fatura(), which opens the dialog
// modally. Results are checked against the database through status(), against the audit table and
// against the list the invoicing screen ends up with.
class SelecaoDebitesTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        core::session().access = QStringLiteral("D9R9");
        core::session().allUnits = true;
        core::datamGer().IniciaStatusDebite();
        // Lets a screen open the dialog by name. The factory passes on the parent and ignores the
        // request; TearDown removes the registration, which is global and would outlast the test.
        ui_common::registerScreen("TFrm_Faturamento_Debite_Selecionar", [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
            return new TFrm_Faturamento_Debite_Selecionar(pai);
        });
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Um', 'Um SA')");
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, Status, Setor, ValorT, DebPago) VALUES "
                  "(1, 'C1', 'ANA', :d, 0, 'S1', 400, 'N'), (2, 'C1', 'ANA', :d, 4, 'S1', 300, 'N'), "
                  "(3, 'C1', 'ANA', :d, 0, 'S1', 1300, 'N')",
                  {{"d", QDate(2026, 3, 10).startOfDay()}});
    }
    void TearDown() override
    {
        ui_common::unregisterScreen("TFrm_Faturamento_Debite_Selecionar");
        core::datamGer().Fecha();
        core::session().clear();
        ScreenTest::TearDown();
    }
    TFrm_Faturamento_Debite_Selecionar* dialogo()
    {
        auto* d = show(new TFrm_Faturamento_Debite_Selecionar(nullptr));
        // These lines are handed over as text, not read from the database, so number, value and
        // status must be kept in step with the rows inserted in SetUp. The last field is the
        // status code behind the caption.
        d->preparaAlteracaoStatus({{"1", "Um SA", "10/03/2026", "400,00", "Ok para Cobrança", 0},
                                   {"2", "Um SA", "10/03/2026", "300,00", "Aguard.Documento", 4},
                                   {"3", "Um SA", "10/03/2026", "1.300,00", "Ok para Cobrança", 0}});
        return d;
    }
    // The invoicing screen with client C1's March filled in, not searched yet.
    expenses::TForm_FaturaDeb* fatura()
    {
        core::datamGer().RefreshSistema();
        auto* w = show(new expenses::TForm_FaturaDeb(nullptr));
        // inicia can refuse, and then the caller gets nullptr; this is why the tests assert the
        // pointer before using it.
        if (!w->inicia(1)) return nullptr;
        type(w, "Editraz", "C1");
        type(w, "MaskEdit1", "01032026");
        type(w, "MaskEdit2", "31032026");
        type(w, "MaskEdit3", "10042026");
        type(w, "MaskEdit4", "10042026");
        return w;
    }
    static void escolhe(TFrm_Faturamento_Debite_Selecionar* d, const QString& legenda)
    {
        const int i = d->Cb_Status->findText(legenda);
        d->Cb_Status->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user. The dialog unticks lines on that signal, so it has to be emitted by hand.
        emit d->Cb_Status->activated(i);
    }
    QStringList status()
    {
        QStringList l;
        // Read from the table and not from the dialog, in number order, so \"1=0\" means that
        // expense 1 is stored with status 0.
        db::Query q = db().select("SELECT Numero, Status FROM Rirod_Debite ORDER BY Numero");
        while (q.next()) l << q.text("Numero") + "=" + q.text("Status");
        return l;
    }
};

TEST_P(SelecaoDebitesTest, SoOsDoisStatusEAEscolhaDesmarcaOsQueJaEstaoNele)
{
    // Of the six entries of a user who sees every status, only the two are offered.
    auto* d = dialogo();
    QStringList itens;
    for (int i = 0; i < d->Cb_Status->count(); ++i) itens << d->Cb_Status->itemText(i);
    EXPECT_EQ(itens, (QStringList{"Ok para Cobrança", "Aguard.Documento"}));
    // No status is chosen at the start, which the \"Status não selecionado !\" check of the next
    // test relies on.
    EXPECT_EQ(d->Cb_Status->currentIndex(), -1);
    EXPECT_EQ(core::datamGer().ListaStatusDebite().size(), 6); // the shared table is left as it was
    EXPECT_FALSE(d->btnSelecionar->isVisible());

    ASSERT_TRUE(click(d, "btnMarcarTodos"));
    escolhe(d, "Aguard.Documento");
    EXPECT_EQ(d->marcados(), (QList<int>{1, 3}));
    ASSERT_TRUE(click(d, "btnMarcarTodos"));
    escolhe(d, "Ok para Cobrança");
    EXPECT_EQ(d->marcados(), (QList<int>{2}));
    // The lines the choice unticked come back with the flip.
    ASSERT_TRUE(click(d, "btnInverter"));
    EXPECT_EQ(d->marcados(), (QList<int>{1, 3}));
    ASSERT_TRUE(click(d, "btnDesmarcarTodos"));
    EXPECT_TRUE(d->marcados().isEmpty());
}

TEST_P(SelecaoDebitesTest, AplicarPedeStatusConfirmaEGravaComUmaAuditoriaPorLinha)
{
    auto* d = dialogo();
    // Nothing has been chosen yet, so the missing status is reported before any question about
    // ticked lines.
    ASSERT_TRUE(click(d, "btnAplicar"));
    EXPECT_EQ(prompts.lastText(), "Status não selecionado !");
    escolhe(d, "Aguard.Documento");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, "btnAplicar"));
    EXPECT_EQ(prompts.lastText(), "Nenhum debite selecionado !");

    ASSERT_TRUE(click(d, "btnMarcarTodos"));
    escolhe(d, "Aguard.Documento"); // unticks 2
    // Drops the earlier messages, so the count of one below covers this click alone.
    prompts.clear();
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(d, "btnAplicar"));
    // Fatal, because the next lines read records()[0], which must exist.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, "** ATENÇÃO **");
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Warning);
    EXPECT_EQ(prompts.lastText(), "Deseja realmente alterar o status dos debites selecionados para \"Aguard.Documento\" ?");
    // Answering No writes nothing: the statuses are still those inserted in SetUp.
    EXPECT_EQ(status(), (QStringList{"1=0", "2=4", "3=0"}));

    // QPointer turns null when the object is deleted, so it can be tested after the dialog is
    // gone, when d itself must no longer be used.
    QPointer<QWidget> vivo = d;
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, "btnAplicar"));
    EXPECT_EQ(prompts.lastText(), "Status atualizado com sucesso !");
    EXPECT_EQ(status(), (QStringList{"1=4", "2=4", "3=4"}));
    db::Query q = db().select("SELECT Par1, Par2, Cliente, valor FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND "
                              "Operacao = 'AlterarStatus' ORDER BY Par1");
    QStringList auditoria;
    while (q.next()) auditoria << q.text("Par1") + "|" + q.text("Par2") + "|" + q.text("Cliente") + "|" + q.money("valor").toString(0);
    // One row for each changed expense and none for 2, which was unticked. Par2 holds the old
    // caption, Cliente holds the new one after \"->\", and the value is 0.
    EXPECT_EQ(auditoria, (QStringList{"1|Ok para Cobrança|->Aguard.Documento|0", "3|Ok para Cobrança|->Aguard.Documento|0"}));
    // Deletion by deleteLater waits for an event loop, and none is running here; sending the
    // pending events makes it happen now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
}

TEST_P(SelecaoDebitesTest, FalhaNaUltimaAuditoriaDeixaTudoComoEstava)
{
    // Makes the database refuse the audit row of expense 3. SQLite can raise the error inside the
    // trigger, while the other engine needs a separate trigger function.
    if (engine() == db::Engine::SQLite) {
        db().exec("CREATE TRIGGER TR_FalhaSelecao BEFORE INSERT ON Rirod_AUDIT WHEN NEW.Par1 = '3' BEGIN SELECT RAISE(ABORT, 'falha'); END");
    } else {
        db().exec("CREATE FUNCTION fn_falha_selecao() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha'; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER TR_FalhaSelecao BEFORE INSERT ON Rirod_AUDIT FOR EACH ROW WHEN (NEW.Par1 = '3') "
                  "EXECUTE FUNCTION fn_falha_selecao()");
    }
    auto* d = dialogo();
    QPointer<QWidget> vivo = d;
    ASSERT_TRUE(click(d, "btnMarcarTodos"));
    escolhe(d, "Aguard.Documento"); // 1 and 3 stay ticked; the row of 3 fails
    prompts.answer(ui::Answer::Yes);
    click(d, "btnAplicar");
    // The trigger lets the audit row of 1 through, so finding 1=0 here and no audit row below
    // shows that the change is undone as a whole, not only for 3.
    EXPECT_EQ(status(), (QStringList{"1=0", "2=4", "3=0"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'AlterarStatus'").toInt(), 0);
    EXPECT_FALSE(prompts.texts().contains("Status atualizado com sucesso !"));
    // Gives a pending deletion the chance to run; without this, the dialog would look alive even
    // if it had been told to close.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(vivo.isNull());
    EXPECT_TRUE(d->isVisible());
}

// "Selecionar Debites" of the invoicing screen opens the dialog in selection
// mode; nothing ticked leaves the list, two ticked restrict it to them and
// preview their invoice.
TEST_P(SelecaoDebitesTest, SelecionarRestringeATelaDeFaturaAosMarcados)
{
    // A third billable expense, so that ticking two of them really narrows the list.
    db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, Status, Setor, ValorT, DebPago) VALUES "
              "(4, 'C1', 'ANA', :d, 0, 'S1', 50, 'N')",
              {{"d", QDate(2026, 3, 11).startOfDay()}});
    auto* w = fatura();
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_EQ(w->debites().size(), 3u); // the one awaiting its document is not billable

    QStringList linhas;
    auto marcaEAperta = [&](QList<int> marcar) {
        // The modal dialog holds up the click that opens it, so its handling is queued beforehand
        // and runs in the dialog's own event loop. marcar is captured by value because the timer
        // fires after this lambda has returned; linhas belongs to the test and outlives it.
        QTimer::singleShot(0, [&linhas, marcar] {
            auto* d = qobject_cast<TFrm_Faturamento_Debite_Selecionar*>(QApplication::activeModalWidget());
            if (!d) return;
            linhas.clear();
            for (int i = 0; i < d->Lst_Debites->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = d->Lst_Debites->topLevelItem(i);
                linhas << item->text(0) + "|" + item->text(3) + "|" + item->text(4);
                if (marcar.contains(item->text(0).toInt())) item->setCheckState(0, Qt::Checked);
            }
            // The reverse of the status mode, where btnSelecionar is the hidden button.
            EXPECT_FALSE(d->btnAplicar->isVisible());
            // Ends the modal loop; until then the click on BtMultiSelecao does not return.
            d->btnSelecionar->click();
        });
    };
    marcaEAperta({});
    ASSERT_TRUE(click(w, "BtMultiSelecao"));
    // Sorted as text, since the order of the lines is not what is being checked.
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"1|400,00|Ok para Cobrança", "3|1.300,00|Ok para Cobrança", "4|50,00|Ok para Cobrança"}));
    EXPECT_EQ(w->debites().size(), 3u);
    EXPECT_TRUE(w->NumerosRestritos.isEmpty());
    // With nothing ticked there is no restriction and no preview either, so no invoice group
    // exists yet.
    EXPECT_TRUE(w->grupos().empty());

    marcaEAperta({1, 4});
    ASSERT_TRUE(click(w, "BtMultiSelecao"));
    QList<int> restritos = w->NumerosRestritos;
    std::sort(restritos.begin(), restritos.end());
    EXPECT_EQ(restritos, (QList<int>{1, 4}));
    ASSERT_EQ(w->debites().size(), 2u);
    ASSERT_EQ(w->grupos().size(), 1u);
    // Expenses 1 and 4: 400 + 50 = 450. Expense 3, with its 1.300, is left out.
    EXPECT_EQ(w->grupos().front().total.toString(), "450.00");
}

// "Selecionar Debites \ Aguardando Documentos": the listed expenses of status
// 0 or 4 change status, and the list is read again (the one now awaiting its
// document leaves it).
TEST_P(SelecaoDebitesTest, AguardandoDocumentosAlteraEReleALista)
{
    auto* w = fatura();
    ASSERT_TRUE(w);
    // The button needs a list to work on, so it stays off until the search has run.
    EXPECT_FALSE(isEnabled(w, "BtAguardDocumentos"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    // Queued before the click for the same reason as in the previous test: the dialog is modal.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFrm_Faturamento_Debite_Selecionar*>(QApplication::activeModalWidget());
        if (!d) return;
        d->Lst_Debites->topLevelItem(0)->setCheckState(0, Qt::Checked);
        const int i = d->Cb_Status->findText("Aguard.Documento");
        d->Cb_Status->setCurrentIndex(i);
        emit d->Cb_Status->activated(i);
        d->btnAplicar->click();
    });
    // The answer must be ready before the click, because the confirmation is asked while that
    // click is still in progress.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtAguardDocumentos"));
    EXPECT_EQ(status(), (QStringList{"1=4", "2=4", "3=0"}));
    // The search had listed 1 and 3. Expense 1 now has status 4 and drops out when the list is
    // read again, without another click on the search button.
    ASSERT_EQ(w->debites().size(), 1u);
    EXPECT_EQ(w->debites().front().numero, 3);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
}

LAVRIX_INSTANTIATE_DB_TEST(SelecaoDebitesTest);

} // namespace
