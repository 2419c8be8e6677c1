// The tuition-collection tabs: the agreement's amounts and installment
// dates as tables, the agreement's save checks, the installments written
// in one transaction, and the slips of the installments (the slip screen
// and the slip service stand in), on both engines.
#include "case_intake/data/espelhocobrancadados.h"
#include "case_intake/rules/acordocobranca.h"
#include "case_intake/rules/calculoacordo.h"
#include "case_intake/screens/abaespelhocobranca.h"
#include "case_intake/screens/emissaoboletoacordo.h"
#include "case_intake/screens/painelacordos.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "folders/contextofalso.h"
#include "folders/pastatest.h"
#include "invoices/telaboletosduble.h"
#include "platform/db/dberror.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using namespace lavrix;
using namespace lavrix::case_intake;

namespace {

// Reads Brazilian notation, with a decimal comma. The parse result is dereferenced unchecked, so
// only well-formed literals may be passed.
Currency br(const char* t) { return *Currency::parseBr(QString::fromUtf8(t)); }

// One row of the totals table: the amounts as a user would type them, followed by the four results
// expected from them.
struct CasoAcordo {
    const char* debito; const char* juros; const char* multaPerc; const char* desconto; const char* honorPerc;
    const char* custas; const char* txBoleto; int quantBoletos; const char* entrada; int parcelas;
    const char* total1; const char* valorAcordo; const char* valorTotal; const char* parcela;
};

// First row traced: 1000 + 50 interest + 20 fine - 70 discount = 1000; 10% fees make 1100; 30
// costs and three slips at 2,50 add 37,50; the down payment of 137,50 brings it back to 1000, or
// 333,3333 for each of three installments.
TEST(CalculoAcordoTest, TheAgreementsTotalsFollowItsAmounts)
{
    const CasoAcordo casos[] = {
        {"1000", "50", "2", "70", "10", "30", "2,50", 3, "137,50", 3, "1000", "1100", "1000", "333,3333"},
        {"500", "0", "0", "0", "0", "0", "0", 0, "0", 1, "500", "500", "500", "500"},
        {"1234,56", "10,10", "0", "0", "20", "0", "3", 1, "0", 4, "1244,66", "1493,592", "1496,59", "374,1475"},
    };
    for (const CasoAcordo& c : casos) {
        AcordoWendal a;
        a.ValorDebitoInformado = br(c.debito);
        a.Juros = br(c.juros);
        a.PercentualMulta = br(c.multaPerc);
        // The fine is 2% of the debit alone, 20 in the first row; taken on debit plus interest it
        // would be 21.
        CalculaMultaAcordo(a);
        a.Desconto = br(c.desconto);
        a.PercentualHonorarios = br(c.honorPerc);
        // Fees are a percentage of the first total, after interest, fine and discount. The
        // discount must therefore be set before this call: without it the first row would give 107
        // instead of 100.
        CalculaHonorariosAcordo(a);
        a.CustasProcessuais = br(c.custas);
        a.ValorUnitarioBoleto = br(c.txBoleto);
        a.QuantBoletos = c.quantBoletos;
        CalculaValorBoletosAcordo(a);
        a.ValorEntrada = br(c.entrada);
        a.Parcelas = c.parcelas;
        // Runs last because it reads the fine, fees and slip cost worked out above. In the third
        // row the total 1496,592 is rounded to 1496,59 before it is divided by 4, which gives
        // 374,1475 and not 374,148.
        AtualizaTotaisAcordo(a);
        EXPECT_EQ(PrimeiroTotalAcordo(a), br(c.total1)) << c.debito;
        EXPECT_EQ(a.ValorAcordo, br(c.valorAcordo)) << c.debito;
        EXPECT_EQ(a.ValorTotal, br(c.valorTotal)) << c.debito;
        EXPECT_EQ(a.Valor, br(c.parcela)) << c.debito;
    }
}

// Each part gets the down payment's proportion of the whole: 137,50 / 1130 is about 0,12168, so 50
// of interest yields 6,08. The discount counts as a negative share.
TEST(CalculoAcordoTest, TheDownPaymentSharesSumToIt)
{
    AcordoWendal a;
    a.ValorDebitoInformado = br("1000");
    a.Juros = br("50");
    a.ValorMulta = br("20");
    a.Desconto = br("70");
    a.Honorarios = br("100");
    a.CustasProcessuais = br("30");
    a.ValorEntrada = br("137,50");
    CalculaCotasEntrada(a);
    EXPECT_EQ(*a.JurosPercEntrada, br("6,08"));
    EXPECT_EQ(*a.HonorPercEntrada, br("12,17"));
    EXPECT_EQ(*a.DescPercEntrada, br("-8,52"));
    // Rounded one by one to cents, the six shares would add up to 137,49. The difference has to be
    // absorbed by a share not compared singly above, so that the sum equals the down payment
    // exactly.
    EXPECT_EQ(*a.DebitoPercEntrada + *a.JurosPercEntrada + *a.HonorPercEntrada + *a.CustasPercEntrada +
                  *a.MultaPercEntrada + *a.DescPercEntrada,
              br("137,50"));
}

// The return value tells whether the installment count was overwritten. A quantity of zero means
// no wish was expressed, so the 5 typed before must survive.
TEST(CalculoAcordoTest, QuantityOfSlipsFixesTheInstallmentsOnlyAboveZero)
{
    AcordoWendal a;
    a.Parcelas = 1;
    a.QuantBoletos = 3;
    EXPECT_TRUE(AplicaQuantidadeBoletos(a));
    EXPECT_EQ(a.Parcelas, 3);
    a.Parcelas = 5;
    a.QuantBoletos = 0;
    EXPECT_FALSE(AplicaQuantidadeBoletos(a));
    EXPECT_EQ(a.Parcelas, 5);
}

// Each date is counted from the first due date, not from the previous installment: 31 January
// gives 29 February and then 31 March again. Chaining the dates would leave every later one on the
// 29th.
TEST(CalculoAcordoTest, InstallmentDatesKeepTheDayCorrectedToTheMonth)
{
    struct Caso {
        // n is the number of steps after the first installment and quant the length of one step,
        // so 3 months with n = 4 moves the date by twelve months.
        QDate primeira; Periodicidade p; int quant; int n; QDate esperada;
    } casos[] = {
        {QDate(2024, 1, 31), Periodicidade::Meses, 1, 1, QDate(2024, 2, 29)},
        {QDate(2023, 1, 31), Periodicidade::Meses, 1, 1, QDate(2023, 2, 28)},
        {QDate(2024, 1, 31), Periodicidade::Meses, 1, 2, QDate(2024, 3, 31)},
        {QDate(2024, 1, 31), Periodicidade::Meses, 1, 3, QDate(2024, 4, 30)},
        {QDate(2024, 11, 15), Periodicidade::Meses, 1, 2, QDate(2025, 1, 15)},
        {QDate(2024, 10, 31), Periodicidade::Meses, 3, 4, QDate(2025, 10, 31)},
        {QDate(2024, 2, 29), Periodicidade::Anos, 1, 1, QDate(2025, 2, 28)},
        {QDate(2024, 2, 29), Periodicidade::Anos, 1, 4, QDate(2028, 2, 29)},
        {QDate(2024, 1, 1), Periodicidade::Dias, 10, 3, QDate(2024, 1, 31)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VencimentoParcela(c.primeira, c.p, c.quant, c.n), c.esperada) << c.primeira.toString().toStdString();
}

// Values are cut to cents and the last installment takes the rest: 100 in three gives 33,33 twice
// and 33,34. Without that, the installments would add up to 99,99.
TEST(CalculoAcordoTest, InstallmentValuesSumToTheTotal)
{
    EXPECT_EQ(ValoresParcelas(br("100"), 3), (QList<Currency>{br("33,33"), br("33,33"), br("33,34")}));
    EXPECT_EQ(ValoresParcelas(br("1200"), 12), QList<Currency>(12, br("100")));
}

// The folder used throughout the database tests below. SetUp creates it, and the expected
// installments must carry this code.
const char* const kPasta = "00042-000001";

// Prepares entry types, a bank and an open folder, and offers helpers that store an agreement and
// build the request for its installments.
class AcordoCobrancaTest : public test::PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ui::setCloseDelay(0);
        // Replaces the wait with a function that returns at once, so the tests do not spend real
        // time in it.
        ui::setAguarda([](int) {});
        // Tipo R marks a receivable entry type and P a payable one. The checks on agreements
        // depend on this letter, so the codes used in acordo() must keep matching it.
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('FAT', 'Fatura', 'R'), "
                  "('REP', 'Repasse', 'P'), ('HON', 'Honorários', 'R'), ('BOLR', 'Boleto', 'R'), ('BOLP', 'Boleto', 'P')");
        existente(kPasta);
        // These values reappear in the results: the account and contract W1 in each installment,
        // K1 in the line recorded for a slip.
        db().exec("UPDATE Rirod_Pastas SET PRConta = '12345678909', Contrato = 'K1', ContratoWendal = 'W1' "
                  "WHERE Codigo_Comp = :p",
                  {{"p", kPasta}});
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, b_numerobanco, b_conta, b_conta_dv) "
                  "VALUES ('BCO', 'Banco da Cobrança', '001', '1234', '5')");
        db().exec("UPDATE Rirod_Default_ SET Banco = 'BCO'");
        // Opened only after the row has been completed, so the folder's screen starts with the
        // account and contracts in place.
        pastas->abrePasta(kPasta);
    }
    // Stores a valid agreement without a down payment. Callers find its installments through
    // codAcordo, so they must use the returned object; those that change it afterwards pass the
    // changed copy on or save it again.
    AcordoWendal acordo(int parcelas, const char* total)
    {
        AcordoWendal a;
        IniciaAcordo(a);
        a.codigo_comp = kPasta;
        a.Parcelas = parcelas;
        a.ValorTotal = br(total);
        a.Valor = br(total) / std::int64_t(parcelas);
        // The 31st is chosen on purpose: the second installment must then fall on the last day of
        // February and the third on 31 March.
        a.DataParcela1 = QDate(2025, 1, 31);
        a.DataCompetencia = QDate(2025, 1, 31);
        a.Setor = "01";
        a.fornecedor = "BCO";
        a.TipoLancamento = "FAT";
        a.TipoLancamentoCom = "REP";
        a.TipoLancamentoHonorarios = "HON";
        a.TipoLancamentoBoletos = "BOLR";
        a.TipoLancamentoBoletosPagar = "BOLP";
        GravaAcordo(db(), a);
        return a;
    }
    // Reads the folder afresh on each call and dereferences the result, so the folder must already
    // exist. ADM is the user later looked for in the history text.
    PedidoParcelas pedido()
    {
        PedidoParcelas p;
        p.pasta = *LePastaCobranca(db(), kPasta);
        p.contratoAluno = "W1";
        p.usuario = "ADM";
        return p;
    }
    // Returns only the order mark of each installment, in the order of Cpr_ident. The text is cut
    // after its first closing bracket; a note without one would give an empty string.
    QStringList obs(qint64 cod)
    {
        QStringList r;
        db::Query q = db().select("SELECT Obs FROM Rirod_ContaPR WHERE CodAcordo = :c ORDER BY Cpr_ident", {{"c", cod}});
        while (q.next()) r << q.text("Obs").left(q.text("Obs").indexOf(')') + 1);
        return r;
    }
};

