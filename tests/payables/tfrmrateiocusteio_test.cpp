// The "Rateios" screen headless on both engines: the closing questions and
// refusals, the payment warning asked once, a formula filling the lines,
// typed amounts following each other and the copy to the record's payments.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/rotinasrateio.h"
#include "payables/screens/paineldadosrateio.h"
#include "payables/screens/tfrmrateiocusteio.h"
#include "platform/db/query.h"
#include "support/screentest.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// Runs the "Rateios" screen against records and payments written straight to the database, and
// checks its refusals, its conversions between amount and percentage and what closing leaves
// stored. Mode 0 works on a record in Rirod_ContaPR and mode 1 on a payment in Rirod_ContPrBx; the
// same mode must be given when writing lines, opening the screen and summing. Answers are queued
// before the action that asks, and an edit's conversion runs when focus leaves it, so typing is
// followed by a simulated Tab. Closing settles Ident_Rate, which becomes 1 with lines and 0
// without.
class TelaRateioCusteio : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session().userCode = QStringLiteral("U1");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível'), ('S2', 'Trabalhista')");
    }

    // The record starts unpaid and with Ident_Rate 0, so a 1 read later must come from the screen
    // or from linhas. The amount is written with a decimal point and has to parse.
    int registro(const char* valor, const char* tipo = "R")
    {
        return InsereCPR(db(), {{"Tipodoc", "FAT"},
                                {"Numdoc", "10"},
                                {"Cliente", "C1"},
                                {"Tipo", tipo},
                                {"Tipolan", "HON"},
                                {"Centro", "S1"},
                                {"Valor", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                                {"Valor_Or", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                                {"Valor_pg", 0},
                                {"Moeda", "R$"},
                                {"Status", 2},
                                {"Ident_Rate", 0}});
    }
    // Ident_Cpr links the payment to its record. The copy made when the record's screen closes
    // depends on this link, so pass the id that registro returned.
    int pagamento(int cpr, const char* valor)
    {
        return InsereBaixa(db(), {{"Tipodoc", "FAT"},         {"Numdoc", "10"},       {"Cliente", "C1"},
                                  {"Tipo", "R"},              {"TipodocOr", "FAT"},  {"NumDocOr", "10"},
                                  {"Tipolan", "HON"},         {"Centro", "S1"},      {"Portador", "CX"},
                                  {"Dt_baixa", QDate(2026, 3, 10).startOfDay()},
                                  {"Valor", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                                  {"Ident_Cpr", cpr},         {"Ident_Rate", 0}, {"moeda", "R$"}});
    }
    // Leaves the origin as a finished apportionment: the lines first, then Ident_Rate set to 1.
    // Amounts are not checked against the record, which lets a test start from totals that do not
    // match.
    void linhas(int modo, int origem, std::initializer_list<std::pair<const char*, const char*>> l)
    {
        for (const auto& [setor, valor] : l)
            GravaLinhaRateio(db(), modo, origem, {0, setor, {}, {}, 0, {}, *Currency::parse(QString::fromLatin1(valor))});
        DefineIdentRate(db(), modo, origem, 1);
    }
    // The origin must already be stored in the table of the given mode, as the request read from
    // it is dereferenced at once.
    TfrmRateioCusteio* abre(int modo, int id)
    {
        auto* w = new TfrmRateioCusteio;
        w->Prepara(*PedidoDaOrigem(db(), modo, id));
        return show(w);
    }
    // Leaving an edit as the Tab key does.
    void sai(QWidget* w, const char* edit)
    {
        // The event goes straight to the edit, so its handler runs whichever widget holds the
        // focus. Call this after typing; the dependent field is filled at that moment.
        QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(find<QLineEdit>(w, QString::fromLatin1(edit)), &ev);
    }
    // Table and column names cannot be bound as SQL parameters, so they are put into the text and
    // must be literals from the tests; the id is bound.
    int identRate(const char* tabela, const char* chave, int id)
    {
        return scalar(QStringLiteral("SELECT Ident_Rate FROM %1 WHERE %2 = :k").arg(QLatin1String(tabela), QLatin1String(chave)),
                      {{"k", id}})
            .toInt();
    }
};

TEST_P(TelaRateioCusteio, ClosingAcceptsACentBelowAndRefusesOtherDifferences)
{
    struct Caso {
        const char* segunda;
        bool fecha;
    };
    // With 60 on the first line the totals are 99,99, 99,98 and 100,01 against 100. The tolerance
    // is therefore exactly one cent and works downwards only: a cent above is refused.
    for (const Caso& c : {Caso{"39.99", true}, Caso{"39.98", false}, Caso{"40.01", false}}) {
        // Each case gets a new record, so the lines of one do not count in the next.
        const int r = registro("100");
        linhas(0, r, {{"S1", "60"}, {"S2", c.segunda}});
        auto* w = abre(0, r);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Rateios para a conta FAT-10"));
        prompts.clear();
        // "&OK" refuses any difference; the window's close accepts a cent below.
        ASSERT_TRUE(click(w, "btnOK"));
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgOkNaoTotaliza));
        EXPECT_TRUE(w->isVisible());
        w->close();
        EXPECT_EQ(!w->isVisible(), c.fecha) << c.segunda;
        // The result follows the close: true when the window accepted the total, false while it
        // stays open.
        EXPECT_EQ(w->resultado(), c.fecha) << c.segunda;
        if (!c.fecha) {
            EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgFechamentoImpossivel)) << c.segunda;
            // A refused window is still open, so it is deleted here before the next case opens its
            // own.
            delete w;
        }
    }
}

