// The expense screen through the program as apps/lavrix assembles it: its
// menu row opens one screen (the item disabled while it lives), a new
// expense is inserted with its defaults and saved, and the window closes;
// a folder opens a new expense for itself, the folder's movement opens its
// expense, and a client's contact opens a new expense that is not charged.
#include "jornada.h"

#include "expenses/screens/paineldadosdebite.h"
#include "expenses/screens/tform_debite.h"
#include "core/datamodule/tdatam_ger.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/screen/ajusteclientes.h"
#include "folders/screen/tform_pastas.h"
#include "registries/screens/abacrmcliente.h"
#include "registries/screens/tform_cliente.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

// Drives the expense screen from its three starting points, the menu, a folder with its movement,
// and a client's contact, and checks what reaches the tables. The helpers supply the registry rows
// and then choose them on the record tab, so registros has to run before completa. Settings are
// written straight to the tables and then reloaded through core::datamGer(), since the running
// program did not make those changes itself. One expense screen can be open at a time, so a test
// closes it before opening it from somewhere else.
class Expenses : public Journey {
protected:
    // The registries a saved expense needs: its lawyer, type and sector.
    void registros()
    {
        // These descriptions are the texts completa searches for, so a change here has to be made
        // there too.
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV', 'Ana Advogada', 'Ativo')");
        db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, Status) VALUES ('TC', 'Custas', 'Ativo')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");
    }
    // Chooses an entry of one of the record tab's lists, as a user does.
    void escolhe(QWidget* w, const char* lista, const QString& texto)
    {
        auto* c = find<QComboBox>(w, QString::fromLatin1(lista));
        // A fatal assertion needs a function that returns void, and it leaves this helper only:
        // the calling test goes on with its next line.
        ASSERT_NE(c, nullptr) << lista;
        // Matching on a part of the text lets an entry show more than the description, such as its
        // code. With no match the result is -1, which the next check turns into a failure that
        // names the list and the text.
        const int i = c->findText(texto, Qt::MatchContains);
        ASSERT_GE(i, 0) << lista << " " << texto.toStdString();
        c->setCurrentIndex(i);
        // The index change alone does not emit activated, so code that listens for a user's choice
        // would not run without this.
        emit c->activated(i);
    }
    void completa(QWidget* w)
    {
        // Fills the three fields a save asks for; the record must already be in insert or edit.
        escolhe(w, "cbAdvogado", QStringLiteral("Ana Advogada"));
        escolhe(w, "cbTipoDeb", QStringLiteral("Custas"));
        escolhe(w, "cbSetor", QStringLiteral("Contencioso"));
    }
};

TEST_P(Expenses, TheMenuOpensTheScreenAndSavesANewExpense)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    registros();
    // Written behind the program's back, so RefreshSistema has to follow before the screen is
    // opened.
    db().exec("UPDATE Rirod_Default_ SET Permite_Deb_NOID = 1");
    core::datamGer().RefreshSistema();

    runCommand(QStringLiteral("N1Debites"));
    auto* w = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Debites"));
    // The same action is checked again after the window is gone: disabled here, enabled at the
    // end.
    QAction* item = program.menu->action(QStringLiteral("N1Debites"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    expectFramesFit();

    ASSERT_TRUE(click(w, "BtInserir"));
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    type(w, "edtCliente", "C1");
    type(w, "edtValorUnitAdv", "25");
    // Without its type the save stops on its message, the record kept.
    prompts.clear();
    // click tells whether the button could be pressed, not whether the save succeeded: this save
    // is refused and the assertion still holds. None of the three lists has been set, and the
    // lawyer is the one reported.
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("É obrigatório o preenchimento do campo Advogado a creditar."));
    // Still in insert, so the client and the value typed above are kept and completa only has to
    // add what is missing.
    ASSERT_EQ(w->registro().state(), db::DataSetState::Insert);
    completa(w);
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Cliente = 'C1' AND Hist LIKE 'Debite inserido em %'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND Operacao = 'Inserir'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();

    // Once its month is closed for everyone, a change of it is refused and
    // nothing is written.
    db().exec("UPDATE Rirod_Default_ SET Dt_Fecha = :f", {{"f", QDate::currentDate().addDays(1).startOfDay()}});
    // The closing date set above is tomorrow, so an expense dated today lies in the closed period.
    // The parameter extends the block to everyone, and both take effect for the program with the
    // reload that follows.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('BloqueioGeralDataRetroativa', 'V')");
    core::datamGer().AtualizarParametros();
    type(w, "edtValorUnitAdv", "40");
    ASSERT_EQ(w->registro().state(), db::DataSetState::Edit);
    // The audit row for the change is already there before the save: it is written when typing
    // puts the record into edit, so the refused save does not remove the need for it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND Operacao = 'Alterar'").toInt(), 1);
    prompts.clear();
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("O mês referência que você está realizando esta operação já foi fechado.")))
        << prompts.lastText().toStdString();
    // The table keeps 25 although the screen shows 40, which proves the refusal came before the
    // write.
    EXPECT_EQ(scalar("SELECT Valor_Adv FROM Rirod_Debite WHERE Cliente = 'C1'").toDouble(), 25.0);
    // Cancelling an edited record asks for confirmation, so the answer is queued first.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancelar"));
    EXPECT_EQ(w->registro().state(), db::DataSetState::Browse);
    // Both settings are undone in the tables and then reloaded, so that the closed month does not
    // reach what runs next.
    db().exec("UPDATE Rirod_Default_ SET Dt_Fecha = NULL");
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'BloqueioGeralDataRetroativa'");
    core::datamGer().AtualizarParametros();

    ASSERT_TRUE(click(w, "BtOk"));
    // The window is destroyed by a deferred deletion, which has to be delivered before the lookup
    // can return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<expenses::TForm_Debite>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
}