TEST_P(AcordoCobrancaTest, TwelveInstallmentsCarryTheirOrderAndTheFolder)
{
    const AcordoWendal a = acordo(12, "1200");
    const ResultadoParcelas r = GeraParcelasAcordo(db(), a, pedido());
    ASSERT_TRUE(r.gerado) << r.recusa.toStdString();
    // The whole list is compared, so a missing, doubled or misplaced installment shows up,
    // including 10 to 12, which a sort by text would put before 2.
    QStringList esperado;
    for (int i = 1; i <= 12; ++i) esperado << QString("(%1/12)").arg(i);
    EXPECT_EQ(obs(a.codAcordo), esperado);
    // All conditions sit in one count, so the expected 12 is reached only if each installment has
    // every one of these values.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE CodAcordo = :c AND Valor = 100 AND Tipo = 'R' "
                    "AND Tipodoc = 'COM' AND Tipolan = 'FAT' AND Codigo_Comp = :p AND PRConta = '12345678909' "
                    "AND NumDocOr = 'W1' AND Cliente = 'CLI' AND Centro = '01'",
                    {{"c", a.codAcordo}, {"p", kPasta}}),
              12);
    // The list starts at the first installment, so index 1 is the second one. Both dates derive
    // from 31 January 2025.
    const auto parcelas = LeParcelasAcordo(db(), a.codAcordo);
    EXPECT_EQ(parcelas[1].vencimento, QDate(2025, 2, 28));
    EXPECT_EQ(parcelas[2].vencimento, QDate(2025, 3, 31));
}

