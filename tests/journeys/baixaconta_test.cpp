// Receiving a client's receivable through the program as apps/lavrix
// assembles it: "&3 Contas a Receber" lists the released record, "&Baixa"
// opens "Baixa De Conta" on it, the value typed above the current value
// becomes interest, "&Sim" with the interest confirmed writes the payment
// and its interest row and settles the record, which the listing shows;
// under MultiplasMoedas a dollar record is received in reais at a typed
// rate through the dialog's currency panel; a record that carries a slip
// closes the slip when it is received.
#include "jornada.h"

#include "bankslips/record/boleto.h"

#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_liberapg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

namespace lavrix::test {
namespace {

// Each test seeds its entry types and bank, logs in, and has lista insert one receivable and bring
// it up on the screen. A callback registered for TForm_Liberapg fills in the settlement dialog,
// which BtBaixa opens and which holds up the test until it closes, so the callback must be
// registered before the click. Afterwards the payment rows in Rirod_ContPrBx are compared with the
// settled record in Rirod_ContaPR. The tests differ in what comes with the payment: interest,
// another currency or a slip.
class SettlementJourney : public Journey {
protected:
    // The client's record in its currency, listed on "&3 Contas a Receber".
    payables::TForm_cpr* lista(const char* numdoc, int valor, const char* moeda)
    {
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1)");
        // The record refers to the type HON and the holder CX, which the calling test must already
        // have inserted. It starts in status 2 with nothing paid; a full settlement takes it to 4.
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Portador, Valor, Valor_Or, "
                  "Valor_pg, Status, Moeda, Dt_Vencim, Dt_Progr, Dt_aceite) VALUES ('FAT', :n, 'C1', 'R', 'HON', 'S1', 'CX', "
                  ":v, :v, 0, 2, :m, :d, :d, :d)",
                  {{"n", numdoc}, {"v", valor}, {"m", moeda}, {"d", QDate(2026, 3, 10).startOfDay()}});
        runCommand(QStringLiteral("ContasaReceber1"));
        auto* w = screen<payables::TForm_cpr>();
        // A function that returns a value cannot use ASSERT, so a missing screen is reported as
        // null and each test asserts on the result.
        if (!w) return nullptr;
        w->pesquisa->udata->setChecked(false);
        type(w, "Edit3", "C1");
        click(w->pesquisa, "procb");
        return w;
    }
};

TEST_P(SettlementJourney, ARecordIsReceivedWithItsInterest)
{
    // Removes any rows already present under these codes, so the inserts cannot collide with them
    // and the test works with its own types.
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'JUR')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), "
              "('JUR', 'Juros recebidos', 'R')");
    db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$')");
    // Interest is booked under the type in LanJuros; the payment check below finds the interest
    // row by that JUR.
    db().exec("UPDATE Rirod_Default_ SET Gerajuros = 1, LanJuros = 'JUR', LanJurosDeb = 'JUR'");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    auto* w = lista("701", 200, "R$");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->cpr().recordCount(), 1);

    bool viu = false;
    modals.on(QStringLiteral("TForm_Liberapg"), [this, &viu](QWidget* m) {
        viu = true;
        QApplication::setActiveWindow(m); // the typed exits need the dialog active
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Baixa De Conta"));
        EXPECT_EQ(m->findChild<QLineEdit*>(QStringLiteral("DBValorPg"))->text(), QStringLiteral("200,00"));
        type(m, "DbEdit1", "DEP");
        type(m, "DBEdit2", "9001");
        type(m, "DBValorPg", "230,00");
        // Typing the same number again serves to move the focus out of DBValorPg. Leaving that
        // field works out the interest shown in DBEdit7: 230 - 200 = 30.
        type(m, "DBEdit2", "9001");
        EXPECT_EQ(m->findChild<QLineEdit*>(QStringLiteral("DBEdit7"))->text(), QStringLiteral("30,00"));
        // Answers are used up in the order of the questions, so the one for the interest must come
        // first.
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::No); // the interest, no receipt
        EXPECT_TRUE(click(m, "BitBtn1"));
        // A dialog left open would block the click on BtBaixa for good; rejecting it lets the
        // checks below report the failure.
        if (m->isVisible()) static_cast<QDialog*>(m)->reject(); // a refusal keeps it open
    });
    ASSERT_TRUE(click(w, "BtBaixa"));
    EXPECT_TRUE(viu);
    // One row for the 200 of the record and one for the 30 of interest.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE NumDocOr = '701'").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT Valor FROM Rirod_ContPrBx WHERE NumDocOr = '701' AND Tipolan = 'JUR'").toDouble(), 30.0);
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Numdoc = '701'").toInt(), 4);
    // Read from the screen without another search, so the listing must have refreshed itself after
    // the dialog closed.
    EXPECT_EQ(w->cpr().value("Status").toInt(), 4);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

