// The accumulated values of currencies, indexes and factors and the date
// difference they count interest periods with.
#include "registries/rules/valoresmoeda.h"
#include "support/dbtest.h"

#include "registriestest.h"

using namespace lavrix;
using namespace lavrix::registries;

namespace {

// The second argument pair is a date range and the first argument picks the unit: 0 days, 1
// months, 2 years. Months and years count the boundaries crossed, not the full periods elapsed:
// 31/12/2019 to 01/01/2020 is one day but also one month and one year, while 01/01 to 31/12/2021
// is 364 days and still 0 years. A reversed range gives negative counts.
TEST(PeriodosEntre, CountsCalendarBoundariesAsTheDatabaseDid)
{
    struct Caso {
        QDate de, ate;
        int dias, meses, anos;
    };
    const Caso casos[] = {
        {QDate(2019, 12, 31), QDate(2020, 1, 1), 1, 1, 1},
        {QDate(2021, 1, 1), QDate(2021, 12, 31), 364, 11, 0},
        {QDate(2021, 1, 31), QDate(2021, 2, 1), 1, 1, 0},
        {QDate(2020, 2, 28), QDate(2020, 3, 1), 2, 1, 0}, // the leap day counts
        {QDate(2020, 3, 1), QDate(2020, 2, 28), -2, -1, 0},
        {QDate(1899, 12, 30), QDate(1900, 1, 30), 31, 1, 1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PeriodosEntre(0, c.de, c.ate), c.dias) << c.de.toString().toStdString();
        EXPECT_EQ(PeriodosEntre(1, c.de, c.ate), c.meses) << c.de.toString().toStdString();
        EXPECT_EQ(PeriodosEntre(2, c.de, c.ate), c.anos) << c.de.toString().toStdString();
    }
}

// Each test enters a currency and its raw values, runs CalculaValoresAcumulados for the code and
// compares the rows as text.
class ValoresMoeda : public test::DbTest {
protected:
    // The symbol doubles as the description. juros goes through Currency::parse, so the rate is
    // stored as a decimal and not as a double; the result is dereferenced unchecked, so the text
    // must be a valid number. In the tests below, correcao 1 is simple and 2 compound interest,
    // and periodo 1 charges by month and 2 by year.
    void moeda(int codigo, const char* simbolo, int tipo, int correcao = 0, const char* juros = "0", int periodo = 0)
    {
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Simbolo, Descricao, Moeda_Indice, Correcao, Juros, Periodo_correcao) "
                  "VALUES (:c, :s, :s, :t, :co, :j, :p)",
                  {{"c", codigo}, {"s", simbolo}, {"t", tipo}, {"co", correcao},
                   {"j", QVariant::fromValue(*Currency::parse(QString::fromLatin1(juros)))}, {"p", periodo}});
    }
    // Stores only the entered value; the accumulated one is left to the calculation. Sistema 0
    // marks an entered row, as opposed to the generated base row, which reads back as 1.
    void valor(int codigo, const char* simbolo, QDate data, double v)
    {
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, Codigo, CodigoM, ValorIndice, Sistema) VALUES (:d, :c, :s, :v, 0)",
                  {{"d", QDateTime(data, QTime(0, 0))}, {"c", codigo}, {"s", simbolo}, {"v", v}});
    }
    QStringList linhas(const char* simbolo) { return test::linhasValorMoeda(db(), QString::fromLatin1(simbolo)); }
};

TEST_P(ValoresMoeda, IndexGetsItsBaseRowAndAccumulatesVariations)
{
    // The base row is dated one day before the first value and holds 1000. Each entry is a
    // percentage on the row before: 1000 × 1.01 = 1010, then 1010 × 1.02 = 1030.20.
    moeda(10, "IPCX", TipoMoedaIndice);
    valor(10, "IPCX", QDate(2021, 1, 31), 1.0);
    valor(10, "IPCX", QDate(2021, 2, 28), 2.0);
    CalculaValoresAcumulados(db(), 10);
    EXPECT_EQ(linhas("IPCX"), QStringList({"30/01/2021|1000.0000|1", "31/01/2021|1010.0000|0", "28/02/2021|1030.2000|0"}));
    // Run again: the same rows (the base row is rebuilt, not added).
    CalculaValoresAcumulados(db(), 10);
    EXPECT_EQ(linhas("IPCX").size(), 3);
}

