// The rules of the multiple apportionment without the window: typed
// numbers, the linked editing of net, gross and percentage, formula lines,
// the closing checks and the rescaling of stored lines.
#include "payables/rules/rateiocusteio.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// The parse result is dereferenced unchecked, so a literal must be plain dot-decimal text such as
// "33.33".
Currency rc(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// The currency feeds the "R$" prefix that textosTotais puts before amounts; net and gross are the
// two bases a line's percentage is applied to.
OrigemRateio origemDe(const char* liquido, const char* bruto)
{
    OrigemRateio o;
    o.id = 7;
    o.moeda = QStringLiteral("R$");
    o.liquido = rc(liquido);
    o.bruto = rc(bruto);
    return o;
}

TEST(RateioCusteioRegras, TypedPercentagesAndGrossValues)
{
    struct Caso {
        const char* texto;
        // Expected answer of the decimals check, which is independent of the reading: "33.333" is
        // flagged here and still reads as 33333.
        bool casasDemais;
        // An empty optional means the text holds no number, as for "abc" and for an empty field,
        // which is not read as zero.
        std::optional<const char*> valor;
    };
    const Caso casos[] = {{"33,33", false, "33.33"},   {"33.333", true, "33333"}, {"1.234,50", false, "1234.50"},
                          {"-5", false, "-5"},          {"abc", false, std::nullopt}, {" 12.5 ", false, "12.5"},
                          {"1,234.5", false, "1234.5"}, {"", false, std::nullopt}};
    for (const Caso& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(percentualComMaisDeDuasCasas(t), c.casasDemais) << c.texto;
        const std::optional<Currency> lido = lePercentualDigitado(t);
        // Stops the test on a mismatch, so that c.valor can be dereferenced below whenever lido
        // holds a value.
        ASSERT_EQ(lido.has_value(), c.valor.has_value()) << c.texto;
        if (lido) EXPECT_EQ(*lido, rc(*c.valor)) << c.texto;
    }
}

TEST(RateioCusteioRegras, TheLineThatCompletesTakesTheRemainder)
{
    // Two lines of 33.33 % on 100.00; the third typed as the remainder.
    const OrigemRateio o = origemDe("100", "120");
    // On a net value of 100 a line's amount equals its percentage, so 33.33 serves as both.
    QList<LinhaRateioCusteio> linhas{{1, "S1", {}, {}, 0, {}, rc("33.33")}, {2, "S2", {}, {}, 0, {}, rc("33.33")}};
    const TotaisRateio outras = calculaTotais(o, linhas, {});
    EXPECT_EQ(outras.percentual, rc("66.66"));
    // 66.66 % of 120 is 79.992, held as 79.99. Rounding each line's 39.996 to cents first would
    // give 80.00 and leave the third line a different remainder.
    EXPECT_EQ(outras.bruto, rc("79.99"));

    // 33.34 is exactly 100 - 66.66, so the line completes the apportionment and its gross is the
    // remainder 120 - 79.99 = 40.01, not its own 33.34 % of 120, which is 40.008.
    const auto porLiquido = aoSairLiquido(o, outras, rc("33.34"), nullptr);
    ASSERT_TRUE(porLiquido);
    EXPECT_EQ(*porLiquido, (ValoresLinha{rc("33.34"), rc("33.34"), rc("120") - rc("79.99")}));
    // The flag says that the field was changed, and the empty value after it that the line had no
    // earlier percentage.
    const auto porPercentual = aoSairPercentual(o, outras, rc("33.34"), true, {}, nullptr);
    ASSERT_TRUE(porPercentual);
    EXPECT_EQ(porPercentual->liquido, rc("33.34"));
    // Typed from the gross side, 40.01 of 120 would be 33.3417 %. Because it is the whole gross
    // remainder, percentage and net take their remainders of 33.34 too.
    const auto porBruto = aoSairBruto(o, outras, rc("40.01"), nullptr);
    ASSERT_TRUE(porBruto);
    EXPECT_EQ(porBruto->percentual, rc("33.34"));
    EXPECT_EQ(porBruto->liquido, rc("33.34"));

    // Adding the completing line brings the net sum to 100, so nothing is left to apportion in the
    // texts below.
    linhas << LinhaRateioCusteio{3, "S3", {}, {}, 0, {}, porLiquido->liquido};
    const TotaisRateio totais = calculaTotais(o, linhas, {});
    EXPECT_TRUE(totais.completo());
    const TextosTotais t = textosTotais(o, totais);
    EXPECT_EQ(t.ratearPercentual, QStringLiteral("0,00 %"));
    EXPECT_EQ(t.ratearLiquido, QStringLiteral("R$ 0,00"));
    EXPECT_EQ(t.rateadoLiquido, QStringLiteral("R$ 100,00"));
}

TEST(RateioCusteioRegras, ALineThatDoesNotCompleteFollowsItsOwnFigure)
{
    // Amounts this small make the third decimal matter: 2.5 % of 0.10 is 0.0025 and goes to the
    // even 0.002, while 7.5 % is 0.0075 and goes to 0.008.
    const OrigemRateio o = origemDe("0.10", "0.20");
    // Empty totals stand for no other lines, so none of the small percentages below is a remainder
    // and each line is computed from its own figure.
    const TotaisRateio nada;
    // A percentage rounds its amounts to three decimals, ties to even.
    struct Caso {
        const char* pct;
        const char* liquido;
        const char* bruto;
    };
    for (const Caso& c : {Caso{"2.5", "0.002", "0.005"}, Caso{"7.5", "0.008", "0.015"}}) {
        const auto v = aoSairPercentual(o, nada, rc(c.pct), true, {}, nullptr);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->liquido, rc(c.liquido)) << c.pct;
        EXPECT_EQ(v->bruto, rc(c.bruto)) << c.pct;
    }
    // Unchanged field on a line that had a percentage: its exact figure stays.
    const auto mantido = aoSairPercentual(o, nada, rc("33.33"), false, rc("33.3333"), nullptr);
    ASSERT_TRUE(mantido);
    EXPECT_EQ(mantido->percentual, rc("33.3333"));
    // The figure already kept for the line changes nothing.
    TRateios r;
    // The key is the line's id, and the figures run percentage, net, gross: 10 % of 0.10 and of
    // 0.20. An empty result below means that there is nothing to update.
    r.grava(5, "S1", {rc("10"), rc("0.01"), rc("0.02")});
    EXPECT_FALSE(aoSairPercentual(o, nada, rc("10"), true, {}, r.busca(5)));
    EXPECT_FALSE(aoSairLiquido(o, nada, rc("0.01"), r.busca(5)));
    EXPECT_FALSE(aoSairBruto(o, nada, rc("0.02"), r.busca(5)));
    // The kept figures are what the line shows.
    const ValoresLinha v = valoresDaLinha(o, {5, "S1", {}, {}, 0, {}, rc("0.01")}, r);
    EXPECT_EQ(v.percentual, rc("10"));
    // Zero gross value: the percentage is 0.
    const auto semBruto = aoSairBruto(origemDe("100", "0"), nada, rc("10"), nullptr);
    ASSERT_TRUE(semBruto);
    EXPECT_TRUE(semBruto->percentual.isZero());
}