TEST_P(SettlementJourney, ADollarRecordIsReceivedInReaisAtATypedRate)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'HON'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$')");
    // This parameter is what brings up the pnlCambio panel, which the callback expects to see.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MultiplasMoedas', 'V')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    auto* w = lista("702", 100, "U$");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->cpr().recordCount(), 1);

    bool viu = false;
    modals.on(QStringLiteral("TForm_Liberapg"), [this, &viu](QWidget* m) {
        viu = true;
        QApplication::setActiveWindow(m);
        EXPECT_TRUE(m->findChild<QWidget*>(QStringLiteral("pnlCambio"))->isVisible());
        type(m, "DbEdit1", "DEP");
        type(m, "DBEdit2", "9002");
        // The option for a typed rate is chosen first, then the rate, then the amount, so the rate
        // is known when the amount is left.
        EXPECT_TRUE(click(m, "rbCambioValor"));
        type(m, "vrCambio", "5,00");
        type(m, "DBValorPg", "100,00");
        type(m, "DBEdit2", "9002");
        // One answer is enough here: the amount paid equals the value of the record, so no
        // question about interest comes up.
        prompts.answer(ui::Answer::No); // no receipt
        EXPECT_TRUE(click(m, "BitBtn1"));
        if (m->isVisible()) static_cast<QDialog*>(m)->reject();
    });
    ASSERT_TRUE(click(w, "BtBaixa"));
    EXPECT_TRUE(viu);
    // The payment is kept in reais, 100 x 5.00 = 500, together with its rate, while Valor_pg on
    // the record stays in dollars at 100. Comparing the two columns directly would mix currencies.
    EXPECT_EQ(db().scalar("SELECT Valor FROM Rirod_ContPrBx WHERE NumDocOr = '702'").toDouble(), 500.0);
    EXPECT_EQ(db().scalar("SELECT moeda FROM Rirod_ContPrBx WHERE NumDocOr = '702'").toString(), QStringLiteral("R$"));
    EXPECT_EQ(db().scalar("SELECT valorCambioBX FROM Rirod_ContPrBx WHERE NumDocOr = '702'").toDouble(), 5.0);
    EXPECT_EQ(db().scalar("SELECT Valor_pg FROM Rirod_ContaPR WHERE Numdoc = '702'").toDouble(), 100.0);
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Numdoc = '702'").toInt(), 4);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

TEST_P(SettlementJourney, ReceivingTheLastRecordOfASlipClosesTheSlip)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'HON'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, ger_boleto) VALUES "
              "('CX', 'Caixa', 'R$', '237', 1)");
    // The slip is for 200, the same as the single record tied to it below, so receiving that
    // record leaves nothing open on the slip.
    const int boleto = db().scalar("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, valor_boleto, "
                                   "valor_liquido, juros_manual) VALUES ('CX', 0, '11', 200, 200, 0) "
                                   "RETURNING codigo_boleto")
                           .toInt();
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    auto* w = lista("703", 200, "R$");
    ASSERT_TRUE(w);
    // The link can only be written now, because lista inserts the record. The listing was loaded
    // before it, so the settlement cannot rely on the listed row for the slip.
    db().exec("UPDATE Rirod_ContaPR SET codigo_boleto = :b WHERE Numdoc = '703'", {{"b", boleto}});

    // No flag is needed in this test: if the dialog never opened, the record would stay in status
    // 2 and the check for 4 would fail.
    modals.on(QStringLiteral("TForm_Liberapg"), [this](QWidget* m) {
        QApplication::setActiveWindow(m);
        type(m, "DbEdit1", "DEP");
        type(m, "DBEdit2", "9003");
        type(m, "DBValorPg", "200,00");
        // Leaves DBValorPg once more, so the amount is taken in before the dialog is confirmed.
        type(m, "DBEdit2", "9003");
        prompts.answer(ui::Answer::No); // no receipt
        EXPECT_TRUE(click(m, "BitBtn1"));
        if (m->isVisible()) static_cast<QDialog*>(m)->reject();
    });
    ASSERT_TRUE(click(w, "BtBaixa"));
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Numdoc = '703'").toInt(), 4);
    // Looks through all recorded prompts, since the message about the slip need not be the last
    // one shown.
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Boleto quitado com sucesso !")));
    const int situacao = db().scalar("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b", {{"b", boleto}}).toInt();
    EXPECT_EQ(bankslips::NomesSituacaoBoleto().value(situacao), QStringLiteral("Quitado"));
    EXPECT_EQ(db().scalar("SELECT tipo_baixa FROM Rirod_Boleto WHERE codigo_boleto = :b", {{"b", boleto}}).toInt(), 2);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// The tests above are parameterised; this line supplies the database engines, without which they
// would have nothing to run on.
LAVRIX_INSTANTIATE_DB_TEST(SettlementJourney);

} // namespace
} // namespace lavrix::test
