// " Baixa Manual Boleto" headless, opened by name with its slip: the split
// it previews, the receivables it refuses, its checks, and the settlement
// with the notes in the payment rows.
#include "baixaboletofixture.h"

#include "bankslips/registerbankslips.h"
#include "bankslips/rules/baixamanualboleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_baixa.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace lavrix::bankslips::telabaixaboleto_test {

// Tests the manual settlement of a slip, from the preview of the split to the payment rows
// written. The scenario object creates slips and receivables, abre() opens the dialog through the
// screen registry with a slip's number, and the tests type into it and read the grid, the prompts
// and the tables. SetUp registers the screens after preparing the scenario, and TearDown undoes
// both before the base class closes down. The validation rules are also called directly, without a
// dialog.
class TelaBaixaBoletoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base SetUp may skip or fail without leaving this function, and the scenario should
        // not be prepared in that case.
        if (IsSkipped() || HasFatalFailure()) return;
        cenario.prepara();
        registerBankslips();
    }
    // GoogleTest calls TearDown even after a SetUp that returned early, so these steps also run
    // for a scenario that was not prepared. The scenario was built on db(), so it is closed before
    // the base class finishes.
    void TearDown() override
    {
        ui_common::unregisterScreen(TelaBaixaBoleto());
        cenario.encerra();
        ScreenTest::TearDown();
    }
    TFrm_Gerenciador_Boleto_Baixa* abre(int b)
    {
        QWidget* w = ui_common::createScreen(TelaBaixaBoleto(), nullptr, EntradaBaixaBoleto(b));
        auto* tela = qobject_cast<TFrm_Gerenciador_Boleto_Baixa*>(w);
        // An ASSERT macro cannot be used in a function that returns a value, so a wrong screen
        // type is reported here and comes back as null, which the callers test for.
        EXPECT_NE(tela, nullptr);
        return tela ? show(tela) : nullptr;
    }
    static QString texto(QWidget* w, const char* nome) { return w->findChild<QLineEdit*>(QString::fromLatin1(nome))->text(); }
    static QString celula(TFrm_Gerenciador_Boleto_Baixa* w, int linha, int coluna)
    {
        return w->gridCPR->item(linha, coluna)->text();
    }
    // A slip of 300 with receivables of 100 and 200 open.
    int boleto300(const char* jurosManual = "0")
    {
        const int b = cenario.boleto("300", jurosManual);
        // The second receivable is worth 250 with 50 already paid, so 200 remains open and 100 +
        // 200 matches the slip. The list is replaced on each call and refers to the latest slip.
        cprs = {cenario.receber(b, "1", "100"), cenario.receber(b, "2", "250", {{QStringLiteral("Valor_pg"), 50},
                                                                                {QStringLiteral("Status"), 3}})};
        return b;
    }
    // Reads the note of one receivable's payment row. Tipolan is part of the key because a
    // settlement can write several rows for a receivable, such as HON and JUR; a NULL note reads
    // as empty text.
    QString obsBaixa(int cpr, const char* tipolan)
    {
        return scalar(QStringLiteral("SELECT Obs FROM Rirod_ContPrBx WHERE Ident_Cpr = :k AND Tipolan = :t"),
                      {{QStringLiteral("k"), cpr}, {QStringLiteral("t"), QString::fromLatin1(tipolan)}})
            .toString();
    }

    // Constructed together with the fixture, before SetUp runs, so preparing the data is left to
    // prepara().
    CenarioBoleto cenario{db()};
    QList<int> cprs;
};

