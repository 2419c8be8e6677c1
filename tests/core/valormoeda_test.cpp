// Currency values, monetary correction, conversion and the hourly value.
#include "moneytest.h"

#include "core/money/valormoeda.h"
#include "core/routines/numeros.h"

namespace {

using namespace lavrix;
using namespace lavrix::core;
using test::dia;
using test::dinheiro;

// Adds rows to Rirod_ValorMoeda, from which the tests then read values, corrections and
// conversions. Each test states its own rows, since the results depend on which dates have a
// value.
class ValorMoedaTest : public test::MoneyDbTest {
protected:
    // Amounts are given as text and turned into values by m(). taxa fills ValorIndice and is
    // stored as null when left out; only the SELIC rows below give it.
    void valor(const char* indice, const QDateTime& data, const char* v, const char* taxa = nullptr, int sistema = 0)
    {
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, ValorIndice, Valor, Sistema) VALUES (:d, :i, :x, :v, :s)",
                  {{"d", data}, {"i", indice}, {"x", taxa ? m(taxa) : QVariant()}, {"v", m(v)}, {"s", sistema}});
    }
};

TEST_P(ValorMoedaTest, NearestValueAndTheCorrectionNote)
{
    valor("IGP", dia(2024, 3, 1), "100");
    valor("IGP", dia(2024, 3, 31), "131.5");
    // The note outlives the call that set it, so it is cleared before the first case.
    LimpaNotaCorrecao();
    const QString nota = "Reajuste com base no índice IGP da data : 31/03/2024 no valor de: 131,50";
    struct Caso {
        QDate data;
        const char* esperado;
        QString nota;
    } const casos[] = {
        {{2024, 3, 10}, "100.0000", nota},  // 9 days against 21
        {{2024, 3, 16}, "100.0000", nota},  // 15 against 15: the earlier
        {{2024, 3, 20}, "131.5000", nota},
        {{2024, 4, 20}, "131.5000", nota},  // no later value: the note stays
        {{2024, 2, 1}, "100.0000", "Reajuste com base no índice IGP da data : 01/03/2024 no valor de: 100,00"},
        {{2024, 3, 1}, "100.0000", "Reajuste com base no índice IGP da data : 01/03/2024 no valor de: 100,00"},
    };
    // The note names the first value on or after the date asked, even when the earlier one is
    // nearer and gets returned: 10 March yields 100 with a note about 31/03. The order of the
    // cases matters, because 20 April has no later value and keeps the note of the case before it.
    for (const Caso& c : casos) {
        EXPECT_EQ(GetValorMoeda("IGP", false, c.data).toString(4), c.esperado) << c.data.toString().toStdString();
        EXPECT_EQ(NotaCorrecao(), c.nota) << c.data.toString().toStdString();
    }
    // A symbol without values gives 0 and asks nothing, even with the question switched on.
    EXPECT_EQ(GetValorMoeda("XYZ", true, QDate(2024, 3, 1)), Currency());
    EXPECT_TRUE(prompts.records().isEmpty());

    prompts.answer(ui::Answer::No);
    // A refused value gives -1, which callers can tell from the 0 of a missing one.
    EXPECT_EQ(GetValorMoeda("IGP", true, QDate(2024, 3, 10)), Currency(-1));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().caption, "** ATENÇÃO **");
    // The question shows the date of the value found, 01/03, and not the 10/03 that was asked for.
    EXPECT_EQ(prompts.lastText(), " Confirma o uso do Valor de " + FormataValor(10, 4, 100) +
                                      " para uso da conversão da moeda IGP na data 01/03/2024 ?");
    prompts.answer(ui::Answer::Yes);
    // 25 March is 24 days after the first value and 6 before the second, so the second is offered.
    EXPECT_EQ(GetValorMoeda("IGP", true, QDate(2024, 3, 25)), dinheiro("131.5"));
    // Symbols compare without regard to case.
    EXPECT_EQ(GetValorMoeda("igp", false, QDate(2024, 3, 2)), Currency(100));
}