TEST_P(Expenses, AFolderAndItsMovementOpenTheirExpense)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    registros();
    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* pastas = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(pastas);
    ASSERT_TRUE(click(pastas, "BtInsere"));
    type(pastas, "edtClientePasta", "C1");
    type(pastas, "edtSetorPasta", "01");
    type(pastas, "edtDescricaoPasta", "Ação de despejo");
    // The folder gets its number before it is saved; the code read back from the screen is then
    // the key for the expense, the movement and the queries below.
    ASSERT_TRUE(click(pastas, "btnNumerar"));
    ASSERT_TRUE(click(pastas, "btnGravar"));
    const QString pasta = pastas->pastaAtual();
    ASSERT_FALSE(pasta.isEmpty());

    // The folder's "Novo Debite": the real screen, the folder and its client filled in.
    prompts.clear();
    ASSERT_TRUE(click(pastas, "btnNovoDebite"));
    auto* w = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(w);
    EXPECT_FALSE(program.menu->action(QStringLiteral("N1Debites"))->isEnabled());
    ASSERT_EQ(w->registro().state(), db::DataSetState::Insert);
    // Folder and client arrive without being typed, and the folder's field is locked so that the
    // expense cannot be moved to another one.
    EXPECT_EQ(w->registro().value("Pasta").toString(), pasta);
    EXPECT_EQ(w->registro().value("Cliente").toString(), QStringLiteral("C1"));
    EXPECT_FALSE(w->dados->edtPasta->isEnabled());
    type(w, "edtValorUnitAdv", "30");
    completa(w);
    ASSERT_TRUE(click(w, "BtGravar"));
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Pasta = :p", {{"p", pasta}}).toInt(), 1);
    // Has to be gone before the movement opens its own expense, because a second opening is
    // refused while one screen lives.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(screen<expenses::TForm_Debite>(), nullptr);

    // A movement's "Novo Debite": the expense made for it shows in the
    // movement list once the expense screen closes.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroInt) VALUES ('NumMaximoRegParaAtualizarMov', 50)");
    core::datamGer().AtualizarParametros();
    // The movement is inserted behind the screen, so the list shows it only after abre reads the
    // folder below.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Descricao) VALUES (:p, :d, 'Custas iniciais')",
              {{"p", pasta}, {"d", QDate::currentDate().startOfDay()}});
    auto* abas = find<QTabWidget>(pastas, QStringLiteral("pgcPastas"));
    // The tab is found by its caption, so its position may change. If no caption matches, the loop
    // changes nothing and reports nothing itself.
    for (int i = 0; i < abas->count(); ++i)
        if (folders::LegendaAba(abas, i) == QStringLiteral("Movimentação")) abas->setCurrentIndex(i);
    auto* movimentos = pastas->findChild<folders::AbaMovimentacao*>();
    ASSERT_TRUE(movimentos);
    movimentos->abre(pasta);
    ASSERT_EQ(movimentos->qryProcMov().recordCount(), 1);
    const int mov = movimentos->qryProcMov().value("Ident").toInt();
    ASSERT_TRUE(click(pastas, "btnNovoDebiteMov"));
    w = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(w);
    // The movement's number travels with the new expense and is the key by which the saved row is
    // found afterwards.
    EXPECT_EQ(w->registro().value("Mov").toInt(), mov);
    type(w, "edtValorUnitAdv", "8");
    completa(w);
    ASSERT_TRUE(click(w, "BtGravar"));
    const int numero = scalar("SELECT Numero FROM Rirod_Debite WHERE Mov = :m", {{"m", mov}}).toInt();
    // A query without a row converts to 0, so this check also covers an expense that was not
    // saved.
    ASSERT_GT(numero, 0);
    ASSERT_TRUE(click(w, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(screen<expenses::TForm_Debite>(), nullptr);
    // Nothing in the test reloads the list after the save. The number can only be here because
    // closing the expense screen updated the movement's row.
    EXPECT_EQ(movimentos->qryProcMov().value("Debite_Mov").toInt(), numero);

    // The movement list's expense button opens that expense alone.
    ASSERT_TRUE(folders::AbreDebiteDoMovimento(numero, pastas));
    w = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(w);
    // Two expenses are stored by now, one of 30 for the folder and one of 8 for the movement, so a
    // count of 1 shows that the screen was opened on the given number and not on the folder.
    ASSERT_EQ(w->registro().recordCount(), 1);
    EXPECT_EQ(w->registro().value("Numero").toInt(), numero);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->dados);
    // While it is open, a second opening is refused.
    prompts.clear();
    // The refusal is reported twice, by the false result and by the message to the user, and the
    // open screen stays as it is.
    EXPECT_FALSE(folders::AbreDebiteDoMovimento(numero, pastas));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Por favor, encerre a operação com a tela de Debites e tente novamente."));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'NumMaximoRegParaAtualizarMov'");
    core::datamGer().AtualizarParametros();
}

