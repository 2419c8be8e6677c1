// The expense payment screen through the program as apps/lavrix assembles
// it: its menu row opens one screen, the unpaid expenses are listed, the
// payment data dialog pays them with one payable, and an invoice's expense payments
// are reversed from the tab "Estorno". Then the dialog's other paths: a
// transfer to the client's account, its glosa reversal and the split by
// the expenses' own sectors.
#include "jornada.h"

#include "expenses/screens/tform_debitep.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class ExpensePayments : public Journey {
protected:
    // The fields of a payable to the supplier F1.
    void preencheDespesa(QWidget* d, const char* numero)
    {
        type(d, "edTipoDoc", "FAT");
        type(d, "edNumero", numero);
        type(d, "edTipoLan", "DESP");
        type(d, "edCliFor", "F1");
        type(d, "edData", "10032026");
    }
};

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
        preencheDespesa(d, "700");
        type(d, "edCentro", "S1");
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

TEST_P(ExpensePayments, TransferGlosaAndSplitThroughTheDialog)
{
    // Transfers number their documents from the invoice counter of the settings row.
    db().exec("UPDATE Rirod_Default_ SET Notaf = 100");
    // A dialog left open by a refusal would hold the test: close it and say why.
    auto fechaSeAberto = [&](QWidget* d) {
        if (!d->isVisible()) return;
        ADD_FAILURE() << "the dialog stayed open: " << prompts.lastText().toStdString();
        d->close();
    };
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ANA', 'Ana Souza', 'Ativo')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, ContaBancaria) VALUES "
              "('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C', 'CC1'), "
              "('F1', 'Fornecedor Um', 'Fornecedor Um SA', 'Ativo', 'F', NULL)");
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, codCliente, moeda) VALUES "
              "('B1', 'Banco da firma', NULL, 'R$'), ('CC1', 'Conta do cliente', 'C1', 'R$')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('DESP', 'Despesas', 'P')");
    db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Valor_Adv, ValorT, Setor) "
              "VALUES (51, 'C1', 'ANA', :d, 'N', 0, 10, 12, 'S1'), (52, 'C1', 'ANA', :d, 'N', 0, 20, 24, 'S2'), "
              "(53, 'C1', 'ANA', :d, 'N', 0, 30, 36, 'S1')",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    runCommand(QStringLiteral("DebitePagasAPagar1"));
    auto* w = screen<expenses::TForm_DebiteP>();
    ASSERT_TRUE(w);
    // The fields of a transfer or of its reversal.
    const auto preencheContas = [&](QWidget* d, const char* numero, const char* origem, const char* destino,
                                    const char* data) {
        type(d, "edTipoDoc", "FAT");
        type(d, "edNumero", numero);
        type(d, "edCentro", "S1");
        type(d, "edPortador", origem);
        type(d, "edDestino", destino);
        type(d, "edData", data);
    };

    // Transfer: the lawyer's and client's expense 53 paid from the firm's bank into the client's account.
    auto* advogado = find<QComboBox>(w, "cbAdvogado");
    ASSERT_TRUE(advogado);
    advogado->setCurrentIndex(advogado->findData(QStringLiteral("ANA")));
    type(w, "edtCliente", "C1");
    type(w, "edtNumero", "53");
    ASSERT_TRUE(click(w, "chkTransferencia"));
    ASSERT_TRUE(click(w, "BtProcura"));
    w->grdDebites->view()->clearSelection();
    w->grdDebites->view()->selectAll();
    ASSERT_EQ(w->selecionados().size(), 1);
    modals.on(QStringLiteral("TFrmDados_Debite"), [&](QWidget* d) {
        EXPECT_EQ(find<QLineEdit>(d, "edTipoLan")->text(), QStringLiteral("TRANSF"));
        preencheContas(d, "900", "B1", "CC1", "10032026");
        ASSERT_TRUE(click(d, "btnGerar"));
        fechaSeAberto(d);
    });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtGerarCPR"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral(" CPR gerada com sucesso. "));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipolan = 'TRANSF' AND Cliente = 'CC1' "
                     "AND Portador = 'B1' AND Valor = 36 AND Numdoc = '900'")
                  .toInt(),
              1);
    EXPECT_EQ(scalar("SELECT DebPago FROM Rirod_Debite WHERE Numero = 53").toString(), QStringLiteral("S"));

    // Glosa: the paid expense's value goes back to the client's account; the dialog stays open for Sair.
    ASSERT_TRUE(click(w, "chkGlosa"));
    ASSERT_TRUE(click(w, "BtProcura"));
    w->grdDebites->view()->clearSelection();
    w->grdDebites->view()->selectAll();
    ASSERT_EQ(w->selecionados().size(), 1);
    modals.on(QStringLiteral("TFrmDados_Debite"), [&](QWidget* d) {
        EXPECT_FALSE(isEnabled(d, "btnGerar"));
        preencheContas(d, "901", "CC1", "B1", "11032026");
        ASSERT_TRUE(click(d, "btnEstornar"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Fim do estorno."));
        ASSERT_TRUE(click(d, "btnSair"));
        fechaSeAberto(d);
    });
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtEstornarSaldo"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Tipolan = 'TRANSF' AND Cliente = 'CC1' "
                     "AND Portador = 'B1' AND Valor = 36")
                  .toInt(),
              1);
    EXPECT_EQ(scalar("SELECT DebPago FROM Rirod_Debite WHERE Numero = 53").toString(), QStringLiteral("N"));

    // Split: without the transfer, every unpaid expense paid by one payable per own sector, one number.
    ASSERT_TRUE(click(w, "chkTransferencia"));
    type(w, "edtNumero", "");
    ASSERT_TRUE(click(w, "BtProcura"));
    w->grdDebites->view()->clearSelection();
    w->grdDebites->view()->selectAll();
    ASSERT_EQ(w->selecionados().size(), 3);
    modals.on(QStringLiteral("TFrmDados_Debite"), [&](QWidget* d) {
        // The choice is remembered between payments: set it, whatever it was.
        auto* originais = find<QCheckBox>(d, "chkCentrosOriginais");
        ASSERT_TRUE(originais);
        originais->setChecked(true);
        preencheDespesa(d, "902");
        ASSERT_TRUE(click(d, "btnGerar"));
        fechaSeAberto(d);
    });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtGerarCPR"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral(" CPR gerada com sucesso. "));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '902' AND Cliente = 'F1' AND "
                     "((Centro = 'S1' AND Valor = 40) OR (Centro = 'S2' AND Valor = 20))")
                  .toInt(),
              2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE DebPago = 'S' AND NumDocPag = '902'").toInt(), 3);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ExpensePayments);

} // namespace
} // namespace lavrix::test
