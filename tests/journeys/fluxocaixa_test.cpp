// The daily cash flow through the program as apps/lavrix assembles it:
// "Consulta" › "1 Fluxo de Caixa" opens the one window (its item disabled
// while it lives), "&Transferir dados" rebuilds the day table through the
// session's parameter dialog, the ellipsis of "Receber" shows the records
// behind the day, and "&OK" closes the window and gives the item back.
#include "jornada.h"

#include "finance_reports/screens/tform_disp_fluxo.h"
#include "finance_reports/screens/tform_flux_det.h"
#include "finance_reports/screens/trel_flux.h"
#include "platform/dataset/recordset.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>

namespace lavrix::test {
namespace {

class DailyCashFlow : public Journey {};

TEST_P(DailyCashFlow, TheMenuOpensOneWindowThatRebuildsTheDays)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Moeda, Valor, Valor_pg, "
              "Dt_Progr, Desconto) VALUES ('FAT', '10', 'C1', 'R', 'HON', 0, 'S1', 'R$', 1500, 500, :d, 0)",
              {{"d", QDate(2026, 3, 12).startOfDay()}});
    EXPECT_NE(window->modulo(QStringLiteral("TRel_Flux")), nullptr);
    EXPECT_NE(window->modulo(QStringLiteral("TForm_soma")), nullptr);

    runCommand(QStringLiteral("FluxodeCaixa1"));
    auto* w = screen<finance_reports::TForm_Disp_Fluxo>();
    ASSERT_TRUE(w);
    QAction* item = program.menu->action(QStringLiteral("FluxodeCaixa1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(window->mdiArea->subWindowList().size(), 1);
    expectFramesFit();

    modals.on(QStringLiteral("TRel_Flux"), [&](QWidget* d) {
        type(d, "DataI", "01032026");
        type(d, "DataF", "31032026");
        EXPECT_TRUE(click(d, "BtnOk"));
    });
    ASSERT_TRUE(click(w, "BtnTransferir"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Fluxo").toInt(), 1);
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT Receber FROM Rirod_Fluxo")), Currency(1000));
    ASSERT_EQ(w->dias()->recordCount(), 1);

    QString titulo, valorNoDia;
    modals.on(QStringLiteral("TForm_flux_det"), [&](QWidget* d) {
        titulo = d->windowTitle();
        valorNoDia = d->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
        static_cast<QDialog*>(d)->reject();
    });
    w->Abredet(QStringLiteral("R"), QDate(2026, 3, 12));
    EXPECT_EQ(titulo, QStringLiteral("Detalhe de Contas a Pagar e receber em 12/03/2026"));
    EXPECT_EQ(valorNoDia, QStringLiteral("1.000,00"));

    ASSERT_TRUE(click(w, "BtnOK"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<finance_reports::TForm_Disp_Fluxo>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(DailyCashFlow);

} // namespace
} // namespace lavrix::test