TEST_P(TelaBaixaBoletoTest, TheSplitIsPreviewedOverTheOpenBalances)
{
    // Runs the same slip without manual interest and with 6 of it, to show that the manual part
    // joins the typed interest in the split.
    for (const char* manual : {"0", "6"}) {
        SCOPED_TRACE(manual);
        auto* w = abre(boleto300(manual));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(celula(w, 0, 2), QStringLiteral("100,00"));
        EXPECT_EQ(celula(w, 1, 2), QStringLiteral("200,00"));
        type(w, "edtValorJuros", "30,00");
        const bool comManual = QString::fromLatin1(manual) == QStringLiteral("6");
        EXPECT_EQ(texto(w, "edtJurosManual"), comManual ? QStringLiteral("6,00") : QStringLiteral("0,00"));
        EXPECT_EQ(texto(w, "edtValorRecebido"), comManual ? QStringLiteral("336,00") : QStringLiteral("330,00"));
        // Interest is shared in proportion to the open balances of 100 and 200. Typed interest of
        // 30 gives 10 and 20; with 6 of manual interest the 36 gives 12 and 24. The last column
        // adds the share to the balance, for example 200 + 24 = 224.
        EXPECT_EQ(celula(w, 0, 3), comManual ? QStringLiteral("12,00") : QStringLiteral("10,00"));
        EXPECT_EQ(celula(w, 1, 3), comManual ? QStringLiteral("24,00") : QStringLiteral("20,00"));
        EXPECT_EQ(celula(w, 0, 5), comManual ? QStringLiteral("112,00") : QStringLiteral("110,00"));
        EXPECT_EQ(celula(w, 1, 5), comManual ? QStringLiteral("224,00") : QStringLiteral("220,00"));
        EXPECT_TRUE(isEnabled(w, "Btn_Baixa"));
        // The preview recalculates without asking or warning about anything.
        EXPECT_TRUE(prompts.records().isEmpty());
    }
}

TEST_P(TelaBaixaBoletoTest, ASettledReceivableOrAnAccountThatIssuesNoSlipsDisablesTheSettlement)
{
    const int b = cenario.boleto("200");
    // Status 4 marks this receivable as settled; one such row is enough to block the whole slip,
    // although number 8 is still open.
    cenario.receber(b, "7", "100", {{QStringLiteral("Status"), 4}});
    cenario.receber(b, "8", "100");
    auto* w = abre(b);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(isEnabled(w, "Btn_Baixa"));
    ASSERT_FALSE(prompts.texts().isEmpty());
    // The message names the offending receivable by its number, 7, and leaves out number 8.
    EXPECT_EQ(prompts.texts().first(),
              QStringLiteral("Erro nas CPR : \r\n\r\nCPR : 7 já esta quitada ou com uma situação não permitida."));

    // The second cause is tested with receivables that are in order, so the account's flag alone
    // must disable the button. It is cleared before the dialog opens.
    db().exec(QStringLiteral("UPDATE Rirod_Banco SET ger_boleto = 0"));
    auto* outra = abre(boleto300());
    ASSERT_NE(outra, nullptr);
    EXPECT_FALSE(isEnabled(outra, "Btn_Baixa"));
    // The earlier message is still in the record, so the new one is read from the end.
    EXPECT_EQ(prompts.texts().last(), QString::fromUtf8(MsgContaNaoEncontrada));
}

// One row of the validation table; the name appears in the trace when its case fails.
struct CasoConferencia {
    const char* nome;
    DigitadoBaixaManual digitado;
    const char* mensagem; // empty: accepted
};

