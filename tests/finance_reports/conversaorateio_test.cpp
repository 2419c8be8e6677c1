// The currency conversion of the financial reports against hand values on a
// small table of rates, a record's payments converted, and the apportioned
// shares of records, live and at a snapshot date.
#include "core/money/faturamento.h"
#include "core/session.h"
#include "finance_reports/data/fontesrateio.h"
#include "finance_reports/rules/conversaomoedas.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// The text must be a number Currency can parse, because the parsed result is dereferenced without
// a check.
Currency vFin(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
QDate diaFin(int d) { return QDate(2026, 3, d); }

class ConversaoFinanceiraTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A rate holds from its date until the next row of the same currency: 5 March reads 5 for
        // US$, 10 March reads 5.5. ZER has a row holding 0, while GBP and R$ have none, so the
        // cases reach the rate 1 by different ways.
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d1, 'US$', 5), (:d1, 'EUR', 6), "
                  "(:d10, 'US$', 5.5), (:d1, 'ZER', 0)",
                  {{"d1", diaFin(1).startOfDay()}, {"d10", diaFin(10).startOfDay()}});
    }
};

// The value is multiplied by the origin's rate and divided by the destination's: 100 EUR × 6 / 5 =
// 120 US$. The result keeps four decimals, so 10 / 5.5 = 1.81818… is expected as 1.8182.
TEST_P(ConversaoFinanceiraTest, ConvertsThroughReaisWithFourDecimals)
{
    ConversorMoedas c(db());
    // taxaOrigem and taxaDestino count only with modo 1, and even there a 0 sends the conversion
    // back to the table: 100 R$ with a destination rate of 0 gives 100 / 5 = 20.
    const struct {
        const char* caso;
        const char* origem;
        const char* destino;
        const char* valor;
        QDate data;
        const char* taxaOrigem;
        const char* taxaDestino;
        int modo;
        const char* esperado;
    } casos[] = {
        {"R$ to US$", "R$", "US$", "100", diaFin(5), "0", "0", 0, "20"},
        {"US$ to R$", "US$", "R$", "100", diaFin(5), "0", "0", 0, "500"},
        {"EUR to US$", "EUR", "US$", "100", diaFin(5), "0", "0", 0, "120"},
        {"equal currencies", "US$", "us$", "123.4567", diaFin(5), "0", "0", 0, "123.4567"},
        {"empty currency is reais", "", "R$", "10", diaFin(5), "0", "0", 0, "10"},
        {"no rate yet counts as 1", "US$", "R$", "100", QDate(2026, 2, 1), "0", "0", 0, "100"},
        {"unknown currency counts as 1", "GBP", "R$", "100", diaFin(5), "0", "0", 0, "100"},
        {"a zero rate counts as 1", "ZER", "R$", "100", diaFin(5), "0", "0", 0, "100"},
        {"mode 1 uses the given rate", "US$", "R$", "100", diaFin(5), "5.2", "0", 1, "520"},
        {"mode 1 reads a rate given as 0", "R$", "US$", "100", diaFin(5), "0", "0", 1, "20"},
        {"mode 0 ignores the given rate", "US$", "R$", "100", diaFin(5), "5.2", "0", 0, "500"},
        {"four decimals", "R$", "US$", "10", diaFin(10), "0", "0", 0, "1.8182"},
    };
    // One converter serves every case, so the US$ rate has to follow the date asked for: 5 on 5
    // March, 1 on 1 February before the first row, 5.5 on 10 March.
    for (const auto& k : casos)
        EXPECT_EQ(c.converte(QString::fromLatin1(k.origem), QString::fromLatin1(k.destino), vFin(k.valor), k.data,
                             vFin(k.taxaOrigem), vFin(k.taxaDestino), k.modo),
                  vFin(k.esperado))
            << k.caso;
}