TEST(RateioCusteioRegras, AFormulaYieldsLinesAddingUpToTheValue)
{
    // 90 % on 1,000.00: the last line in sector order carries the 100.00.
    const QList<DetalheFormula> d{{"S2", {}, {}, 0, {}, rc("50")}, {"S1", "U1", "HON", 1, "C1", rc("40")}};
    const QList<LinhaRateioCusteio> l = linhasDaFormula(d, rc("1000"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].setor, QStringLiteral("S2"));
    EXPECT_EQ(l[0].valor, rc("600"));
    EXPECT_EQ(l[1].valor, rc("400"));
    EXPECT_EQ(l[1].codCusteio, QStringLiteral("C1"));
    // Thirds of 100.00: 33.33 each, the last in order takes 33.34.
    const QList<DetalheFormula> t{{"S3", {}, {}, 0, {}, rc("33.3333")}, {"S1", {}, {}, 0, {}, rc("33.3333")},
                                  {"S2", {}, {}, 0, {}, rc("33.3334")}};
    const QList<LinhaRateioCusteio> terc = linhasDaFormula(t, rc("100"));
    EXPECT_EQ(terc[0].valor, rc("33.34"));
    EXPECT_EQ(terc[1].valor + terc[2].valor, rc("66.66"));
}

TEST(RateioCusteioRegras, ClosingChecksTheSum)
{
    struct Caso {
        const char* soma;
        bool rateado;
        Fechamento esperado;
        bool okRecusa;
    };
    // The two checks differ at 99.99: closing tolerates one missing cent, the OK check does not.
    // Closing refuses a cent too many, and a zero sum raises the question only when the
    // apportioned flag is set.
    const Caso casos[] = {{"100", true, Fechamento::Aceito, false},
                          {"99.99", true, Fechamento::Aceito, true},
                          {"99.98", true, Fechamento::Impossivel, true},
                          {"100.01", true, Fechamento::Impossivel, true},
                          {"0", true, Fechamento::PerguntaSemRateio, true},
                          {"0", false, Fechamento::Aceito, true}};
    for (const Caso& c : casos) {
        EXPECT_EQ(verificaFechamento(rc(c.soma), rc("100"), c.rateado), c.esperado) << c.soma;
        EXPECT_EQ(okRecusado(true, rc(c.soma), rc("100")), c.okRecusa) << c.soma;
    }
    // With the first argument false even a zero sum against 100 is not refused.
    EXPECT_FALSE(okRecusado(false, {}, rc("100")));
}