TEST_P(TelaBaixaBoletoTest, TheChecksComeInTheirOrder)
{
    // A valid entry that the cases start from. The settlement date holds the blanks and slashes of
    // an unfilled date mask, which counts as no date given.
    const DigitadoBaixaManual bom{QStringLiteral("DEP"), reaisBoleto("300"), 2, QStringLiteral("12/03/2027"),
                                  QStringLiteral("  /  /    ")};
    // Works on a copy, so a change made for one case does not reach the others.
    auto com = [&](auto muda) {
        DigitadoBaixaManual d = bom;
        muda(d);
        return d;
    };
    // Each refused case spoils a single field, so the message can be traced to that field. 31/02
    // has the right shape but is no calendar date, which is refused in both date fields, while a
    // blank settlement date is accepted.
    const CasoConferencia casos[] = {
        {"accepted, empty settlement date", bom, ""},
        {"no type", com([](auto& d) { d.tipoDoc.clear(); }), "Favor selecionar o tipo de documento !"},
        {"nothing received", com([](auto& d) { d.recebido = Currency(); }), "Valor recebido inválido !"},
        {"no receivable", com([](auto& d) { d.cprs = 0; }), "Nenhuma CPR encontrada !"},
        {"credit date", com([](auto& d) { d.dataCredito = QStringLiteral("31/02/2027"); }), "Data de crédito inválida !"},
        {"settlement date not a date", com([](auto& d) { d.dataBaixa = QStringLiteral("31/02/2024"); }),
         "Data da baixa inválida !"},
        {"settlement date", com([](auto& d) { d.dataBaixa = QStringLiteral("11/03/2027"); }), ""},
    };
    for (const CasoConferencia& c : casos) {
        SCOPED_TRACE(c.nome);
        // No value means the entry was accepted; it is turned into an empty string to compare with
        // the empty message in the table.
        const std::optional<RecusaBaixaManual> r = ConfereBaixaManual(c.digitado);
        EXPECT_EQ(r ? r->mensagem : QString(), QString::fromUtf8(c.mensagem));
    }
    // The day comes first, so 11/03 is 11 March. A blank mask yields an invalid QDate, which
    // callers have to test before using it.
    EXPECT_EQ(LeDataBaixaManual(QStringLiteral("11/03/2027")), QDate(2027, 3, 11));
    EXPECT_FALSE(LeDataBaixaManual(QStringLiteral("  /  /    ")).isValid());
}

TEST_P(TelaBaixaBoletoTest, TheDialogSettlesEveryReceivableWithTheNotes)
{
    const int b = boleto300("6");
    auto* w = abre(b);
    ASSERT_NE(w, nullptr);
    type(w, "edtValorJuros", "30,00");
    // Refused while no type is chosen, and with a settlement date that is no date.
    EXPECT_TRUE(click(w, "Btn_Baixa"));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Favor selecionar o tipo de documento !"));
    w->cbTipoDocumento->setCurrentIndex(0);
    // Dates are typed as digits alone and the field supplies the separators, so 12032027 becomes
    // 12/03/2027.
    type(w, "edtDataCredito", "12032027");
    type(w, "edtDataBaixa", "31022024");
    EXPECT_TRUE(click(w, "Btn_Baixa"));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Data da baixa inválida !"));
    // Neither of the two refusals may have left a payment row behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContPrBx")).toInt(), 0);
    type(w, "edtDataBaixa", "11032027");

    // The note belongs to the current row, so a receivable has to be selected before the note
    // editor opens.
    w->gridCPR->setCurrentCell(0, 0);
    EXPECT_TRUE(click(w, "SB_EditObs"));
    // The note editor takes the place of the grid, which returns once the note is saved.
    EXPECT_FALSE(w->gridCPR->isVisible());
    EXPECT_EQ(texto(w, "edtNumeroCPR"), QStringLiteral("1"));
    type(w, "memoObsCPR", "Pago no caixa");
    EXPECT_TRUE(click(w, "SB_SalvaObs"));
    EXPECT_TRUE(w->gridCPR->isVisible());
    EXPECT_EQ(celula(w, 0, 6), QStringLiteral("Pago no caixa"));
    // The general note goes to all receivables of the slip, in addition to the note of a single
    // one.
    type(w, "memoObsGeral", "Acordo");
    EXPECT_TRUE(click(w, "Btn_Baixa"));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Baixa realizada com sucesso !"));

    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{"b", b}}).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT tipo_baixa FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{"b", b}}).toInt(), 1);
    // Notes are joined with character 13 alone, without a line feed. As for the interest of 36,
    // the preview shared it over open balances and showed 24 for the second receivable; the stored
    // share uses its full value, 36 * 250 / 300 = 30. The first stays at 36 * 100 / 300 = 12.
    const QChar cr(13);
    // The stored shares are the settlement's, over each receivable's value: the
    // manual interest split with the typed one, the principal's interest the share.
    for (const auto& [cpr, juros] : {std::pair{cprs[0], "12"}, std::pair{cprs[1], "30"}})
        EXPECT_EQ(Currency::fromVariant(scalar(QStringLiteral("SELECT Juros FROM Rirod_ContPrBx WHERE Ident_Cpr = :k AND "
                                                              "Tipolan = 'HON'"),
                                               {{"k", cpr}})),
                  reaisBoleto(juros));
    // A note is stored as separator, own note, separator, general note. The second receivable has
    // no own note but keeps its separator, hence two in a row.
    EXPECT_EQ(obsBaixa(cprs[0], "HON"), QString(cr) + QStringLiteral("Pago no caixa") + cr + QStringLiteral("Acordo"));
    EXPECT_EQ(obsBaixa(cprs[1], "HON"), QString(cr) + cr + QStringLiteral("Acordo"));
    EXPECT_TRUE(obsBaixa(cprs[1], "JUR").endsWith(QString(cr) + cr + QStringLiteral("Acordo")));
    // The payment row takes the settlement date typed above, 11 March, and not the credit date of
    // 12 March.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dt_baixa FROM Rirod_ContPrBx WHERE Ident_Cpr = :k AND Tipolan = 'HON'"),
                     {{"k", cprs[0]}})
                  .toDateTime()
                  .date(),
              QDate(2027, 3, 11));
}

