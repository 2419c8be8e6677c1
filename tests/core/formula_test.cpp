// Object-value formulas: what parses, what is refused, and the value over a
// row (NULLs, a divisor of 0, precedence and signs).
#include "core/routines/formula.h"
#include "platform/money/currency.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lavrix;
using namespace lavrix::core;

namespace {

// The row mixes value types on purpose: plain doubles, a Currency variant, a NULL and a zero to
// divide by. Its keys are lower case, so $VALOR_CORRIGIDO is found only if the parser folds the
// name.
const QVariantHash kLinha = {
    {QStringLiteral("valor_corrigido"), 1234.5}, {QStringLiteral("valor"), Currency(1000).toVariant()},
    {QStringLiteral("perc_multa"), 2.0},         {QStringLiteral("valor_livre_1"), QVariant()},
    {QStringLiteral("valor_multa"), 0.0},
};

// "recusa" for a refused formula, "nulo" for an empty result, else the value
// with four decimals.
QString resultado(const char* formula)
{
    // The tree is evaluated only after ok(), so a refusal and an empty result stay two distinct
    // outcomes.
    const FormulaAnalisada f = parseFormula(QString::fromUtf8(formula));
    if (!f.ok()) return QStringLiteral("recusa");
    const std::optional<double> v = avalia(f.arvore, kLinha);
    return v ? QString::number(*v, 'f', 4) : QStringLiteral("nulo");
}

TEST(Formula, EvaluatesOverARowAndRefusesWhatIsNotAFormula)
{
    // The row makes order visible: 1000 + 1234.5 * 2 is 3469, and with brackets 4469. Equal
    // operators group from the left: 1000 / 4 / 2 is 125, not 500, and 1000 - 10 - 5 is 985, not
    // 995. A comma works as a decimal mark and an empty formula is worth 0. 1--1 is refused
    // because two joined minus signs open an SQL comment; a negative operand goes in brackets.
    const std::pair<const char*, const char*> casos[] = {
        // valid
        {" $valor_corrigido * 0.1 ", "123.4500"},
        {"$valor + $valor_corrigido * 2", "3469.0000"},
        {"($valor + $valor_corrigido) * 2", "4469.0000"},
        {"$valor / 4 / 2", "125.0000"},
        {"$valor - 10 - 5", "985.0000"},
        {"-$valor + 1", "-999.0000"},
        {"2 * (-$perc_multa)", "-4.0000"},
        {"$VALOR_CORRIGIDO", "1234.5000"},
        {"1,5 * 2", "3.0000"},
        {"", "0.0000"},
        // NULL and a divisor of 0 leave the cell empty
        {"$valor + $valor_livre_1", "nulo"},
        {"$valor / $valor_multa", "nulo"},
        // refused: separator, comments, unknown token, function call, syntax
        {"$valor; DELETE FROM Rirod_Pastas", "recusa"},
        {"$valor -- comentario", "recusa"},
        {"1--1", "recusa"},
        {"$valor /* x */", "recusa"},
        {"$senha", "recusa"},
        {"abs($valor)", "recusa"},
        {"$valor($valor)", "recusa"},
        {"($valor", "recusa"},
        {"$valor)", "recusa"},
        {"$valor *", "recusa"},
        {"$valor 2", "recusa"},
        {"* 2", "recusa"},
    };
    for (const auto& [formula, esperado] : casos)
        EXPECT_EQ(resultado(formula), QString::fromUtf8(esperado)) << formula;
}

TEST(Formula, RefusalNamesTheReasonAndColumnsAreListedOnce)
{
    const FormulaAnalisada desconhecido = parseFormula(QStringLiteral("1 + $xyz"));
    ASSERT_FALSE(desconhecido.ok());
    EXPECT_TRUE(desconhecido.erro.contains(QStringLiteral("$xyz")));
    // The position counts from 0 and points at the dollar sign: 1, blank, plus, blank, then $ at
    // 4.
    EXPECT_EQ(desconhecido.posicao, 4);

    // $Valor and $valor are one column once folded to lower case. The list keeps the order of
    // first use.
    const FormulaAnalisada f = parseFormula(QStringLiteral("$valor * $perc_multa + $Valor"));
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.arvore.colunas(), (QStringList{QStringLiteral("valor"), QStringLiteral("perc_multa")}));

    // A caller's own list of columns.
    EXPECT_TRUE(parseFormula(QStringLiteral("$extra"), {QStringLiteral("extra")}).ok());
    // A caller's list replaces the default columns instead of extending them, so valor is unknown
    // here.
    EXPECT_FALSE(parseFormula(QStringLiteral("$valor"), {QStringLiteral("extra")}).ok());
}

TEST(Formula, BaseColumnsAreFormulaFields)
{
    // A base column without a caption would be one that the formula fields do not know.
    for (const QString& c : ColunasBaseFormula()) EXPECT_FALSE(LegendaCampoFormula(c).isEmpty()) << c.toStdString();
    // The lookup trims blanks and folds case, and answers the stored spelling. A name outside the
    // base list, such as perc_inss below, gives an empty string.
    EXPECT_EQ(ColunaBase(QStringLiteral(" VALOR_JUROS ")), QStringLiteral("valor_juros"));
    EXPECT_TRUE(ColunaBase(QStringLiteral("perc_inss")).isEmpty());
    // The default must come back unchanged from the lookup, so it has to be written in its normal
    // form already.
    EXPECT_EQ(ColunaBase(ColunaBasePadrao()), ColunaBasePadrao());
}

} // namespace