TEST_P(TelaRateioCusteio, DeletingEveryLineAsksToKeepTheRecordWithoutApportionment)
{
    const int r = registro("100");
    linhas(0, r, {{"S1", "100"}});
    auto* w = abre(0, r);
    // This label shows what is still to be apportioned, not what has been: 0,00 % with the full
    // line in place, 100,00 % once it is deleted.
    EXPECT_EQ(w->lblRatearPercentual->text(), QStringLiteral("0,00 %"));
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagarTodos"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor").toInt(), 0);
    EXPECT_EQ(w->lblRatearPercentual->text(), QStringLiteral("100,00 %"));
    // The first close is declined to show that the window stays; the second, answered "Yes",
    // closes it and takes Ident_Rate from the 1 set by linhas back to 0.
    prompts.answer(ui::Answer::No);
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgManterSemRateio));
    prompts.answer(ui::Answer::Yes);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(identRate("Rirod_ContaPR", "Cpr_ident", r), 0);
}

TEST_P(TelaRateioCusteio, APaymentWarnsOnceAndItsTypedLinesCloseIt)
{
    const int b = pagamento(registro("100"), "100");
    auto* w = abre(1, b);
    ASSERT_TRUE(click(w, "btnInserir"));
    // While a line is being edited the screen cannot be confirmed; saving or cancelling the line
    // enables "&OK" again.
    EXPECT_FALSE(isEnabled(w, "btnOK"));
    EXPECT_EQ(find<QLineEdit>(w, "edtSetor")->text(), QStringLiteral("S1"));
    // Either field drives the other on a base of 100: the amount 40 gives 40,00 % here, and 60 %
    // gives 60,00 on the second line.
    type(w, "edtValor_R", "40");
    sai(w, "edtValor_R");
    EXPECT_EQ(find<QLineEdit>(w, "edtPercentual")->text(), QStringLiteral("40,00"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGravar"));
    // The log holds a single prompt after the first save, which makes the same count after the
    // second save proof that the warning is not repeated.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("ATENÇÃO! Essa baixa pode possuir uma CPR de origem")));

    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtSetor", "S2");
    type(w, "edtPercentual", "60");
    sai(w, "edtPercentual");
    EXPECT_EQ(find<QLineEdit>(w, "edtValor_R")->text(), QStringLiteral("60,00"));
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(w->lblRatearLiquido->text(), QStringLiteral("R$ 0,00"));
    // Lines of a payment are audited under 'TRatBx', one 'Gravar' entry for each of the two saves.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TRatBx' AND Operacao = 'Gravar'").toInt(), 2);
    ASSERT_TRUE(click(w, "btnOK"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(identRate("Rirod_ContPrBx", "B_Ident", b), 1);
}

TEST_P(TelaRateioCusteio, TypedAmountsRefuseBadTextAndACostingUnitIsRequired)
{
    const int r = registro("100");
    auto* w = abre(0, r);
    ASSERT_TRUE(click(w, "btnInserir"));
    // Three decimals are refused on leaving the field, before any amount is worked out from the
    // percentage.
    type(w, "edtPercentual", "33.333");
    sai(w, "edtPercentual");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgPercentualCasas));
    // The field keeps the focus until it holds two decimals at most.
    QCoreApplication::processEvents();
    type(w, "edtPercentual", "10");
    sai(w, "edtPercentual");
    EXPECT_EQ(find<QLineEdit>(w, "edtValor_R")->text(), QStringLiteral("10,00"));
    type(w, "edtValorBruto", "abc");
    sai(w, "edtValorBruto");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgBrutoInvalido));
    // The point groups thousands and the comma marks decimals. The net amount follows the gross,
    // and 1.234,50 is taken although the record is worth 100, so leaving the field does not
    // compare it with the record.
    type(w, "edtValorBruto", "1.234,50");
    sai(w, "edtValorBruto");
    EXPECT_EQ(find<QLineEdit>(w, "edtValor_R")->text(), QStringLiteral("1.234,50"));
    // This option makes a costing unit mandatory. None is given, so the save stops and the table
    // must stay empty.
    ASSERT_TRUE(click(w, "rbTipoCusteio1"));
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Informe uma unidade de custeio."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor").toInt(), 0);
    ASSERT_TRUE(click(w, "btnCancelar"));
    EXPECT_TRUE(isEnabled(w, "btnOK"));
}

