// The expense screen through the program as apps/lavrix assembles it: its
// menu row opens one screen (the item disabled while it lives), a new
// expense is inserted with its defaults and saved, and the window closes.
#include "jornada.h"

#include "expenses/screens/tform_debite.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class Expenses : public Journey {};

TEST_P(Expenses, TheMenuOpensTheScreenAndSavesANewExpense)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");

    runCommand(QStringLiteral("N1Debites"));
    auto* w = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Debites"));
    QAction* item = program.menu->action(QStringLiteral("N1Debites"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    expectFramesFit();

    ASSERT_TRUE(click(w, "BtInserir"));
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    type(w, "edtCliente", "C1");
    type(w, "edtValorUnitAdv", "25");
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Cliente = 'C1' AND Hist LIKE 'Debite inserido em %'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();

    ASSERT_TRUE(click(w, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<expenses::TForm_Debite>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
}

LAVRIX_INSTANTIATE_DB_TEST(Expenses);

} // namespace
} // namespace lavrix::test