// Each payment carries its own rate in valorCambioBX, and that rate wins over the table: the
// payment of 5 March gives 100 × 5.2 = 520, where the table's 5 would give 500.
TEST_P(ConversaoFinanceiraTest, ARecordsPaymentsConvertEachAtItsOwnRate)
{
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Valor, Moeda) VALUES ('1', 'C1', 'R', 200, "
                                "'US$') RETURNING Cpr_ident")
                        .toInt();
    const int vazio = db().scalar("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Valor, Moeda) VALUES ('2', 'C1', 'R', 200, "
                                  "'US$') RETURNING Cpr_ident")
                          .toInt();
    // Payments hang on the first record through Ident_Cpr. The same day fills both the payment
    // date and the date of its exchange rate.
    auto baixa = [&](const char* valor, const char* desconto, int dia, const char* cambio) {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                  "Dt_baixa, Portador, Ident_Cpr, moeda, Desconto, dataCambioBX, valorCambioBX) VALUES ('FAT', '1', 'C1', 'R', "
                  "'FAT', '1', 'HON', :v, 'S', :d, 'B1', :c, 'US$', :ds, :d, :t)",
                  {{"v", vFin(valor).toVariant()}, {"ds", vFin(desconto).toVariant()}, {"d", diaFin(dia).startOfDay()},
                   {"c", cpr}, {"t", vFin(cambio).toVariant()}});
    };
    baixa("100", "10", 5, "5.2");
    baixa("50", "0", 10, "5.6");
    baixa("-50", "0", 10, "5.6"); // the reversal of the second
    ConversorMoedas c(db());
    EXPECT_EQ(c.RetornaBaixaConvertidaMoeda(QStringLiteral("R$"), cpr, false), vFin("520"));
    // With the flag true the discount is added before converting: (100 + 10) × 5.2 = 572.
    EXPECT_EQ(c.RetornaBaixaConvertidaMoeda(QStringLiteral("R$"), cpr, true), vFin("572"));
    EXPECT_EQ(c.RetornaBaixaConvertidaMoeda(QStringLiteral("US$"), cpr, false), vFin("100"));
    // 100 × 5.2 / 6, and the payment and its reversal cancel out.
    EXPECT_EQ(c.RetornaBaixaConvertidaMoeda(QStringLiteral("EUR"), cpr, false), vFin("86.6667"));
    // A record without payments gives zero, even with discounts asked for.
    EXPECT_EQ(c.RetornaBaixaConvertidaMoeda(QStringLiteral("R$"), vazio, true), Currency());
}

// One record with two apportionment lines and one without any, read through the query that
// fonteRateio builds. GravaHistoricoCPR takes no connection, so the fixture also hands the test
// database to core.
class FontesRateioTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        core::setDatabase(db());
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF) VALUES ('C1', 'Cliente Um', 'C')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Unidade Um'), ('U2', 'Unidade Dois')");
        rateado = db().scalar("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Tipolan, Centro, Unidade, Valor) VALUES "
                              "('1', 'C1', 'R', 'HON', 'S0', 'U1', 100) RETURNING Cpr_ident")
                      .toInt();
        inteiro = db().scalar("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Tipolan, Centro, Unidade, Valor) VALUES "
                              "('2', 'C1', 'R', 'HON', 'S0', 'U1', 30) RETURNING Cpr_ident")
                      .toInt();
        // The S1 line fills its own launch type, unit and cost object, while S2 leaves them null.
        // The amounts 60 and 40 add up to the record's 100.
        db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or, TipoLan, Unidade, TipoCusteio, CodCusteio) "
                  "VALUES ('S1', 60, :o, 'DESP', 'U2', 1, 'C1'), ('S2', 40, :o, NULL, NULL, NULL, NULL)",
                  {{"o", rateado}});
    }
    void TearDown() override
    {
        // The shared handle is replaced before the base class tears down, so core does not hold on
        // to this test's database.
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }

    // Centro, Valor, TipoLan, Unidade, TipoCusteio, DescCusteio, DescUnidade of a record's shares.
    QStringList partes(int cpr, bool usaRateioUCusteio, const std::optional<QDateTime>& data = std::nullopt)
    {
        // The source is a query text with its own parameters, so it is wrapped as a subquery and
        // the record's id is added to those parameters instead of replacing them.
        const db::SqlCondition f = fonteRateio(OrigemRateioFin::Registros, usaRateioUCusteio, data);
        db::Params p = f.params();
        p.insert(QStringLiteral("id"), cpr);
        db::Query q = db().select("SELECT * FROM (" + f.text() + ") RT WHERE RT.Cpr_ident = :id ORDER BY RT.Centro", p);
        QStringList r;
        while (q.next())
            r << QStringList{q.text("Centro"), q.money(QStringLiteral("Valor")).toString(4), q.text("TipoLan"), q.text("Unidade"),
                             q.text("TipoCusteio"), q.text("DescCusteio"), q.text("DescUnidade")}
                     .join(QLatin1Char('|'));
        return r;
    }

    int rateado = 0;
    int inteiro = 0;
};