// Forces an error in the middle of the series: six installments are already inserted when the
// seventh fails, and they must be rolled back with it.
TEST_P(AcordoCobrancaTest, AFailureOnTheSeventhInstallmentWritesNone)
{
    const AcordoWendal a = acordo(12, "1200");
    // SQLite can raise the error inside the trigger itself, while PostgreSQL needs a trigger
    // function. Both recognise the installment by the order mark at the start of Obs.
    if (engine() == db::Engine::SQLite) {
        db().exec("CREATE TRIGGER falha_setima BEFORE INSERT ON Rirod_ContaPR WHEN NEW.Obs LIKE '(7/12)%' "
                  "BEGIN SELECT RAISE(ABORT, 'falha'); END");
    } else {
        db().execBatch("CREATE FUNCTION falha_setima() RETURNS trigger AS $$ BEGIN IF NEW.Obs LIKE '(7/12)%' THEN "
                       "RAISE EXCEPTION 'falha'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER falha_setima BEFORE INSERT ON Rirod_ContaPR FOR EACH ROW EXECUTE FUNCTION falha_setima()");
    }
    // A database error leaves the function as an exception, unlike a refused request, which comes
    // back in the result.
    EXPECT_THROW(GeraParcelasAcordo(db(), a, pedido()), db::DbError);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE CodAcordo = :c", {{"c", a.codAcordo}}), 0);
}

