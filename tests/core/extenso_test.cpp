#include "core/datamodule/tdatam_ger.h"
#include "core/routines/extenso.h"
#include "platform/text/texthelpers.h"

#include <gtest/gtest.h>

using namespace lavrix::core;
using lavrix::Currency;

namespace {
using ::lavrix::text::s;
QString reais(const char* valor, bool tresSemAcento = false)
{
    int largura = 1000;
    return ValorPorExtenso(largura, s("REAL"), s("REAIS"), *Currency::parse(QString::fromLatin1(valor)), tresSemAcento);
}
} // namespace

TEST(Extenso, WorkedAmounts)
{
    struct Case { const char* valor; const char* texto; };
    const Case cases[] = {
        {"1", "UM REAL"},
        {"2", "DOIS  REAIS"},
        {"1000", "HUM MIL  REAIS"},
        {"1001", "HUM MIL  E UM  REAIS"},
        {"1000000", "HUM MILHAO  DE  REAIS"},
        {"2000000", "DOIS MILHOES  DE  REAIS"},
        {"1000000000", "HUM BILHAO  DE  REAIS"},
        {"2000001000", "DOIS BILHOES  E UM MIL  REAIS"},
        {"1099", "HUM MIL  E NOVENTA E NOVE  REAIS"},
        {"1120", "HUM MIL CENTO E VINTE  REAIS"},
        {"1100", "HUM MIL  E CEM  REAIS"},
        {"0.01", "UM CENTAVO "},
        {"0.50", "CINQUENTA CENTAVOS."},
        {"3.50", "TRÊS  REAIS E CINQUENTA CENTAVOS."},
        {"1.01", "UM REAL E UM CENTAVO "},
        {"0", ""},
        {"0.004", ""},
        {"0.005", "UM CENTAVO "},
        {"101", "CENTO E UM  REAIS"},
        {"200", "DUZENTOS  REAIS"},
        {"1001000", "HUM MILHAO  E UM MIL  REAIS"},
        {"999999999999.99",
         "NOVECENTOS E NOVENTA E NOVE BILHOES NOVECENTOS E NOVENTA E NOVE MILHOES NOVECENTOS E NOVENTA E NOVE MIL "
         "NOVECENTOS E NOVENTA E NOVE  REAIS E NOVENTA E NOVE CENTAVOS."},
        {"15013", "QUINZE MIL  E TREZE  REAIS"},
    };
    for (const auto& c : cases) EXPECT_EQ(reais(c.valor), s(c.texto)) << c.valor;
    EXPECT_EQ(reais("3.50", true), s("TRES  REAIS E CINQUENTA CENTAVOS."));
    EXPECT_EQ(reais("33.03", true), s("TRINTA E TRES  REAIS E TRES CENTAVOS."));
    // The profile "Merrow" writes TRES; others TRÊS (the code is compared exactly).
    int largura = 100;
    datamGer().setInstalacao(s("merrow"));
    EXPECT_EQ(ValorPorExtenso(largura, s("REAL"), s("REAIS"), Currency(3)), s("TRÊS  REAIS"));
    datamGer().setInstalacao(s("Merrow"));
    EXPECT_EQ(ValorPorExtenso(largura, s("REAL"), s("REAIS"), Currency(3)), s("TRES  REAIS"));
    datamGer().setInstalacao(QString());
}

TEST(Extenso, LineBreakPosition)
{
    int largura = 20;
    const QString t = ValorPorExtenso(largura, s("REAL"), s("REAIS"), *Currency::parse(u"1234.56"));
    ASSERT_GT(t.size(), 20);
    EXPECT_EQ(largura, t.left(20).lastIndexOf(QLatin1Char(' ')));
    EXPECT_EQ(t.at(largura), QLatin1Char(' '));
    int cabe = 80;
    ValorPorExtenso(cabe, s("REAL"), s("REAIS"), Currency(2));
    EXPECT_EQ(cabe, 80);
    int semBranco = 3;
    ValorPorExtenso(semBranco, s("REAL"), s("REAIS"), *Currency::parse(u"0.50"));
    EXPECT_EQ(semBranco, 0);
}

TEST(Extenso, Groups)
{
    EXPECT_EQ(CentenaPorExtenso(0), s(""));
    EXPECT_EQ(CentenaPorExtenso(100), s("CEM"));
    EXPECT_EQ(CentenaPorExtenso(120), s("CENTO E VINTE"));
    EXPECT_EQ(CentenaPorExtenso(19), s("DEZENOVE"));
    EXPECT_EQ(CentenaPorExtenso(903), s("NOVECENTOS E TRÊS"));
}

TEST(Extenso, AnyWidthAndAmountOutsideTheRange)
{
    // Amounts without words give the empty text, whatever the width; a width
    // below 1 on a text gives a first line of 0 characters.
    struct Case {
        const char* valor;
        int largura;
        const char* texto;
        int larguraDepois;
    };
    const Case cases[] = {
        {"0", -1, "", 0},
        {"0", 0, "", 0},
        {"0", 10, "", 10},
        {"-5", -3, "", 0},
        {"-5", 40, "", 40},
        {"-0.01", 40, "", 40},
        {"1000000000000", -1, "", 0},
        {"1000000000000", 40, "", 40},
        {"999999999999.995", 40, "", 40}, // rounds to 10^12
        {"1234000000000", 500, "", 500},  // would wrap to DUZENTOS E TRINTA E QUATRO BILHOES
        {"2", -7, "DOIS  REAIS", 0},
        {"2", 0, "DOIS  REAIS", 0},
        {"2", 1, "DOIS  REAIS", 0},
        {"2", 5, "DOIS  REAIS", 4},
    };
    for (const auto& c : cases) {
        int largura = c.largura;
        EXPECT_EQ(ValorPorExtenso(largura, s("REAL"), s("REAIS"), *Currency::parse(QString::fromLatin1(c.valor)), false),
                  s(c.texto))
            << c.valor << " / " << c.largura;
        EXPECT_EQ(largura, c.larguraDepois) << c.valor << " / " << c.largura;
    }
}