// The installation name and the symbol choose the formula. setInstalacao() holds until it is
// called again, so the order of the three groups matters.
TEST_P(ValorMoedaTest, CorrectionByInstallationAndIndex)
{
    valor("IPCA", dia(2024, 1, 1), "1000");
    valor("IPCA", dia(2024, 2, 1), "1012.5");
    valor("TJSP", dia(2024, 1, 1), "100");
    valor("TJSP", dia(2024, 1, 31), "110");
    valor("SELIC", dia(2024, 1, 1), "1000", "1000", 1);
    valor("SELIC", dia(2024, 2, 1), "1", "1");
    valor("SELIC", dia(2024, 3, 1), "2", "2");
    valor("SELIC", dia(2024, 4, 1), "3", "3");
    const Currency mil(1000);

    // General: the ratio of the index's values; a missing value gives 0.
    EXPECT_EQ(Fun_CorrigeValorMoeda("IPCA", QDate(2024, 1, 10), QDate(2024, 2, 15), mil), dinheiro("1012.5"));
    // No value exists on or before 31/12/2023, so the result is 0. The correction doesn't reach
    // forward to 1 January, as GetValorMoeda does for a date before the first value.
    EXPECT_EQ(Fun_CorrigeValorMoeda("IPCA", QDate(2023, 12, 31), QDate(2024, 2, 15), mil), Currency());
    EXPECT_EQ(Fun_CorrigeValorMoeda("TJSP", QDate(2024, 1, 1), QDate(2024, 1, 31), mil), Currency(1100));

    // Ulmo-SP's TJSP: the ratio plus 1 % per 30 days, pro rata.
    core::datamGer().setInstalacao("Ulmo-SP");
    // 1000 x 110/100 is 1100, and 30 days add 1 % of that: 1111. On the next line the index is
    // still 100 on 16 January, so 15 days add only 0.5 %: 1005.
    EXPECT_EQ(Fun_CorrigeValorMoeda("TJSP", QDate(2024, 1, 1), QDate(2024, 1, 31), mil), Currency(1111));
    EXPECT_EQ(Fun_CorrigeValorMoeda("TJSP", QDate(2024, 1, 1), QDate(2024, 1, 16), mil), dinheiro("1005"));
    EXPECT_EQ(Fun_CorrigeValorMoeda("TJSP", QDate(2023, 12, 1), QDate(2024, 1, 31), mil), Currency());
    // In lower case the values are still found, but the extra 1 % isn't added, so this gives the
    // plain ratio.
    EXPECT_EQ(Fun_CorrigeValorMoeda("tjsp", QDate(2024, 1, 1), QDate(2024, 1, 31), mil), Currency(1100));

    // Marvik's SELIC: the rates after the origin up to the final date, compounded.
    core::datamGer().setInstalacao("Marvik");
    // February's 1 % and March's 2 % apply: 1000 x 1.01 x 1.02 = 1030.2. Below, the origin is 1
    // February itself, whose rate is left out, so only the 2 % remains.
    EXPECT_EQ(Fun_CorrigeValorMoeda("Selic", QDate(2024, 1, 15), QDate(2024, 3, 10), mil), dinheiro("1030.2"));
    EXPECT_EQ(Fun_CorrigeValorMoeda("Selic", QDate(2024, 2, 1), QDate(2024, 3, 1), mil), Currency(1020));
    EXPECT_EQ(Fun_CorrigeValorMoeda("Selic", QDate(2023, 1, 1), QDate(2023, 3, 1), mil), Currency());
}

// A rate passed as empty is read from the table at the date given, and R$ needs no row. Into R$
// the amount is multiplied, out of it divided: 500 / 5 = 100.
TEST_P(ValorMoedaTest, ConversionReadsMissingRatesAtTheExchangeDate)
{
    valor("US$", dia(2024, 5, 1), "5");
    const QDate data(2024, 5, 10);
    EXPECT_EQ(ConverteValorMoeda("US$", "R$", Currency(100), data, {}, {}), Currency(500));
    EXPECT_EQ(ConverteValorMoeda("R$", "US$", Currency(500), data, {}, {}), Currency(100));
    // A rate passed by the caller wins over the stored 5.
    EXPECT_EQ(ConverteValorMoeda("US$", "R$", Currency(100), data, dinheiro("5.2"), {}), Currency(520));
    EXPECT_EQ(ConverteValorMoeda("EUR", "R$", Currency(100), data, {}, {}), Currency());
    // The only value dates from the next day and isn't used, so the result is 0.
    EXPECT_EQ(ConverteValorMoeda("US$", "R$", Currency(100), QDate(2024, 4, 30), {}, {}), Currency());
}

TEST_P(ValorMoedaTest, HourlyValueWithAdditionAndNonWorkingDaySurcharge)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Hora) VALUES ('A1', 'Ana', 100), ('A2', 'Bia', NULL)");
    db().exec("INSERT INTO Rirod_AdicionalFicha (codigo, valor) VALUES ('AUD', 10)");
    settings({{"Forca_cumprimento_Contr", 1}, {"Naoutil", m("50")}});
    const QDate sabado(2024, 5, 18), quarta(2024, 5, 15);
    // Must run before the loop below opens the lookups: while they are closed the result is 0,
    // although the rows exist.
    EXPECT_EQ(GetValorBasicoHora("A1", "AUD", sabado, true), Currency()); // the lookups are closed
    core::TDatam_Ger& dm = core::datamGer();
    for (const char* l : {"TAdvogado", "TAdicional"}) {
        dm.lookup(l)->setDatabase(db());
        dm.lookup(l)->open();
    }
    struct Caso {
        const char* advogado;
        const char* servico;
        QDate data;
        bool naoUtil;
        const char* esperado;
    } const casos[] = {
        {"A1", "AUD", sabado, true, "160.00"}, {"A1", "AUD", quarta, true, "110.00"},
        {"A1", "AUD", sabado, false, "110.00"}, {"A1", "", sabado, true, "150.00"},
        {"A1", "OUT", quarta, false, "100.00"}, {"A2", "AUD", sabado, true, "0.00"},
        {"A9", "AUD", sabado, true, "0.00"},
    };
    // The surcharge needs both a non-working day and the flag, and it isn't applied to the
    // addition: 100 + 10 + 50 = 160, not 165. A lawyer who is unknown or has no hourly value gets
    // 0, even with an addition.
    for (const Caso& c : casos)
        EXPECT_EQ(GetValorBasicoHora(c.advogado, c.servico, c.data, c.naoUtil).toString(), c.esperado)
            << c.advogado << " " << c.servico << " " << c.naoUtil;
    // With this setting off, the 10 of the service is left out and the surcharge stays: 100 + 50.
    settings({{"Forca_cumprimento_Contr", 0}});
    EXPECT_EQ(GetValorBasicoHora("A1", "AUD", sabado, true), Currency(150));
}

LAVRIX_INSTANTIATE_DB_TEST(ValorMoedaTest);

} // namespace
