// The tuition-collection tabs through the program as apps/lavrix assembles
// it: with the tuition import in use, the student's folder shows
// "Espelho - Cobrança"; a new agreement of three monthly installments is
// saved with the client's entry types, its installments are generated as
// receivables of the folder, and one slip is issued for the first of them
// through the slip screen (a stand-in that records what it was given).
#include "jornada.h"

#include "folders/screen/tform_pastas.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include "ui_common/shellopen.h"

#include <QPushButton>

#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace lavrix::test {
namespace {

// No state of its own: all the data is inserted by the test, and it goes in before the login.
class TuitionAgreement : public Journey {};

TEST_P(TuitionAgreement, AnAgreementOfThreeInstallmentsIsGeneratedAndOneSlipIssued)
{
    // Set before the login, so the program starts with the tuition import already on and no
    // refresh of the parameters is needed.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UtilizaImportacaoWendal', 'V')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code, TipoCF) VALUES "
              "('UNI', 'Universidade Central', 'Universidade Central SA', 'Ativo', 'UNI', 'C')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Cobrança')");
    // Five entry types, receivable (R) or payable (P). The client's configuration below names each
    // of them for one purpose, so the codes must agree in both places.
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('FATA', 'Fatura aluno', 'R'), "
              "('REPA', 'Repasse', 'P'), ('HONA', 'Honorários', 'R'), ('BOLR', 'Boleto receber', 'R'), "
              "('BOLP', 'Boleto pagar', 'P')");
    db().execBatch("INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ) VALUES ('UJ', 'Firma Jornada Advogados', "
                   "'11222333000181');"
                   "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
                   "b_conta_dv, b_carteira, b_especietitulo, b_aceite, ger_boleto, layoutImpressao, NossoNumeroGer, "
                   "Unidade) VALUES ('BCO', 'Banco da Cobrança', 'R$', '237', '1234', '5', '12345', '6', '09', 'DM', "
                   "'N', 1, '01 - Padrão', 7, 'UJ');");
    // An UPDATE, so it counts on a row already being in Rirod_Default_; on an empty table it would
    // change nothing and raise no error.
    db().exec("UPDATE Rirod_Default_ SET Banco = 'BCO'");
    db().exec("INSERT INTO Rirod_ConfigWendal (cliente, tipo_lan_fat_aluno, tipo_lan_fat_hono, tipo_lan_fat_bol_rec, "
              "tipo_lan_fat_bol_pag, tipo_lan_repasse, banco) VALUES ('UNI', 'FATA', 'HONA', 'BOLR', 'BOLP', 'REPA', 'BCO')");
    const QString pasta = QStringLiteral("UNI-000001");
    // The folder and the import row below belong together through three values: the folder code
    // UNI-000001, the CPF 12345678909 and the contract W1.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc, "
              "PRConta, Contrato, ContratoWendal) VALUES (:p, 'UNI', '000001', 'UNI', '01', 'Mensalidades', 'Ativa', "
              "'Ativo', '12345678909', 'K1', 'W1')",
              {{"p", pasta}});
    // Source of what the tab shows: the student's name, and the debt of 300 that is later split
    // into installments.
    db().exec("INSERT INTO Rirod_imp_Wendal_detail (cpfcnpj, Codigo_Comp, Contrato, Nome, NomeResp1, Endereco1Resp1, "
              "CidadeResp1, ValorDebitoInformado) VALUES ('12345678909', :p, 'W1', 'Ana Aluna', 'Rui Responsável', "
              "'Rua 1', 'Recife', 300)",
              {{"p", pasta}});
    // Makes every requested pause return at once.
    ui::setAguarda([](int) {});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the wait windows

    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* pastas = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(pastas);
    pastas->abreext(pasta);
    ASSERT_EQ(pastas->pastaAtual(), pasta);
    // From here on the recorded texts belong to the agreement; the check on the first text further
    // down depends on this.
    prompts.clear();
    pastas->selecionaAba(QStringLiteral("Espelho - Cobrança"));
    // Ana Aluna appears only in the import row, so this shows that the tab found the student's
    // record and not just the client.
    EXPECT_EQ(find<QLineEdit>(pastas, "edtNomeAluno")->text(), QStringLiteral("Ana Aluna"));
    auto* espelho = find<QTabWidget>(pastas, "pgcEspelho");
    espelho->setCurrentIndex(4);
    ASSERT_TRUE(click(pastas, "btnNovoAcordo"));
    EXPECT_EQ(find<QLineEdit>(pastas, "edtValorDebitoInformado")->text(), QStringLiteral("300,00"));
    // With the unit value at zero, the amount has to be worked out from the debt and the quantity:
    // 300,00 over 3 slips gives 100,00 each. Return in the quantity field sets off the
    // calculation.
    type(pastas, "edtValorUnitarioBoleto", "0");
    type(pastas, "edtQuantBoletos", "3");
    press(pastas, "edtQuantBoletos", Qt::Key_Return);
    EXPECT_EQ(find<QLineEdit>(pastas, "edtParcelas")->text(), QStringLiteral("3"));
    // The number of installments follows from the quantity of slips, so it is not open to editing
    // here.
    EXPECT_FALSE(find<QLineEdit>(pastas, "edtParcelas")->isEnabled());
    EXPECT_EQ(find<QLineEdit>(pastas, "edtValor")->text(), QStringLiteral("100,00"));
    find<QDateEdit>(pastas, "dtDataParcela1")->setDate(QDate(2026, 3, 10));
    // QDateEdit emits editingFinished when the user presses Return or leaves the field, not on
    // setDate, so the signal is emitted by hand for the form to take the date.
    emit find<QDateEdit>(pastas, "dtDataParcela1")->editingFinished();
    ASSERT_TRUE(click(pastas, "btnGravarAcordo"));
    expectNoMessages();
    // The type was not entered on screen; FATA comes from tipo_lan_fat_aluno in the client's
    // configuration.
    EXPECT_EQ(scalar("SELECT TipoLancamento FROM Rirod_Imp_Wendal_Acordos WHERE codigo_comp = :p", {{"p", pasta}})
                  .toString(),
              QStringLiteral("FATA"));

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(pastas, "btnGerarParcelas"));
    // No message came up before the click, as checked above, so the first text is this question.
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("Deseja realmente gerar as parcelas do acordo ?"));
    auto* parcelas = find<QTableWidget>(pastas, "grdParcelas");
    ASSERT_EQ(parcelas->rowCount(), 3);
    // Row 2 is the third installment, two months after the first: 10/03/2026 becomes 10/05/2026.
    EXPECT_EQ(parcelas->item(2, 3)->text(), QStringLiteral("10/05/2026"));
    // The pattern matches notes that begin with (1/3), (2/3) or (3/3). Three rows of 100 make up
    // the debt of 300.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Codigo_Comp = :p AND Tipo = 'R' AND Valor = 100 "
                     "AND Obs LIKE '(%/3)%'",
                     {{"p", pasta}})
                  .toInt(),
              3);

    prompts.clear();
    // The first installment is made the current row before the button is pressed; the check on
    // "(1/3)" below expects the slip to be tied to it.
    parcelas->setCurrentCell(0, 0);
    // The slip screen issues the slip at once (its own number taken) and
    // opens its PDF.
    QStringList abertos;
    // Records the path and reports success, so no viewer is started. It refers to a local list and
    // is therefore removed right after the click.
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No); // a slip, of this document only
    ASSERT_TRUE(click(pastas, "btnGerarBoleto"));
    ui_common::setAbreArquivoHook({});
    EXPECT_EQ(abertos.size(), 1) << prompts.texts().join('|').toStdString();
    // Exactly one, although three installments have this value: the second answer, No, keeps the
    // other two out.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Boleto WHERE valor_boleto = 100").toInt(), 1);
    // A receivable without a slip would read as 0, since a null value converts to 0, so anything
    // above it shows that the first installment was linked.
    EXPECT_GT(scalar("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Codigo_Comp = :p AND Obs LIKE '(1/3)%'",
                     {{"p", pasta}})
                  .toInt(),
              0)
        << prompts.texts().join('|').toStdString();
    // Issuing the slip must also leave a single audit entry under this name.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ImpBoleta3/CPR'").toInt(), 1);
}

} // namespace

// Runs the suite; a TEST_P without an instantiation is not executed.
LAVRIX_INSTANTIATE_DB_TEST(TuitionAgreement);

} // namespace lavrix::test