TEST_P(Expenses, AClientContactOpensAnExpenseNotCharged)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C')");
    registros();
    db().exec("UPDATE Rirod_Default_ SET Permite_Deb_NOID = 1");
    core::datamGer().RefreshSistema();
    db().exec("INSERT INTO Rirod_Contato (Cliente, Usuario, Data, Texto, Ativo) VALUES ('C1', 'norvik', '2026-03-04 10:30:00', "
              "'Cópias do processo', 1)");
    runCommand(QStringLiteral("Cli1"));
    auto* cliente = screen<registries::TForm_cliente>();
    ASSERT_TRUE(cliente);
    cliente->abreCliente(QStringLiteral("C1"), registries::ModoClientes);
    auto* historico = cliente->findChild<registries::AbaHistoricoCliente*>();
    ASSERT_TRUE(historico);
    // Opened only when the client screen has not already done so.
    if (!historico->aberta()) historico->abre();
    ASSERT_FALSE(historico->qryContato->isEmpty());
    // The database assigns this number, so it is read from the list and used below to tie the
    // saved expense to its contact.
    const int contato = historico->qryContato->value(QStringLiteral("Id_Cont")).toInt();

    ASSERT_TRUE(click(historico, "btnNovoDebite"));
    auto* w = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->registro().state(), db::DataSetState::Insert);
    EXPECT_EQ(w->registro().value("Cliente").toString(), QStringLiteral("C1"));
    // The ticked box is what the saved row later shows as status 2.
    EXPECT_TRUE(w->dados->chkNaoCobrar->isChecked());
    type(w, "edtValorUnitAdv", "12");
    completa(w);
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Cliente = 'C1' AND Status = 2 AND Id_Cont = :c", {{"c", contato}})
                  .toInt(),
              1);

    // The last-entry memory lives for one login: after the same user logs in
    // again in this program, a new expense takes today's date, not the
    // contact's, and no client (its month's listing would miss it).
    ASSERT_TRUE(switchUser(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("N1Debites"));
    auto* novo = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(novo);
    ASSERT_TRUE(click(novo, "BtInserir"));
    EXPECT_EQ(novo->registro().value("Data").toDate(), QDate::currentDate());
    // Trimmed so that a value made up of blanks also counts as no client.
    EXPECT_TRUE(novo->registro().value("Cliente").toString().trimmed().isEmpty());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(Expenses);

} // namespace
} // namespace lavrix::test