// The down payment of 110 is a tenth of 1000 + 100, so it splits into 100 of debit and 10 of fees.
// With the 2,50 slip that makes 112,50 receivable; passing on the debit and the slip makes 102,50
// payable.
TEST_P(AcordoCobrancaTest, TheDownPaymentIsWrittenInItsPartsUnderOneNumber)
{
    AcordoWendal a = acordo(2, "1000");
    a.ValorDebitoInformado = br("1000");
    a.Honorarios = br("100");
    a.ValorEntrada = br("110");
    a.ValorBoletoEntrada = br("2,50");
    a.VencimentoEntrada = QDate(2025, 1, 10);
    // The agreement was stored by the helper without a down payment, so the changed amounts are
    // saved before the installments are generated.
    GravaAcordo(db(), a);
    ASSERT_TRUE(GeraParcelasAcordo(db(), a, pedido()).gerado);
    // Number 0 stands for the down payment; the regular installments count from 1.
    const QString numero = NumeroDocumentoParcela(a.codAcordo, 0);
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT SUM(Valor) FROM Rirod_ContaPR WHERE Numdoc = :n AND Tipo = 'R'",
                                           {{"n", numero}})),
              br("112,50"));
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT SUM(Valor) FROM Rirod_ContaPR WHERE Numdoc = :n AND Tipo = 'P'",
                                           {{"n", numero}})),
              br("102,50"));
    // Five entries share the number, three receivable and two payable, and each names the user who
    // generated them.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = :n AND Historico LIKE '%ADM%'", {{"n", numero}}),
              5);
}

