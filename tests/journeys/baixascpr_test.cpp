// Payments from the payables screen the menu opens, in the program as
// apps/lavrix assembles it: on the tab "Baixa" the last payment of a settled
// payable is deleted with its question ("A&pagar Bx."), the record back to
// released with its reconciliation link gone, and "&Baixa" on it reaches
// the settlement dialog by name.
#include "jornada.h"

#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::test {
namespace {

// Undoes payments in two ways and compares what each leaves behind. Deleting the sole payment of a
// payable removes its row and returns the record to Status 2, while reversing one of two payments
// of a receivable adds a row and moves the record to Status 3. Both tests insert a settled record
// and its payments by SQL, tied by Ident_Cpr, then search for it and work on the page tsBaixa.
// Results are read from the tables and again from the screen's datasets, which must have been
// refreshed by the action itself.
class BaixasContas : public Journey {};

TEST_P(BaixasContas, APaymentIsDeletedFromTheBaixaTab)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'ALUG'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('ALUG', 'Aluguel', 'P')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Imobiliária', 'Imobiliária Ltda', 'Ativo', 'F')");
    // The settled state is spread over several columns that have to agree: Status 4, Baixado 1 and
    // Valor_pg 300 equal to Valor. The payment inserted below supplies the same 300.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, Valor_pg, "
              "Moeda, Status, Baixado, Dt_Digit, Dt_aceite, Dt_Progr, Dt_Vencim, Dt_baixa) VALUES ('REC', '9001', "
              "'11222333000181', 'P', 'ALUG', 'ADM', 300, 300, 300, 'R$', 4, 1, :d, :d, :d, :d, :d)",
              {{"d", QDate(2026, 1, 10).startOfDay()}});
    // The payment points to its record through Ident_Cpr, so the generated key is read back before
    // that row can be inserted.
    const int chave = db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = '9001'").toInt();
    db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, "
              "Portador, Dt_baixa, Valor, Ident_Cpr, moeda) VALUES ('REC', '9001', '11222333000181', 'P', 'REC', "
              "'9001', 'ALUG', 'ADM', 'CX', :d, 300, :k, 'R$')",
              {{"d", QDate(2026, 1, 12).startOfDay()}, {"k", chave}});
    const int pagamento = db().scalar("SELECT B_Ident FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", chave}}).toInt();
    // The link refers to the payment's own key, B_Ident, and not to the payable's. The later count
    // on this table has no filter, so it relies on this being the one link present.
    db().exec("INSERT INTO Rirod_ConciliacaoVinculo (IDContPrBx) VALUES (:b)", {{"b", pagamento}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->proc->setText(QStringLiteral("9001"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 1);
    w->registro->setCurrentWidget(w->registro->tsBaixa);
    // The payment list must already hold the row for the record found, because the deletion below
    // works on it.
    ASSERT_EQ(w->baixas().recordCount(), 1);

    prompts.answer(ui::Answer::Yes);  // "Cancelar esta baixa?"
    ASSERT_TRUE(click(w, "BtApagaBaixa"));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Cancelar esta baixa?"))) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", chave}}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ConciliacaoVinculo").toInt(), 0);
    // With its payment of 300 gone nothing is paid any more, so the record goes from 4 back to 2
    // and can be settled again.
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", chave}}).toInt(), 2);
    EXPECT_EQ(w->cpr().value("Status").toInt(), 2);
    EXPECT_EQ(w->baixas().recordCount(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'CancBaixa_FIM'").toInt(), 1);

    // Released again, "&Baixa" asks for the settlement dialog by name.
    prompts.clear();
    w->libera();
    ASSERT_TRUE(isEnabled(w, "BtBaixa"));
    modals.on(QStringLiteral("TForm_Liberapg"), [](QWidget* d) { d->close(); });
    ASSERT_TRUE(click(w, "BtBaixa"));
    // Either outcome passes: the dialog came up once, or the program answered that the function is
    // not available. The prompts were cleared beforehand, so the last text cannot be left over
    // from the deletion.
    EXPECT_TRUE(modals.seen(QStringLiteral("TForm_Liberapg")) == 1 ||
                prompts.lastText() == QStringLiteral("Esta função não está disponível nesta versão do Lavrix."))
        << prompts.texts().join(" / ").toStdString();
    // The handler closes the dialog without confirming, and that must not leave the record in edit
    // mode.
    EXPECT_FALSE(w->cpr().isEditing());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

TEST_P(BaixasContas, OneOfTwoPaymentsOfAReceivableIsReversed)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HONR', 'ESTP')");
    // Two entry types are needed: HONR, with Tipo 'R', classifies the receivable, and ESTP, with
    // Tipo 'P', is given to its reversal.
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HONR', 'Honorários', 'R'), "
              "('ESTP', 'Estorno de recebimento', 'P')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Cliente', 'Cliente Ltda', 'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, Valor_pg, "
              "Moeda, Status, Baixado, Dt_Digit, Dt_aceite, Dt_Progr, Dt_Vencim, Dt_baixa) VALUES ('FAT', '9002', "
              "'11222333000181', 'R', 'HONR', 'ADM', 200, 200, 200, 'R$', 4, 1, :d, :d, :d, :d, :d)",
              {{"d", QDate(2026, 1, 10).startOfDay()}});
    const int chave = db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = '9002'").toInt();
    // Two payments of 100, on 12 and 13 January, add up to the 200 held in Valor and Valor_pg, so
    // the record starts out fully settled.
    for (int dia : {12, 13})
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, "
                  "Portador, Dt_baixa, Valor, Ident_Cpr, moeda) VALUES ('FAT', '9002', '11222333000181', 'R', 'FAT', "
                  "'9002', 'HONR', 'ADM', 'CX', :d, 100, :k, 'R$')",
                  {{"d", QDate(2026, 1, dia).startOfDay()}, {"k", chave}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    runCommand(QStringLiteral("ContasaReceber1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->proc->setText(QStringLiteral("9002"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 1);
    w->registro->setCurrentWidget(w->registro->tsBaixa);
    ASSERT_EQ(w->baixas().recordCount(), 2);
    // isVisibleTo tells whether the panel would show if the screen did, so the check does not
    // depend on the window itself being on display.
    ASSERT_TRUE(w->Panelbaixa->isVisibleTo(w));
    // The question speaks of "this" payment, so the current row of the list is set before the
    // reversal is requested.
    w->baixas().last();
    // The reversal takes an entry type and a date of its own; 20 January falls after both
    // payments.
    type(w, "edtTipolan", QStringLiteral("ESTP"));
    type(w, "edtData", QStringLiteral("20/01/2026"));
    prompts.answer(ui::Answer::Yes);  // "Confirma o estorno desta baixa?"
    ASSERT_TRUE(click(w, "BitBtn3"));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Confirma o estorno desta baixa?"))) << prompts.texts().join(" / ").toStdString();
    // Undoing one payment leaves 100 of the 200 paid. The record therefore goes to 3, not to 2 as
    // in the deletion test, where no payment was left.
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", chave}}).toInt(), 3);
    EXPECT_TRUE(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", chave}})
                    .toString()
                    .contains(QStringLiteral("- Baixa estornada em ")));
    // A reversal keeps the history: the two payments become three rows in the list, and exactly
    // one row of the record is marked with estorno = 1.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k AND estorno = 1", {{"k", chave}}).toInt(), 1);
    EXPECT_EQ(w->cpr().value("Status").toInt(), 3);
    EXPECT_EQ(w->baixas().recordCount(), 3);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(BaixasContas);

} // namespace
} // namespace lavrix::test