TEST_P(ValoresMoeda, SimpleAndCompoundInterestAndFactors)
{
    // A currency gets no base row, so its first value stands as entered. The second is one month
    // later: 5.00 + 1 % of 5.00 = 5.05.
    moeda(1, "USX", TipoMoedaMoeda, 1, "1", 1);
    valor(1, "USX", QDate(2021, 3, 10), 5.0);
    valor(1, "USX", QDate(2021, 4, 10), 5.0);
    CalculaValoresAcumulados(db(), 1);
    EXPECT_EQ(linhas("USX"), QStringList({"10/03/2021|5.0000|0", "10/04/2021|5.0500|0"}));

    // Compound, yearly, on an index: rate × years × previous value.
    moeda(2, "IDX", TipoMoedaIndice, 2, "10", 2);
    // 31/12 and 01/01 are one day apart but cross a year boundary, so a whole year of interest is
    // due between them.
    valor(2, "IDX", QDate(2020, 12, 31), 0.0);
    valor(2, "IDX", QDate(2021, 1, 1), 1.0);
    valor(2, "IDX", QDate(2023, 6, 1), 0.5);
    CalculaValoresAcumulados(db(), 2);
    // Base 30/12/2020 = 1000; 31/12: 1000 + 0 (same year); 01/01: 1010 + 10 % of 1000 = 1110;
    // 2023: 1110 × 1.005 = 1115.55 + 2 years × 10 % of 1110 = 222 → 1337.55.
    EXPECT_EQ(linhas("IDX"), QStringList({"30/12/2020|1000.0000|1", "31/12/2020|1000.0000|0",
                                          "01/01/2021|1110.0000|0", "01/06/2023|1337.5500|0"}));

    // A factor keeps what was entered, at the column's four decimals.
    moeda(3, "FTR", TipoMoedaFator, 0, "0", 3);
    valor(3, "FTR", QDate(2021, 5, 1), 1.123456);
    CalculaValoresAcumulados(db(), 3);
    EXPECT_EQ(linhas("FTR"), QStringList({"01/05/2021|1.1235|0"}));
    // The entered value keeps all six decimals; only the accumulated one is rounded. Comparing
    // whole millionths avoids a floating-point comparison.
    EXPECT_EQ(MilionesimosDe(db().scalar("SELECT ValorIndice FROM Rirod_ValorMoeda WHERE CodigoM = 'FTR'")), 1123456);
}

TEST_P(ValoresMoeda, DeletingAMiddleValueChangesEveryLaterFactor)
{
    moeda(10, "IPCX", TipoMoedaIndice);
    valor(10, "IPCX", QDate(2021, 1, 31), 1.0);
    valor(10, "IPCX", QDate(2021, 2, 28), 2.0);
    valor(10, "IPCX", QDate(2021, 3, 31), 10.0);
    CalculaValoresAcumulados(db(), 10);
    // 1030.20 × 1.10 = 1133.22; without February the same 10 % applies to 1010 and gives 1111.
    EXPECT_EQ(linhas("IPCX").last(), "31/03/2021|1133.2200|0");
    // The date is bound at midnight because valor() stores it so. The DELETE does not touch the
    // later rows, hence the second calculation.
    db().exec("DELETE FROM Rirod_ValorMoeda WHERE CodigoM = 'IPCX' AND Data = :d", {{"d", QDateTime(QDate(2021, 2, 28), QTime(0, 0))}});
    CalculaValoresAcumulados(db(), 10);
    EXPECT_EQ(linhas("IPCX"), QStringList({"30/01/2021|1000.0000|1", "31/01/2021|1010.0000|0", "31/03/2021|1111.0000|0"}));
}

LAVRIX_INSTANTIATE_DB_TEST(ValoresMoeda);

} // namespace