TEST_P(AcordoCobrancaTest, TheGenerationRefusesEqualEntryTypes)
{
    AcordoWendal a = acordo(1, "100");
    // The slip type now equals the invoice type FAT. The request is refused with a text and
    // nothing is written, not even the installment itself.
    a.TipoLancamentoBoletos = "FAT";
    const ResultadoParcelas r = GeraParcelasAcordo(db(), a, pedido());
    EXPECT_FALSE(r.gerado);
    EXPECT_FALSE(r.recusa.isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
}

// Each step adds a failure that is checked earlier and keeps the previous ones, so the message
// shows which check comes first: sector, student account, folder in edit, entry types.
TEST_P(AcordoCobrancaTest, SaveChecksStopInTheirOrder)
{
    AcordoWendal a = acordo(1, "100");
    EXPECT_FALSE(VerificaGravacaoAcordo(db(), a, "12345678909", false).has_value());
    // REP is a payable type, which the student's invoice may not use. It stays wrong to the end of
    // the test, yet its message shows only when the earlier checks pass.
    a.TipoLancamento = "REP";
    auto r = VerificaGravacaoAcordo(db(), a, "12345678909", true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, "Favor gravar os dados da pasta primeiro.");
    r = VerificaGravacaoAcordo(db(), a, "12345678909", false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem,
              "O Tipo Lanc. Fatura Aluno deve ser cadastrado com um tipo de lançamento do tipo R (receber).\rFavor verificar.");
    r = VerificaGravacaoAcordo(db(), a, "", true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, "Favor selecionar o aluno na conta identificadora.(Aba Complemento)");
    a.Setor.clear();
    EXPECT_EQ(VerificaGravacaoAcordo(db(), a, "", true)->mensagem, "Favor preencher o Setor.");
}

// Replaces the slip service so that no real slip or PDF is made. The calls that return a status
// report success or an existing bank.
class BoletosAcordoDuble : public core::ServicoBoletos {
public:
    void ReabreBoleto(int) override {}
    void QuitaBoletoCPRsBaixadas(int) override {}
    bool CancelarBoleto(db::Database&, int) override { return true; }
    int RetornaSituacaoBoleto(int) override { return 0; }
    bool ExisteBancoGeraBoleto() override { return true; }
    void ImprimeBoletoTeste(const QString&) override {}
    // Returns a file name without creating a file, so nothing here may try to open it.
    QString GeraBoletoPDF(const QString&, const QList<int>& ids, bool) override
    {
        pdfs << ids;
        return "boletos.pdf";
    }
    QList<QList<int>> pdfs;
};

// The list outlives a single test because it is static. The registered screen factory appends to
// it, so SetUp has to empty it before each test.
QStringList& abertosAcordo()
{
    static QStringList a;
    return a;
}

class AbaEspelhoCobrancaTest : public AcordoCobrancaTest {
protected:
    void SetUp() override
    {
        AcordoCobrancaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        abertosAcordo().clear();
        ui_common::registerScreen("TfrmBoletos", [](QWidget* pai, const ui_common::ScreenRequest&) {
            return new test::TelaBoletosDuble(pai, &abertosAcordo());
        });
        boletos = std::make_shared<BoletosAcordoDuble>();
        core::installService<core::ServicoBoletos>(boletos);
        // CPF, folder and contract repeat the values given to the folder by the base fixture,
        // which ties this student record to it.
        db().exec("INSERT INTO Rirod_imp_Wendal_detail (cpfcnpj, Codigo_Comp, Contrato, Nome, NomeResp1, "
                  "Endereco1Resp1, CidadeResp1) VALUES ('12345678909', :p, 'W1', 'Ana Aluna', 'Rui', 'Rua 1', 'Recife')",
                  {{"p", kPasta}});
        contexto = std::make_unique<test::ContextoFalso>(*pastas);
        aba = new AbaEspelhoCobranca(*contexto, contexto->pagina);
        show(contexto->pagina);
    }
    // Registrations are global and would reach later tests, so they are withdrawn here. The
    // context was built on the base fixture's folder screen and therefore goes before the base is
    // torn down.
    void TearDown() override
    {
        ui_common::unregisterScreen("TfrmBoletos");
        core::installService<core::ServicoBoletos>(nullptr);
        contexto.reset();
        AcordoCobrancaTest::TearDown();
    }
    QWidget* pagina() { return contexto->pagina; }
    // The installment buttons act on the current row of the grid, so a row has to be chosen before
    // one of their handlers is called.
    void seleciona(int linha) { find<QTableWidget>(pagina(), "grdParcelas")->setCurrentCell(linha, 0); }

    std::unique_ptr<test::ContextoFalso> contexto;
    AbaEspelhoCobranca* aba = nullptr;
    std::shared_ptr<BoletosAcordoDuble> boletos;
};

// One settled installment out of three is enough to keep the whole agreement. The question is
// still asked first, and even a Yes deletes neither the agreement nor the two waiting
// installments.
TEST_P(AbaEspelhoCobrancaTest, AnAgreementWithASettledInstallmentIsNotDeleted)
{
    const AcordoWendal a = acordo(3, "300");
    ASSERT_TRUE(GeraParcelasAcordo(db(), a, pedido()).gerado);
    db().exec("UPDATE Rirod_ContaPR SET Status = 4 WHERE Obs LIKE '(2/3)%'");
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    prompts.answer(ui::Answer::Yes);
    // The handler is called directly, so the test covers its own checks and not the state of the
    // button.
    aba->acordos()->btnExcluirAcordoClick();
    EXPECT_EQ(prompts.texts().first(), "Deseja realmente excluir o acordo ?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Imp_Wendal_Acordos"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 3);
    // All waiting again: the agreement goes with its installments.
    db().exec("UPDATE Rirod_ContaPR SET Status = 0");
    prompts.answer(ui::Answer::Yes);
    aba->acordos()->btnExcluirAcordoClick();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Imp_Wendal_Acordos"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
}

// Both rows are ignored silently: the first because it is payable, the second because its paid
// value equals its value. No question is raised, which is why no answer is queued.
TEST_P(AbaEspelhoCobrancaTest, APayableOrPaidInstallmentIssuesNothing)
{
    const AcordoWendal a = acordo(2, "200");
    ASSERT_TRUE(GeraParcelasAcordo(db(), a, pedido()).gerado);
    db().exec("UPDATE Rirod_ContaPR SET Tipo = 'P' WHERE Obs LIKE '(1/2)%'");
    db().exec("UPDATE Rirod_ContaPR SET Valor_pg = Valor WHERE Obs LIKE '(2/2)%'");
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    for (int linha : {0, 1}) {
        seleciona(linha);
        aba->acordos()->btnGerarBoletoClick();
    }
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_TRUE(abertosAcordo().isEmpty());
}

// The selected installment is free, but grouped mode covers all three and the third already has
// slip 77. The check runs over the whole group before the first slip is opened, so none is issued.
TEST_P(AbaEspelhoCobrancaTest, AGroupAlreadyTiedToASlipStopsTheWholeIssue)
{
    const AcordoWendal a = acordo(3, "300");
    ASSERT_TRUE(GeraParcelasAcordo(db(), a, pedido()).gerado);
    db().exec("UPDATE Rirod_ContaPR SET codigo_boleto = 77 WHERE Obs LIKE '(3/3)%'");
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    seleciona(0);
    // The first Yes agrees to the issue and the second chooses one slip per document; a No to the
    // second asks for the selected number only.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    aba->acordos()->btnGerarBoletoClick();
    EXPECT_EQ(prompts.lastText(), QString("A CPR de número %1 já está associado ao boleto de ID ( 77 )")
                                      .arg(NumeroDocumentoParcela(a.codAcordo, 3)));
    EXPECT_TRUE(abertosAcordo().isEmpty());
}

TEST_P(AbaEspelhoCobrancaTest, GroupedModeIssuesOneSlipPerDocumentAndItsPdf)
{
    const AcordoWendal a = acordo(3, "300");
    ASSERT_TRUE(GeraParcelasAcordo(db(), a, pedido()).gerado);
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    seleciona(0);
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    aba->acordos()->btnGerarBoletoClick();
    ASSERT_EQ(abertosAcordo().size(), 3);
    EXPECT_EQ(abertosAcordo().first(),
              QString("boleto %1 100,00 BCO CLI K1|12345678909 1 5").arg(NumeroDocumentoParcela(a.codAcordo, 1)));
    EXPECT_EQ(prompts.lastText(), "Boletos gerados com sucesso !");
    // Every slip leaves its own audit entry, so three slips give three.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ImpBoleta3/CPR' AND Operacao = 'Imprimir'"), 3);
}

// Two installments of 100 share one number and 40 of the second is already paid, so the slip is
// for 100 + 60 = 160. The third, under its own number, is left out.
TEST_P(AbaEspelhoCobrancaTest, SingleModeSumsTheOpenReceivablesOfOneNumber)
{
    const AcordoWendal a = acordo(3, "300");
    ASSERT_TRUE(GeraParcelasAcordo(db(), a, pedido()).gerado);
    // Two receivables under one document number, one of them half paid.
    const QString numero = NumeroDocumentoParcela(a.codAcordo, 1);
    db().exec("UPDATE Rirod_ContaPR SET Numdoc = :n WHERE Obs LIKE '(2/3)%'", {{"n", numero}});
    db().exec("UPDATE Rirod_ContaPR SET Valor_pg = 40 WHERE Obs LIKE '(2/3)%'");
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    seleciona(0);
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    aba->acordos()->btnGerarBoletoClick();
    ASSERT_EQ(abertosAcordo().size(), 1);
    EXPECT_TRUE(abertosAcordo().first().startsWith(QString("boleto %1 160,00 BCO CLI").arg(numero)))
        << abertosAcordo().first().toStdString();
    EXPECT_TRUE(prompts.texts().contains("O sistema irá gerar todos os documentos a receber de número " + numero));
}

TEST_P(AbaEspelhoCobrancaTest, TheStudentRecordAndItsPendingFeeAreSavedTogether)
{
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtNomeAluno")->text(), "Ana Aluna");
    type(pagina(), "edtValorDebitoAluno", "1000");
    type(pagina(), "edtPercentualHonorariosAluno", "10");
    // The agreement value is recalculated when the field is left: 1000 plus 10% gives 1.100,00.
    // Typing alone is not relied on.
    press(pagina(), "edtPercentualHonorariosAluno", Qt::Key_Tab);
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtValorAcordoAluno")->text(), "1.100,00");
    // Inserting opens a pending fee and locks the button, so a second one cannot be started before
    // this one is saved or cancelled.
    click(pagina(), "btnInserirMensalidade");
    EXPECT_FALSE(isEnabled(pagina(), "btnInserirMensalidade"));
    // A pending fee without a value stops the explicit save, but it stays open so the value can
    // still be typed.
    click(pagina(), "btnGravarAluno");
    EXPECT_EQ(prompts.lastText(), "Favor preencher o valor da mensalidade.");
    type(pagina(), "edtValorMensalidade", "250");
    click(pagina(), "btnGravarAluno");
    EXPECT_EQ(prompts.lastText(), "Registros gravados com sucesso.");
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT ValorAcordo FROM Rirod_imp_Wendal_detail")), br("1100"));
    // The join proves that the fee was stored under this student record and not merely somewhere
    // in the table.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Imp_Wendal_Mensalidades M JOIN Rirod_imp_Wendal_detail D "
                    "ON D.Codigo = M.CodDetail WHERE M.Valor = 250"),
              1);
    EXPECT_TRUE(isEnabled(pagina(), "btnInserirMensalidade"));
    EXPECT_FALSE(isEnabled(pagina(), "btnCancelarMensalidade"));
}

