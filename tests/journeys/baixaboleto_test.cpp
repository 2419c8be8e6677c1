// A slip paid outside any return file, settled by hand in the program as
// apps/lavrix assembles it: " Baixa Manual Boleto", opened by name for the
// slip as the slip manager opens it, settles both receivables the slip
// carries and leaves the slip "Quitado".
#include "jornada.h"

#include "bankslips/record/boleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_baixa.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>

namespace lavrix::test {
namespace {

// Opens the settlement screen through the screen registry with the slip's key, fills in interest,
// document type and credit date, and reads the outcome from the tables. The slip of 300 carries
// receivables of 100 and 200, and the typed interest is expected in payment rows of its own. The
// default interest type JUR has to be set beforehand, since those rows are looked up by that code.
class ManualSlipSettlementJourney : public Journey {};

TEST_P(ManualSlipSettlementJourney, BothReceivablesOfASlipAreSettledByHand)
{
    db().execBatch(
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo');"
        "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1);"
        "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, ger_boleto) VALUES "
        "('BRA', 'Bradesco Centro', 'R$', '237', '1234', '98765', 1);"
        "INSERT INTO Rirod_Tipodoc (Codigo, Descricao) VALUES ('BOL', 'Boleto');"
        "UPDATE Rirod_Default_ SET LanJuros = 'JUR';");
    // RETURNING hands back the generated key in the same statement; the receivables, the screen
    // and the final checks all use it to mean this slip.
    const int boleto = db().scalar("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, valor_boleto, "
                                   "valor_liquido, juros_manual, nome_sacado) VALUES ('BRA', 0, '21', 300, 300, 0, "
                                   "'Cliente Um SA') RETURNING codigo_boleto")
                           .toInt();
    // The two amounts must add up to the slip's 300. Both start with nothing paid and in status 2,
    // and settling moves them to 4.
    for (const auto& [numdoc, valor] : {std::pair{"801", 100}, std::pair{"802", 200}})
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, Valor_pg, "
                  "Status, Moeda, Dt_Vencim, Dt_Progr, Dt_aceite, Historico, codigo_boleto) VALUES ('FAT', :n, 'C1', 'R', "
                  "'HON', 'S1', :v, :v, 0, 2, 'R$', :d, :d, :d, '', :b)",
                  {{"n", numdoc}, {"v", valor}, {"d", QDate(2027, 3, 10).startOfDay()}, {"b", boleto}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    QWidget* w = ui_common::createScreen(bankslips::TelaBaixaBoleto(), window, bankslips::EntradaBaixaBoleto(boleto));
    // The registry returns a plain QWidget, so the cast also checks that the name led to the
    // expected class.
    auto* tela = qobject_cast<bankslips::TFrm_Gerenciador_Boleto_Baixa*>(w);
    ASSERT_TRUE(tela);
    show(tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral(" Baixa Manual Boleto"));
    type(tela, "edtValorJuros", "30,00");
    tela->cbTipoDocumento->setCurrentIndex(0);
    // Day, month and year typed without separators: 12/03/2027, two days after the due date.
    type(tela, "edtDataCredito", "12032027");
    EXPECT_TRUE(click(tela, "Btn_Baixa"));
    EXPECT_EQ(prompts.texts().value(0), QStringLiteral("Baixa realizada com sucesso !"));

    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto = :b AND Status = 4", {{"b", boleto}}).toInt(),
              2);
    // The sum is checked, not the single rows, so the test does not depend on how the 30 is
    // divided between the two receivables.
    EXPECT_EQ(db().scalar("SELECT SUM(Valor) FROM Rirod_ContPrBx WHERE Tipolan = 'JUR'").toDouble(), 30.0);
    const int situacao = db().scalar("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b", {{"b", boleto}}).toInt();
    // The number is turned into its name, so the check holds on to the meaning and not to a
    // position in the list.
    EXPECT_EQ(bankslips::NomesSituacaoBoleto().value(situacao), QStringLiteral("Quitado"));
    // The net value takes in the interest: 300 + 30 = 330.
    EXPECT_EQ(db().scalar("SELECT valor_liquido FROM Rirod_Boleto WHERE codigo_boleto = :b", {{"b", boleto}}).toDouble(),
              330.0);
}

LAVRIX_INSTANTIATE_DB_TEST(ManualSlipSettlementJourney);

} // namespace
} // namespace lavrix::test
