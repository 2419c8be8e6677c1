// The "Franquia" tab's periods and grace windows driven through their
// controls: the checks of a period, its months, the review, the delete and
// the insert refused while the contract is being edited.
#include "telacontratostest.h"
#include "contracts/rules/distribuicaofranquia.h"

#include <QDoubleSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Checks the allowance tab by typing periods and windows into its controls and comparing the
// messages, panels and tables that result. Each test first writes the contract's regime straight
// into the database, because the columns Fichat and Limite_Ft decide what the tab shows and they
// must be set before it opens. digita fills a period or a grace window and leaves the insert and
// save clicks to the test, so a refused save can be corrected in place.
class AbaFranquiaTest : public test::TelaContratosTest {
protected:
    void digita(QWidget* w, const char* sufixo, const char* ini, const char* fim, double horas)
    {
        // The suffix selects the set of controls: FranquiaDist leads to edtDataIFranquiaDist,
        // edtDataFFranquiaDist and spHorasFranquiaDist.
        type(w, QString("edtDataI") + sufixo, ini);
        type(w, QString("edtDataF") + sufixo, fim);
        find<QDoubleSpinBox>(w, QString("spHoras") + sufixo)->setValue(horas);
    }
    int conta(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_P(AbaFranquiaTest, PeriodsAreCheckedDistributedReviewedAndDeleted)
{
    db().exec("UPDATE Rirod_Contratos SET Fichat = 3, Limite_Ft = 9 WHERE Numero = 'K-1'");
    auto* w = abreAba("K-1", "TabFranquia");
    ASSERT_TRUE(w);
    // Limite_Ft 9 brings up the periods panel and hides the grace one. The next test uses 10 to
    // show the grace panel.
    EXPECT_TRUE(find<QWidget>(w, "pnlPeriodosFranquia")->isVisibleTo(w));
    EXPECT_FALSE(find<QWidget>(w, "pnlCarenciaFlexivel")->isVisibleTo(w));

    ASSERT_TRUE(click(w, "btInserirFranquiaDist"));
    ASSERT_TRUE(click(w, "btGravarFranquiaDist"));
    EXPECT_EQ(prompts.lastText(), mensagensfranquia::semInicio());
    // The refused period stays open, so the dates are typed into it without a second insert.
    EXPECT_TRUE(isEnabled(w, "btGravarFranquiaDist"));
    digita(w, "FranquiaDist", "15/01/2026", "10/03/2026", 30);
    ASSERT_TRUE(click(w, "btGravarFranquiaDist"));
    EXPECT_EQ(find<QTableWidget>(w, "cxGridPeriodoFranquia")->rowCount(), 1);
    // 15 January to 10 March touches three calendar months, and each gets a row although the first
    // and last are only partly covered.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Franquia_Distribuida"), 3);
    EXPECT_FALSE(isEnabled(w, "btGravarFranquiaDist"));

    db().exec("INSERT INTO Rirod_FichaT (contrato, Cliente, Data, Tempo, Status) VALUES ('K-1', 'C1', :d, '01:30', 0)",
              {{"d", QDateTime(QDate(2026, 2, 3), QTime(0, 0))}});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnRevisao"));
    EXPECT_EQ(prompts.lastText(), mensagensfranquia::terminoProcesso());
    EXPECT_EQ(scalar("SELECT Consumo FROM Rirod_Franquia_Distribuida WHERE Mes = 2").toDouble(), 1.5);
    // The time sheet of 01:30 counts as 1.5 hours in February. March then shows 30 - 1.5 = 28.5,
    // so the use of one month lowers the balance of the next.
    EXPECT_EQ(scalar("SELECT Saldo FROM Rirod_Franquia_Distribuida WHERE Mes = 3").toDouble(), 28.5);

    // With the contract in edit a period is not inserted.
    w->pedeEdicao();
    ASSERT_NE(w->estado(), TForm_Contratos::Estado::Navegando);
    ASSERT_TRUE(click(w, "btInserirFranquiaDist"));
    EXPECT_EQ(prompts.lastText(), mensagensfranquia::gravarContratoAntes());
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancela"));
    ASSERT_EQ(w->estado(), TForm_Contratos::Estado::Navegando);

    // Deleting takes the months along.
    abreAba("K-1", "TabFranquia");
    // This Yes is for the delete question. The earlier one was meant for cancelling the contract
    // edit.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarFranquiaDist"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Periodo_Franquia"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Franquia_Distribuida"), 0);
}

TEST_P(AbaFranquiaTest, GraceWindowsAreKept)
{
    db().exec("UPDATE Rirod_Contratos SET Fichat = 3, Limite_Ft = 10 WHERE Numero = 'K-1'");
    auto* w = abreAba("K-1", "TabFranquia");
    ASSERT_TRUE(w);
    // The grace panel needs Limite_Ft 10, set above before the tab was opened.
    EXPECT_TRUE(find<QWidget>(w, "pnlCarenciaFlexivel")->isVisibleTo(w));
    ASSERT_TRUE(click(w, "btInserirCarenciaFlex"));
    digita(w, "CarenciaFlex", "01/03/2026", "31/03/2026", 12);
    ASSERT_TRUE(click(w, "btGravarCarenciaFlex"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Carencia_Flex WHERE Numero_Contrato = 'K-1' AND Horas = 12"), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarCarenciaFlex"));
    EXPECT_EQ(prompts.lastText(), mensagensfranquia::apagarPeriodo());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Carencia_Flex"), 0);
}

TEST_P(AbaFranquiaTest, SavingANewPorMesesWindowRollsTheHoursOver)
{
    // HorasLancadas is in minutes: 1800 are 30 hours, which leaves 10 of the 40 unused.
    db().exec("UPDATE Rirod_Contratos SET Fichat = 3, Limite_Ft = 8, Horas_Franquia_Periodo = 40, HorasLancadas = 1800, "
              "Dt_FranquiaIni = :i, Dt_FranquiaFim = :f WHERE Numero = 'K-1'",
              {{"i", QDate(2026, 1, 1)}, {"f", QDate(2026, 1, 31)}});
    auto* w = abreAba("K-1", "TabFranquia");
    ASSERT_TRUE(w);
    // Both dates move from January to February, which makes this a new window whose save carries
    // the unused hours over.
    type(w, "edtDtFranquiaIni", "01/02/2026");
    type(w, "edtDtFranquiaFim", "28/02/2026");
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_TRUE(prompts.texts().contains(QString::fromUtf8(
        "Sobraram 10 horas de franquia do período anterior que serão somadas à franquia do novo período.")));
    // The new allowance is 40 + 10 = 50 hours. The minutes used start again at 0, and the old 1800
    // are kept in the history table.
    EXPECT_EQ(scalar("SELECT Horas_Franquia_Periodo FROM Rirod_Contratos WHERE Numero = 'K-1'").toDouble(), 50);
    EXPECT_EQ(scalar("SELECT HorasLancadas FROM Rirod_Contratos WHERE Numero = 'K-1'").toDouble(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Hist_Franquia WHERE Num_Contrato = 'K-1' AND Horas_Lancadas = 1800"), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(AbaFranquiaTest);

} // namespace