// Another folder tab chosen: the edited record and a pending fee are saved
// without a question, the fee buttons back to browsing; a fee without value
// is dropped.
TEST_P(AbaEspelhoCobrancaTest, LeavingTheTabSavesTheStudentDataAndResetsTheFeeButtons)
{
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    type(pagina(), "edtValorDebitoAluno", "2000");
    click(pagina(), "btnInserirMensalidade");
    type(pagina(), "edtValorMensalidade", "300");
    // Choosing another tab takes the place of the save button. Both the edited debit and the fee
    // of 300 must reach the database.
    contexto->escolheAba("Movimentação");
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT ValorDebitoInformado FROM Rirod_imp_Wendal_detail")), br("2000"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Imp_Wendal_Mensalidades WHERE Valor = 300"), 1);
    EXPECT_TRUE(isEnabled(pagina(), "btnInserirMensalidade"));
    EXPECT_FALSE(isEnabled(pagina(), "btnCancelarMensalidade"));
    // This second fee gets no value. Leaving the tab drops it silently, whereas the save button
    // would have refused with a message.
    click(pagina(), "btnInserirMensalidade");
    contexto->escolheAba("Pastas");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Imp_Wendal_Mensalidades"), 1);
    EXPECT_TRUE(isEnabled(pagina(), "btnInserirMensalidade"));
    EXPECT_TRUE(prompts.records().isEmpty());
}