TEST_P(TelaBaixaBoletoTest, WithoutNotesNoPaymentRowIsTouched)
{
    auto* w = abre(boleto300());
    ASSERT_NE(w, nullptr);
    w->cbTipoDocumento->setCurrentIndex(0);
    // The settlement date is left blank here, which the checks accept.
    type(w, "edtDataCredito", "12032027");
    EXPECT_TRUE(click(w, "Btn_Baixa"));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Baixa realizada com sucesso !"));
    // With neither note given, no separators are appended, so the text stays empty.
    EXPECT_EQ(obsBaixa(cprs[0], "HON"), QString());
    EXPECT_EQ(obsBaixa(cprs[1], "HON"), QString());
}

// A slip the settlement could not write is told as such, and the dialog stays
// open; one without receivables to settle gets "Erro ao realizar a baixa.".
TEST_P(TelaBaixaBoletoTest, AFailedSettlementIsToldInsteadOfSuccess)
{
    const int b = cenario.boleto("200");
    cenario.receber(b, "1", "100", {{QStringLiteral("Numnf"), QStringLiteral("5")}});
    cenario.receber(b, "2", "100", {{QStringLiteral("Numnf"), QStringLiteral("5")}});
    // Both receivables carry Numnf 5, so a unique index on the payment rows' NumNf makes the
    // second insert fail halfway through the settlement.
    db().exec(QStringLiteral("CREATE UNIQUE INDEX IX_Teste_TelaNf ON Rirod_ContPrBx (NumNf)"));
    auto* w = abre(b);
    ASSERT_NE(w, nullptr);
    w->cbTipoDocumento->setCurrentIndex(0);
    type(w, "edtDataCredito", "12032027");
    EXPECT_TRUE(click(w, "Btn_Baixa"));
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error);
    EXPECT_NE(prompts.texts().last(), QStringLiteral("Baixa realizada com sucesso !"));
    EXPECT_TRUE(w->isVisible());
    // Callers learn from baixou() whether the slip was settled, so it must stay false after a
    // failure.
    EXPECT_FALSE(w->baixou());
    // A count of zero shows that the first receivable's row was undone as well: the slip is
    // settled as a whole or not at all.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContPrBx")).toInt(), 0);

    const int semReceber = cenario.boleto("100");
    // The one row tied to this slip has Tipo P, so there is no receivable to settle and the dialog
    // gives its general error.
    cenario.receber(semReceber, "3", "100", {{QStringLiteral("Tipo"), QStringLiteral("P")}});
    auto* outra = abre(semReceber);
    ASSERT_NE(outra, nullptr);
    outra->cbTipoDocumento->setCurrentIndex(0);
    type(outra, "edtDataCredito", "12032027");
    EXPECT_TRUE(click(outra, "Btn_Baixa"));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Erro ao realizar a baixa."));
    EXPECT_TRUE(outra->isVisible());
}

// GoogleTest runs TEST_P bodies only through an instantiation; this one supplies the database
// engines as parameters.
LAVRIX_INSTANTIATE_DB_TEST(TelaBaixaBoletoTest);

} // namespace lavrix::bankslips::telabaixaboleto_test
