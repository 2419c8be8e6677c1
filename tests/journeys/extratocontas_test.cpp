// The bank statement through the program as apps/lavrix assembles it: the
// menu item "&3 Extrato de Contas" opens the filter screen, "&Preview" shows
// the account's statement with its opening balance and running balance,
// a blank account is refused; and the billing central, before a
// balance-mode reimbursement, opens the same screen filled with its
// account, period and client.
#include "jornada.h"

#include "billing/screens/tfrmcentralfaturamento.h"
#include "core/datamodule/tdatam_ger.h"
#include "ui_common/reports/relatorios.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>

namespace lavrix::test {
namespace {

// Each test seeds the database, registers a handler for the modal TRel_ban and then triggers the
// screen, either from the menu or from the billing central. The first swaps the report display for
// a hook that keeps the prepared lines as text, and checks the balances in that text. The second
// only reads what the central has filled in and rejects the screen. Both the report hook and the
// TransConta setting reach beyond a single screen, so each test puts back the one it changes.
class BankStatement : public Journey {};

TEST_P(BankStatement, TheMenuPreviewsAnAccountsStatementWithItsBalances)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    // CX starts from a stored balance of 1000 dated 31/01/2026; BB has neither a date nor a
    // balance and serves only as the transfer's other side.
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, moeda, DataSdAnt, ValorSdAnt) VALUES ('CX', 'Caixa Geral', 'R$', :s, 1000), "
              "('BB', 'Banco B', 'R$', NULL, 0)",
              {{"s", QDate(2026, 1, 31).startOfDay()}});
    // Writes one settlement on the given day of February 2026, using the same number for the
    // document and for its origin.
    const auto baixa = [&](const char* numdoc, const char* tipolan, const char* cliente, const char* tipo, int valor, int dia,
                           const char* portador) {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, Dt_baixa, "
                  "Portador) VALUES ('FAT', :n, :c, :t, 'FAT', :n, :tl, :v, 'S1', :d, :p)",
                  {{"n", numdoc}, {"c", cliente}, {"t", tipo}, {"tl", tipolan}, {"v", valor}, {"d", QDate(2026, 2, dia).startOfDay()},
                   {"p", portador}});
    };
    // With a start of 10/02, days 3 and 5 go into the opening balance: 1000 + 120 + 80 = 1200.
    // Days 10 and 20 become lines: 1200 - 50 = 1150, then 1150 + 40 = 1190.
    baixa("10", "HON", "C1", "R", 120, 3, "CX");
    baixa("11", "HON", "C1", "R", 80, 5, "CX");
    // A transfer out: type P takes the 50 from the balance, and the client column holds the code
    // of an account, BB, instead of a client's.
    baixa("T1", "TRANSF", "BB", "P", 50, 10, "CX");
    baixa("12", "HON", "C1", "R", 40, 20, "CX");

    QStringList linhas;
    QString titulo;
    // The hook stands in for showing the report and is called during the preview click, so the
    // lines are ready when the handler returns.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulo = t;
        linhas = r.prepare().lines();
    });
    bool viu = false;
    modals.on(QStringLiteral("TRel_ban"), [&](QWidget* m) {
        viu = true;
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Relatório de Contas Bancárias"));
        type(m, "EditBan", "CX");
        type(m, "DataI", "10022026");
        type(m, "DataF", "28022026");
        // Switches on the daily subtotals, which the check on "SubTotal do Dia" below relies on.
        EXPECT_TRUE(click(m, "cbSubtotais"));
        EXPECT_TRUE(click(m, "BitBtn4"));
        type(m, "EditBan", "");
        // Emptied so that the last text can only come from the second preview. That preview must
        // not reach the report hook either, or it would replace the lines kept from the first.
        prompts.clear();
        EXPECT_TRUE(click(m, "BitBtn4"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Preenchimento do banco Obrigatório"));
        EXPECT_TRUE(click(m, "BitBtn2"));
        if (m->isVisible()) static_cast<QDialog*>(m)->reject();
    });
    runCommand(QStringLiteral("SaldodeContasBancarias1"));
    // The hook holds references to this test's locals and must not outlive them.
    ui_common::setExibeRelatorio({});
    ASSERT_TRUE(viu);
    EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO DE CONTAS BANCÁRIAS"));
    const QString texto = linhas.join(QLatin1Char('\n'));
    // Stored 1000 at 31/01, then 120 and 80 before the start.
    EXPECT_TRUE(texto.contains(QStringLiteral("Saldo anterior a 10/02/2026 : 1.200,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Banco B"))) << texto.toStdString();      // the transfer names the receiving account
    EXPECT_TRUE(texto.contains(QStringLiteral("1.150,00"))) << texto.toStdString();     // after the transfer
    EXPECT_TRUE(texto.contains(QStringLiteral("1.190,00"))) << texto.toStdString();     // after the last receipt
    EXPECT_TRUE(texto.contains(QStringLiteral("SubTotal do Dia:    20/02/2026"))) << texto.toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

TEST_P(BankStatement, TheBillingCentralOpensItFilledBeforeABalanceReimbursement)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao) VALUES ('B1', 'Banco Um')");
    // The setting changes after the login, so the data module is refreshed before the central is
    // opened.
    db().exec("UPDATE Rirod_Default_ SET TransConta = 1");
    core::datamGer().RefreshSistema();
    db().exec("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, DiaUtil, Conta, Usuario) VALUES "
              "(:d, 'K1', 'C1', 'D', 0, 0, 'B1', 'NORVIK')",
              {{"d", QDate(2024, 3, 5).startOfDay()}});
    runCommand(QStringLiteral("mnuCentralFaturamento"));
    auto* central = screen<billing::TfrmCentralFaturamento>();
    ASSERT_TRUE(central);
    type(central, "Econta", "B1");
    // Refreshes the grid for the account just typed; the assertion below expects the seeded entry
    // as its single row.
    central->AtualizaGrade();
    QStringList preenchido;
    modals.on(QStringLiteral("TRel_ban"), [&](QWidget* m) {
        // The order of these names is the order of the expected list below: account, start, end,
        // client.
        for (const char* n : {"EditBan", "DataI", "DataF", "Editcli"}) preenchido << m->findChild<QLineEdit*>(QString::fromLatin1(n))->text();
        static_cast<QDialog*>(m)->reject();
    });
    modals.closeAny = true;
    ASSERT_EQ(central->grdCentralFaturamento->rowCount(), 1);
    ASSERT_TRUE(click(central, "btnProxPasso1"));
    // The month before the central's end date.
    const QDate fimCentral = QDate::fromString(central->findChild<QLineEdit*>(QStringLiteral("edtDataF"))->text(), QStringLiteral("dd/MM/yyyy"));
    // The day before the first of the end date's month. An end date of 15/03/2026 gives
    // 28/02/2026, so the expected period is 01/02/2026 to 28/02/2026; one in January gives 31/12
    // of the year before.
    const QDate ate = QDate(fimCentral.year(), fimCentral.month(), 1).addDays(-1);
    // No separate flag is needed here: if the screen never opened, the list is empty and the
    // comparison fails.
    EXPECT_EQ(preenchido, (QStringList{QStringLiteral("B1"), QDate(ate.year(), ate.month(), 1).toString(QStringLiteral("dd/MM/yyyy")),
                                       ate.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("C1")}));
    // Puts the setting back and refreshes again, so that neither the table nor the data module
    // keeps the value set above.
    db().exec("UPDATE Rirod_Default_ SET TransConta = 0");
    core::datamGer().RefreshSistema();
}

LAVRIX_INSTANTIATE_DB_TEST(BankStatement);

} // namespace
} // namespace lavrix::test