TEST_P(TelaRateioCusteio, AFormulaFillsTheLinesAndClosingCopiesThemToThePayments)
{
    // The details add up to 90 percent on purpose, so that the formula alone cannot cover the
    // value. The id is returned by the insert because the detail rows need it.
    const int formula = db().scalar("INSERT INTO Rirod_Rateio (Descricao, Status_Rate, Tipo_Rate) VALUES "
                                    "('Noventa', '1', 'Cliente') RETURNING Ident_Rate")
                            .toInt();
    // A formula of type 'Fornecedor' is not offered for this receivable, which is why the list
    // holds a single entry.
    db().exec("INSERT INTO Rirod_Rateio (Descricao, Status_Rate, Tipo_Rate) VALUES ('Fornecedores', '1', 'Fornecedor')");
    db().exec("INSERT INTO Rirod_Rateio_Det (Ident_Rate, Setor, Percentual) VALUES (:f, 'S2', 50), (:f, 'S1', 40)",
              {{"f", formula}});
    const int r = registro("1000");
    const int b = pagamento(r, "250");
    auto* w = abre(0, r);
    ASSERT_EQ(w->cmbFormula->count(), 1);
    // Nothing is selected when the screen opens, so the first click has no formula to apply and is
    // refused.
    ASSERT_TRUE(click(w, "btnInserirFormula"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Nenhuma fórmula de rateio foi escolhida."));
    w->cmbFormula->setCurrentIndex(0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnInserirFormula"));
    EXPECT_EQ(SomaRateio(db(), 0, r), Currency(1000));
    // Half of 1000 would be 500 and the 40 percent of S1 is 400. The remaining 100 goes to S2,
    // giving 600 and closing the total at 1000.
    EXPECT_EQ(scalar("SELECT Valor_R FROM Rirod_Rateio_CPR_Setor WHERE Setor = 'S2'").toInt(), 600);
    EXPECT_TRUE(w->totais().completo());
    EXPECT_EQ(w->lblRatearPercentual->styleSheet(), QStringLiteral("color: blue;"));
    // A second formula is refused while lines exist.
    ASSERT_TRUE(click(w, "btnInserirFormula"));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Já existem rateios para esta CPR.")));

    // The "Yes" answers the question about the linked payments; the copy below depends on it.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnOK"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja atualizar o rateio das baixas relacionadas a essa CPR?"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->resultado());
    EXPECT_EQ(identRate("Rirod_ContaPR", "Cpr_ident", r), 1);
    // The copied lines are scaled to the payment: they add up to its 250, not to the record's
    // 1000.
    EXPECT_EQ(SomaRateio(db(), 1, b), Currency(250));
    EXPECT_EQ(identRate("Rirod_ContPrBx", "B_Ident", b), 1);
}

TEST_P(TelaRateioCusteio, ABilledExpenseBlocksTheEditAndANewSectorKeepsTheLinesShare)
{
    const int r = registro("100");
    linhas(0, r, {{"S1", "100"}});
    // The line's own id is needed because the expense is associated with one line of the record,
    // not just with the record.
    const int linha = scalar("SELECT Ident_Rat FROM Rirod_Rateio_CPR_Setor").toInt();
    // Status 1 marks the expense as billed, which is what blocks the edit; the later change to 0
    // lifts the block.
    db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Valor_Adv, ValorT) "
              "VALUES (70, 'C1', 'ANA', :d, 'N', 1, 10, 10)",
              {{"d", QDate(2026, 3, 1).startOfDay()}});
    db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident, Ident_Rat_Cpr) VALUES (70, :c, :l)",
              {{"c", r}, {"l", linha}});
    auto* w = abre(0, r);
    ASSERT_TRUE(click(w, "btnEditar"));
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Esse rateio possui um debite já faturado, portanto, não poderá ser alterado."));
    // "&OK" still enabled shows that the refused click did not put the screen into edit mode.
    EXPECT_TRUE(isEnabled(w, "btnOK"));

    // Changed while the screen is open, so the next click succeeds only if the status is read
    // again at that point.
    db().exec("UPDATE Rirod_Debite SET Status = 0");
    ASSERT_TRUE(click(w, "btnEditar"));
    type(w, "edtSetor", "S2");
    press(w, "edtSetor", Qt::Key_Tab);
    ASSERT_TRUE(click(w, "btnGravar"));
    // The sector is replaced on the existing line and its amount survives: the totals remain
    // complete at R$ 100,00.
    EXPECT_EQ(scalar("SELECT Setor FROM Rirod_Rateio_CPR_Setor").toString(), QStringLiteral("S2"));
    EXPECT_TRUE(w->totais().completo());
    EXPECT_EQ(w->lblRateadoBruto->text(), QStringLiteral("R$ 100,00"));
}

TEST_P(TelaRateioCusteio, AGeneralApportionmentTakesItsLinesFromFormulasUnlessFreeTypingIsAllowed)
{
    const int r = registro("100");
    for (bool livre : {false, true}) {
        // The parameter is inserted on the second pass alone, so the first one shows the behaviour
        // without it. The order of the two passes matters, as the row stays in place once written.
        if (livre) {
            db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('LivreDigitRateioGeral', 'V')");
            core::datamGer().AtualizarParametros();
        }
        core::PedidoRateio p = *PedidoDaOrigem(db(), 0, r);
        p.geral = true;
        auto* w = new TfrmRateioCusteio;
        w->Prepara(p);
        show(w);
        EXPECT_EQ(w->btnInserir->isVisible(), livre);
        // Formulas remain available in both passes; the parameter adds typing by hand and takes
        // nothing away.
        EXPECT_TRUE(w->btnInserirFormula->isEnabled());
        w->close();
    }
}

LAVRIX_INSTANTIATE_DB_TEST(TelaRateioCusteio);

} // namespace