// No entry type is filled in, so both checks would fail. The message about the folder must come
// first, and the one about the type appears once the folder leaves edit.
TEST_P(AbaEspelhoCobrancaTest, SavingWithTheFolderInEditStopsBeforeTheEntryTypes)
{
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    aba->acordos()->btnNovoAcordoClick();
    type(pagina(), "edtParcelas", "2");
    type(pagina(), "edtValor", "50");
    find<QDateEdit>(pagina(), "dtDataParcela1")->setDate(QDate(2025, 3, 10));
    find<QDateEdit>(pagina(), "dtDataCompetencia")->setDate(QDate(2025, 3, 10));
    find<QComboBox>(pagina(), "cbxBanco")->setCurrentIndex(1);
    pastas->edit();
    aba->acordos()->btnGravarAcordoClick();
    EXPECT_EQ(prompts.lastText(), "Favor gravar os dados da pasta primeiro.");
    pastas->cancel();
    aba->acordos()->btnGravarAcordoClick();
    EXPECT_EQ(prompts.lastText(), "Favor preencher o Tipo Lanc. Fatura Aluno.");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Imp_Wendal_Acordos"), 0);
}

TEST_P(AbaEspelhoCobrancaTest, FieldRulesOfTheDownPaymentAndTheFirstDueDate)
{
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    aba->acordos()->btnNovoAcordoClick();
    auto* competencia = find<QDateEdit>(pagina(), "dtDataCompetencia");
    competencia->setDate(QDate(2025, 1, 5));
    auto* primeira = find<QDateEdit>(pagina(), "dtDataParcela1");
    primeira->setDate(QDate(2025, 2, 10));
    // Setting the date from code does not emit editingFinished, so the signal is sent by hand. The
    // rule then moves the competence date from 5 January to 10 February.
    emit primeira->editingFinished();
    EXPECT_EQ(competencia->date(), QDate(2025, 2, 10));
    // A Sunday's due date for the down payment: "No" clears it.
    auto* vencimento = find<QDateEdit>(pagina(), "dtVencimentoEntrada");
    vencimento->setDate(QDate(2025, 3, 9));
    type(pagina(), "edtValorEntrada", "50");
    prompts.answer(ui::Answer::No);
    // The due date is examined when the down payment's value is finished, so a date set earlier is
    // questioned only now.
    emit find<QLineEdit>(pagina(), "edtValorEntrada")->editingFinished();
    EXPECT_EQ(prompts.lastText(), "Data de vencimento não é um dia útil, deseja continuar ?");
    EXPECT_EQ(prompts.records().last().caption, "** Data de Vencimento **");
    // A date field cannot be empty; 1 January 1900 is the value that stands for no date.
    EXPECT_EQ(vencimento->date(), QDate(1900, 1, 1));
}