TEST(RateioCusteioRegras, RescalingLeavesTheLinesOnTheNewValue)
{
    struct Caso {
        QList<Currency> antes;
        // 0 rounds each share to cents and 2 cuts it. Halves tell them apart: 500.01 twice is a
        // cent over, 500.00 twice a cent short, and the last line absorbs either.
        int modo;
        QList<Currency> depois;
    };
    const QList<Currency> tercos{rc("333.33"), rc("333.33"), rc("333.34")};
    const QList<Currency> metades{rc("500"), rc("500")};
    // Thirds to 1,000.01: each share is 333.3333 or 333.3433, so both
    // settings give 333.33, 333.33, 333.34 and the last takes the cent.
    // Halves: 500.005 each, rounded up (the last gives the surplus back) or cut.
    const Caso casos[] = {{tercos, 0, {rc("333.33"), rc("333.33"), rc("333.35")}},
                          {tercos, 2, {rc("333.33"), rc("333.33"), rc("333.35")}},
                          {metades, 0, {rc("500.01"), rc("500")}},
                          {metades, 2, {rc("500"), rc("500.01")}}};
    for (const Caso& c : casos) EXPECT_EQ(recalculaValores(c.antes, rc("1000.01"), c.modo), c.depois) << c.modo;
    const QList<Currency> antes = tercos;
    // An unchanged total must return the stored cents as they were.
    EXPECT_EQ(recalculaValores(antes, rc("1000"), 0), antes);
    // Lines that add up to zero give no proportion to scale by, so they stay at zero and the 50 is
    // not handed out.
    EXPECT_EQ(recalculaValores({Currency(), Currency()}, rc("50"), 0), (QList<Currency>{Currency(), Currency()}));
    // 333.33 * 250 / 1000 keeps four decimals, since rounding to cents is left to the caller; a
    // zero total gives zero instead of a division.
    EXPECT_EQ(valorProporcional(rc("333.33"), rc("1000"), rc("250")), rc("83.3325"));
    EXPECT_TRUE(valorProporcional(rc("10"), Currency(), rc("250")).isZero());
}

} // namespace
