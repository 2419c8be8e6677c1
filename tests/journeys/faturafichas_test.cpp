// Time-sheet invoicing through the program as apps/lavrix assembles it: the
// menu item opens one screen and stays disabled while it lives, the tool
// button brings the same screen forward, and a search lists the client's
// reviewed time sheets.
#include "jornada.h"

#include "billing/screens/tform_fatura.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>

namespace lavrix::test {
namespace {

class TimeSheetInvoicing : public Journey {};

TEST_P(TimeSheetInvoicing, TheMenuOpensOneScreenThatListsTheReviewedTimeSheets)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, TipoF, Valor, ValorT, Revisado_FT) VALUES "
              "('ANA', 'C1', :d, 0, 0, 100, 150, 1), ('ANA', 'C1', :d, 0, 0, 100, 150, 0)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});

    runCommand(QStringLiteral("Faturas1"));
    auto* w = screen<billing::TForm_Fatura>();
    ASSERT_TRUE(w);
    QAction* item = program.menu->action(QStringLiteral("Faturas1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    runCommand(QStringLiteral("SpeedButton5"));
    EXPECT_EQ(screen<billing::TForm_Fatura>(), w);
    EXPECT_EQ(window->mdiArea->subWindowList().size(), 1);

    type(w, "Editraz", "C1");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    type(w, "MaskEdit3", "10042026");
    type(w, "MaskEdit4", "10042026");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(w->StatusBar1Panel2->text(), "1");
    expectFramesFit();

    ASSERT_TRUE(click(w, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<billing::TForm_Fatura>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
}

LAVRIX_INSTANTIATE_DB_TEST(TimeSheetInvoicing);

} // namespace
} // namespace lavrix::test