// The installment with status 2 survives a Yes, while the one still at status 0 is removed. The
// grid must follow the table and show one row.
TEST_P(AbaEspelhoCobrancaTest, OnlyAWaitingInstallmentIsDeleted)
{
    const AcordoWendal a = acordo(2, "200");
    ASSERT_TRUE(GeraParcelasAcordo(db(), a, pedido()).gerado);
    db().exec("UPDATE Rirod_ContaPR SET Status = 2 WHERE Obs LIKE '(2/2)%'");
    ASSERT_TRUE(contexto->carrega("Espelho - Cobrança"));
    seleciona(1);
    prompts.answer(ui::Answer::Yes);
    aba->acordos()->btnExcluirParcelaClick();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 2);
    seleciona(0);
    prompts.answer(ui::Answer::Yes);
    aba->acordos()->btnExcluirParcelaClick();
    EXPECT_EQ(prompts.texts().last(), "Deseja excluir a parcela selecionada?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 1);
    EXPECT_EQ(find<QTableWidget>(pagina(), "grdParcelas")->rowCount(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(AcordoCobrancaTest);
// The derived fixture is a suite of its own and does not inherit the instantiation above, so it
// needs this line to run.
LAVRIX_INSTANTIATE_DB_TEST(AbaEspelhoCobrancaTest);

} // namespace
