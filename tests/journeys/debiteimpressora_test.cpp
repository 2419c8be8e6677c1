// Printed pages as expenses through the program as apps/lavrix assembles it:
// under the installation that offers it, "&2 Debites (Baseados em
// Impressão)" opens one window (its item disabled while it lives), which
// reads the printer's counter file and creates the clients' expenses; the
// expense screen's "Aguard.Documento" then moves the new expense to
// "Aguard.Documento" through the selection dialog.
#include "jornada.h"

#include "expenses/screens/tfrm_faturamento_debite_selecionar.h"
#include "expenses/screens/tfrmdebiteimpressora.h"
#include "expenses/screens/tform_debite.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

// Runs one journey from a counter file on disk to an expense that waits for its document. The
// installation file and the registry rows are written before login, the printer window's three
// lists are then set to those rows, and the expense it creates is the one the expense screen later
// moves. The user's part is scripted: answers go into prompts and dialog handlers into modals, in
// both cases before the click that needs them. Results are read back from the tables, not from the
// screens.
class PrinterExpenses : public Journey {};

TEST_P(PrinterExpenses, TheCounterFileBecomesExpensesThatThenAwaitTheirDocument)
{
    {
        // The braces end the file's life here, so it is closed and its bytes are on disk before
        // login.
        QFile f(dir.filePath(QStringLiteral("Instalacao.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Instalacao]\r\nCodigo=Yelvar\r\n");
    }
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ANA', 'Ana Souza', 'Ativo')");
    db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao) VALUES ('1.01', 'Cópias')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01.01', 'Contencioso')");
    // The counter file names account 15 while this client's short code is 00015; the expense
    // expected for C15 depends on the two being matched despite the leading zeros.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Short_code) VALUES "
              "('C15', 'Quinze', 'Quinze SA', 'Ativo', 'C', '00015')");
    const QString arquivo = dir.filePath(QStringLiteral("contador.txt"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One account row and a closing total with the same 30 pages but no account: a single
        // expense has to come out of it.
        f.write("ID,Conta,Nome,Total\r\n1,15,Quinze,30\r\nTotal,,,30\r\n");
    }
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QAction* item = program.menu->action(QStringLiteral("N2Debites"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), QStringLiteral("&2 Debites (Baseados em Impressão)"));

    runCommand(QStringLiteral("N2Debites"));
    auto* w = screen<expenses::TfrmDebiteImpressora>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Debites baseados em impressora"));
    EXPECT_FALSE(item->isEnabled());
    expectFramesFit();
    w->cbAdvogado->setCurrentIndex(w->cbAdvogado->findData(QStringLiteral("ANA")));
    w->cbTipoDebite->setCurrentIndex(w->cbTipoDebite->findData(QStringLiteral("1.01")));
    w->cbSetor->setCurrentIndex(w->cbSetor->findData(QStringLiteral("01.01")));
    // The price is typed with a decimal comma. 30 pages at 0,25 give the 7.5 looked for in ValorT.
    type(w, "edtValorUnitario", "0,25");
    prompts.answerFile(arquivo);
    ASSERT_TRUE(click(w, "btnProcurar"));
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Os debites foram criados. Favor verificar a obrigatoriedade de\r"
                                                 "Pastas, Solicitantes e Conta Identificadora."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Cliente = 'C15' AND Quantidade = 30 AND ValorT = 7.5 AND Status = 0")
                  .toInt(),
              1);
    w->close();
    // Deferred deletions wait for the event loop, which a test body never returns to, so they are
    // delivered by hand; until then the window could still be found and its menu item still be
    // off.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<expenses::TfrmDebiteImpressora>(), nullptr);
    EXPECT_TRUE(item->isEnabled());

    // The expense screen lists it; "Aguard.Documento" moves it through the dialog.
    runCommand(QStringLiteral("N1Debites"));
    auto* debites = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(debites);
    debites->procuraClick();
    // Registered before the click because the dialog runs inside it. The cast is unchecked and
    // relies on the class name given here.
    modals.on(QStringLiteral("TFrm_Faturamento_Debite_Selecionar"), [this](QWidget* m) {
        auto* d = static_cast<expenses::TFrm_Faturamento_Debite_Selecionar*>(m);
        click(d, "btnMarcarTodos");
        const int i = d->Cb_Status->findText(QStringLiteral("Aguard.Documento"));
        d->Cb_Status->setCurrentIndex(i);
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the signal is sent by hand.
        emit d->Cb_Status->activated(i);
        prompts.answer(ui::Answer::Yes);
        click(d, "btnAplicar");
    });
    ASSERT_TRUE(click(debites, "BtAguardDocumento"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Status atualizado com sucesso !"));
    // The expense was created with status 0, so 4 can only come from the dialog.
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_Debite WHERE Cliente = 'C15'").toInt(), 4);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND Operacao = 'AlterarStatus'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(PrinterExpenses);

} // namespace
} // namespace lavrix::test
