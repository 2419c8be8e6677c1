// A payment's links through the program as apps/lavrix assembles it: the
// payments screen from its menu row shows the expense its receivable
// billed, the grid's number button opens the real expense screen on it
// (its menu item disabled), a second press says so and opens nothing new,
// and deleting the payment removes its reconciliation link with the audit
// row.
#include "jornada.h"

#include "expenses/screens/tform_debite.h"
#include "payables/screens/painelvinculosbaixa.h"
#include "payables/screens/tform_baixas.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/grid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTest>

namespace lavrix::test {
namespace {

// Adds to the journey a way to press a button that a grid paints inside a cell. Such a button is
// not a widget that can be found by name, so it is reached by its position.
class PaymentLinks : public Journey {
protected:
    // Presses the "..." button of the first row's cell of the field.
    void pressCellButton(ui_common::Grid* grade, const char* campo)
    {
        QAbstractItemView* v = grade->view();
        // A field the grid does not have gives an invalid index, and the check below then stops
        // the helper before it clicks at a meaningless place.
        const QModelIndex i = v->model()->index(0, grade->columnByField(QString::fromLatin1(campo)));
        ASSERT_TRUE(i.isValid());
        // visualRect answers in viewport coordinates, so the cell is scrolled into view first; a
        // click outside the visible area would miss it.
        v->scrollTo(i);
        // The button's place is asked of CellButtons itself, so the test follows any change in its
        // size or side.
        const QPoint p = ui_common::CellButtons::area(v->visualRect(i)).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
    }
};

TEST_P(PaymentLinks, TheBilledExpenseOpensOnceAndADeletionTakesTheReconciliationAlong)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', "
              "'Cliente Um SA', 'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Setor Um', 1)");
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$')");
    // RETURNING hands back the generated key, which the payment and the billing link below both
    // refer to.
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status) "
                                "VALUES ('FAT', '10', 'C1', 'R', 120, 3) RETURNING Cpr_Ident")
                        .toInt();
    // Dated today because the test makes no search of its own: the payments screen must show this
    // row as the current one as soon as it opens.
    const int bx = db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                               "Valor, Centro, Dt_baixa, Dt_Compet, Portador, Ident_Cpr) VALUES ('FAT', '10', 'C1', 'R', "
                               "'FAT', '10', 'HON', 120, 'S1', :d, :d, 'CX', :c) RETURNING B_Ident",
                               {{"d", QDate::currentDate().startOfDay()}, {"c", cpr}})
                       .toInt();
    const int deb = db().scalar("INSERT INTO Rirod_Debite (Cliente, Data, Status, ValorT) VALUES ('C1', :d, 2, 20) "
                                "RETURNING Numero",
                                {{"d", QDate::currentDate().startOfDay()}})
                        .toInt();
    // Closes the chain the screen follows: the payment's Ident_Cpr names the receivable, and this
    // row ties that receivable to the expense.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite) VALUES (:c, :d)", {{"c", cpr}, {"d", deb}});
    db().exec("INSERT INTO Rirod_ConciliacaoVinculo (IDContPrBx) VALUES (:b)", {{"b", bx}});

    runCommand(QStringLiteral("CPRBaixadas1"));
    auto* w = screen<payables::TForm_Baixas>();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->baixaAtual(), bx);
    // Tabs are addressed by position, so the index is looked up from the page and does not depend
    // on the order of the tabs.
    const int aba = w->PageControl1->indexOf(w->vinculos->tabFatDebite);
    ASSERT_TRUE(w->PageControl1->isTabVisible(aba));
    EXPECT_FALSE(w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->vinculos->tabPagDebite)));
    EXPECT_EQ(w->PageControl1->tabText(aba), QStringLiteral("Faturamento de Debites"));
    w->PageControl1->setCurrentIndex(aba);
    // Run with the billing tab in front, so the layout check covers that page.
    expectFramesFit();

    // The first press must open the expense screen. If it does not, the prompts collected so far
    // are printed with the failure, since they may say why.
    pressCellButton(w->vinculos->grdFatDebite, "Numero");
    auto* debites = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(debites) << prompts.texts().join('|').toStdString();
    QAction* item = program.menu->action(QStringLiteral("N1Debites"));
    // Must stop the test on null, because the next line uses the pointer.
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    pressCellButton(w->vinculos->grdFatDebite, "Numero");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Por favor, encerre a operação com a tela de Debites e tente novamente."));
    // The same pointer as before shows that the second press left the first screen in place and
    // made no other.
    EXPECT_EQ(screen<expenses::TForm_Debite>(), debites);

    // A payment of a record: the master question, then the deletion's.
    prompts.answer(ui::Answer::Yes);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btapaga"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", bx}}).toInt(), 0);
    // Counted without a filter: the test inserted one link, so any row left is the one the
    // deletion should have taken.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ConciliacaoVinculo").toInt(), 0);
    // The audit row is found by its file and operation, and its par1 must name the deleted
    // payment's key.
    EXPECT_EQ(scalar("SELECT par1 FROM Rirod_AUDIT WHERE Arquivo = 'TBaixaCpr' AND Operacao = :o",
                     {{"o", QString::fromUtf8("ExcConciliaçao")}})
                  .toString(),
              QStringLiteral("ID Baixa: ") + QString::number(bx));
}

LAVRIX_INSTANTIATE_DB_TEST(PaymentLinks);

} // namespace
} // namespace lavrix::test