TEST_P(FontesRateioTest, TwoLinesGiveTwoSharesAndNoLinesTheRecordItself)
{
    // With the flag off, launch type and unit stay the record's HON and U1 although the S1 line
    // names DESP and U2; sector, amount and cost object still come from the line.
    EXPECT_EQ(partes(rateado, false), (QStringList{"S1|60.0000|HON|U1|Cliente|Cliente Um|Unidade Um",
                                                   "S2|40.0000|HON|U1|||Unidade Um"}));
    // With the flag on, S1 takes its own DESP and U2, while the nulls of S2 fall back on the
    // record's HON and U1.
    EXPECT_EQ(partes(rateado, true), (QStringList{"S1|60.0000|DESP|U2|Cliente|Cliente Um|Unidade Dois",
                                                  "S2|40.0000|HON|U1|||Unidade Um"}));
    // Without lines there is one share, the full 30 at the record's own sector S0, even with the
    // flag on.
    EXPECT_EQ(partes(inteiro, true), QStringList{"S0|30.0000|HON|U1|||Unidade Um"});
}

// Between the two snapshots 5 moves from S1 to S2, so d1 must still give 60 and 40 and d2 gives 55
// and 45. The first snapshot has to be written before the updates, or the old amounts would be
// lost.
TEST_P(FontesRateioTest, TheSnapshotGivesTheLinesOfItsDate)
{
    const QDateTime d1(QDate(2026, 3, 1), QTime()), d2(QDate(2026, 3, 2), QTime());
    core::GravaHistoricoCPR(d1);
    db().exec("UPDATE Rirod_Rateio_CPR_Setor SET Valor_R = Valor_R - 5 WHERE Setor = 'S1'");
    db().exec("UPDATE Rirod_Rateio_CPR_Setor SET Valor_R = Valor_R + 5 WHERE Setor = 'S2'");
    core::GravaHistoricoCPR(d2);
    EXPECT_EQ(partes(rateado, true, d1), (QStringList{"S1|60.0000|DESP|U2|Cliente|Cliente Um|Unidade Dois",
                                                      "S2|40.0000|HON|U1|||Unidade Um"}));
    EXPECT_EQ(partes(rateado, true, d2), (QStringList{"S1|55.0000|DESP|U2|Cliente|Cliente Um|Unidade Dois",
                                                      "S2|45.0000|HON|U1|||Unidade Um"}));
    EXPECT_EQ(partes(inteiro, true, d2), QStringList{"S0|30.0000|HON|U1|||Unidade Um"});
}

LAVRIX_INSTANTIATE_DB_TEST(ConversaoFinanceiraTest);
LAVRIX_INSTANTIATE_DB_TEST(FontesRateioTest);

} // namespace
} // namespace lavrix::test
