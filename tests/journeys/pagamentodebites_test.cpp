// The expense payment screen through the program as apps/lavrix assembles
// it: its menu row opens one screen, the unpaid expenses are listed, the
// payment data dialog pays them with one payable, and an invoice's expense payments
// are reversed from the tab "Estorno".
#include "jornada.h"

#include "expenses/screens/tform_debitep.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/grid.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class ExpensePayments : public Journey {};

TEST_P(ExpensePayments, TheMenuListsPaysAndReversesExpenses)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Valor_Adv, ValorT) VALUES "
              "(41, 'C1', 'ANA', :d, 'N', 0, 10, 12), (42, 'C1', 'ANA', :d, 'N', 0, 20, 24), "
              "(43, 'C1', 'ANA', :d, 'S', 1, 30, 36)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status) "
                                "VALUES ('FAT', 'F-9', 'C1', 'P', 30, 2) RETURNING Cpr_Ident")
                        .toInt();
    db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident) VALUES (43, :c)", {{"c", cpr}});

    runCommand(QStringLiteral("DebitePagasAPagar1"));
    auto* w = screen<expenses::TForm_DebiteP>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pagamentos Debites"));
    QAction* item = program.menu->action(QStringLiteral("DebitePagasAPagar1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());

    ASSERT_TRUE(click(w, "BtProcura"));
    EXPECT_EQ(w->lblQuantidade->text(), QStringLiteral("2"));
    expectFramesFit();

    // Nothing selected, then both rows: the payment dialog is asked for by name.
    w->grdDebites->view()->clearSelection();
    ASSERT_TRUE(click(w, "BtGerarCPR"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Nenhum debite foi selecionado."));
    // Both rows: the payment data dialog pays them with one payable.
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('DESP', 'Despesas', 'P')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('F1', 'Fornecedor Um', 'Fornecedor Um SA', 'Ativo', 'F')");
    w->grdDebites->view()->selectAll();
    EXPECT_EQ(w->selecionados().size(), 2);
    modals.on(QStringLiteral("TFrmDados_Debite"), [&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Dados a serem gerados para CP/CR"));
        type(d, "edTipoDoc", "FAT");
        type(d, "edNumero", "700");
        type(d, "edTipoLan", "DESP");
        type(d, "edCentro", "S1");
        type(d, "edCliFor", "F1");
        type(d, "edData", "10032026");
        ASSERT_TRUE(click(d, "btnGerar"));
    });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtGerarCPR"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral(" CPR gerada com sucesso. "));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE DebPago = 'S' AND NumDocPag = '700'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite_Assoc a JOIN Rirod_ContaPR c ON c.Cpr_Ident = a.Cpr_Ident "
                     "WHERE c.Numdoc = '700' AND c.Cliente = 'F1' AND c.Valor = 30")
                  .toInt(),
              2);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();

    w->PageControl1->setCurrentIndex(2);
    type(w, "edtFatura", "F-9");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnProcuraFatura"));
    ASSERT_TRUE(isEnabled(w, "btnEstornar"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnEstornar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Estorno realizado com sucesso."));
    EXPECT_EQ(scalar("SELECT DebPago FROM Rirod_Debite WHERE Numero = 43").toString(), QStringLiteral("N"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", cpr}}).toInt(), 5);

    ASSERT_TRUE(click(w, "BtSair"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<expenses::TForm_DebiteP>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
}

LAVRIX_INSTANTIATE_DB_TEST(ExpensePayments);

} // namespace
} // namespace lavrix::test
