#include "core/routines/cpfcnpj.h"
#include "support/scriptedprompts.h"
#include "platform/text/texthelpers.h"

#include <gtest/gtest.h>

using namespace lavrix::core;

namespace {
using ::lavrix::text::s;
const QString kInvalido = s("CPF/CGC Invalido");
const QString kDigito = s("Digito Verificador Invalido");
} // namespace

TEST(CpfCnpj, CheckDigits)
{
    EXPECT_EQ(DigitosVerificadoresCPF(s("529982247")), s("25"));
    EXPECT_EQ(DigitosVerificadoresCNPJ(s("112223330001")), s("81"));
    struct Case { const char* text; bool ok; };
    const Case cases[] = {
        {"52998224725", true},     {"529.982.247-25", true}, {"52998224726", false}, {"52998224735", false},
        {"11111111111", false},    {"111.111.111-11", false}, {"", false},          {"191", false},
        {"11222333000181", true},  {"11.222.333/0001-81", true}, {"11222333000182", false},
        {"11222333000191", false}, {"00000000000000", true},  {"123456789012", false}, {"1122233300018", false},
    };
    for (const auto& c : cases) EXPECT_EQ(VerificaCPFCNPJ(s(c.text)), c.ok) << c.text;
    // VerificaCPF fills ten digits or fewer with zeros on the left.
    EXPECT_TRUE(VerificaCPF(s("191")));
    // A wrong 13th digit fails even when the 14th fits the sum with it.
    EXPECT_FALSE(VerificaCNPJ(s("112223330001") + s("9") + DigitosVerificadoresCNPJ(s("112223330001")).right(1)));
    EXPECT_FALSE(VerificaCNPJ(s("11222333000190")));
}

TEST(CpfCnpj, ConferenceMessagesAndSetting)
{
    lavrix::test::ScriptedPrompts prompts;
    EXPECT_TRUE(ConfereCPFCNPJ(s("52998224725"), CliCNPJ_DigitoVerificador));
    EXPECT_FALSE(ConfereCPFCNPJ(s("529982247250"), CliCNPJ_DigitoVerificador));
    EXPECT_EQ(prompts.lastText(), kInvalido);
    EXPECT_FALSE(ConfereCPFCNPJ(s("52998224726"), CliCNPJ_CodigoComposto));
    EXPECT_EQ(prompts.lastText(), kDigito);
    EXPECT_EQ(prompts.records().last().kind, lavrix::ui::PromptKind::Error);
    EXPECT_TRUE(ConfereCPFCNPJ(s("anything"), CliCNPJ_SemChecagem));
    EXPECT_TRUE(ConfereCPFCNPJ(s(""), CliCNPJ_DigitoVerificador));
    EXPECT_FALSE(ConfereCPFCNPJ(s("11222333000182"), CliCNPJ_DigitoVerificador));

    prompts.clear();
    EXPECT_TRUE(ConfereCPFCNPJCampo(s("52998224726"), CliCNPJ_CodigoComposto));
    EXPECT_TRUE(ConfereCPFCNPJCampo(s("...-/"), CliCNPJ_DigitoVerificador));
    EXPECT_TRUE(prompts.records().isEmpty());
    // A number with its usual punctuation is checked as its digits.
    EXPECT_TRUE(ConfereCPFCNPJCampo(s("529.982.247-25"), CliCNPJ_DigitoVerificador));
    EXPECT_TRUE(ConfereCPFCNPJCampo(s("529.982.24725"), CliCNPJ_DigitoVerificador));
    EXPECT_TRUE(ConfereCPFCNPJCampo(s("12.345.678/0001-95"), CliCNPJ_DigitoVerificador));
    EXPECT_TRUE(ConfereCPFCNPJ(s("123.456.789-09"), CliCNPJ_DigitoVerificador));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(ConfereCPFCNPJCampo(s("529.982.247-26"), CliCNPJ_DigitoVerificador));
    EXPECT_EQ(prompts.lastText(), kDigito);
    EXPECT_FALSE(ConfereCPFCNPJCampo(s("12.345.678/0001-90"), CliCNPJ_DigitoVerificador));
    EXPECT_EQ(prompts.lastText(), kDigito);
    EXPECT_FALSE(ConfereCPFCNPJCampo(s("529.982.247-2"), CliCNPJ_DigitoVerificador));
    EXPECT_EQ(prompts.lastText(), kInvalido);
    EXPECT_TRUE(ConfereCPFCNPJCampo(s("11222333000181"), CliCNPJ_DigitoVerificador));
}

TEST(CpfCnpj, PunctuationIsDroppedOnlyFromANumber)
{
    const struct {
        const char* texto;
        const char* numero;
    } casos[] = {
        {"123.456.789-09", "12345678909"},
        {"12.345.678/0001-90", "12345678000190"},
        {" 529 982 247 25", "52998224725"},
        {"52998224725", "52998224725"},
        {"001.002", "001002"},
        {"ABC.123", "ABC.123"},   // a code with letters stays as typed
        {"...-/", "...-/"},       // no digit: nothing to take
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(SemPontuacaoCPFCNPJ(s(c.texto)), s(c.numero)) << c.texto;
}

TEST(CpfCnpj, PrintForms)
{
    EXPECT_EQ(FormataCPFCNPJFixo(s("11222333000181"), false), s("11.222.333/0001-81"));
    EXPECT_EQ(FormataCPFCNPJFixo(s("529.982.247-25"), false), s("529.982.247-25    "));
    EXPECT_EQ(FormataCPFCNPJFixo(s(""), false), QString(18, QLatin1Char(' ')));
    EXPECT_EQ(FormataCPFCNPJFixo(s("-"), true), s("-"));
    EXPECT_EQ(FormataCPFCNPJFixo(s("12-3"), false), s("12-3"));
    EXPECT_EQ(FormataCPFCNPJ(s("52998224725")), s("529.982.247-25"));
    EXPECT_EQ(FormataCPFCNPJ(s("1234567890123")), s("1234567890123"));
}

TEST(CpfCnpj, AlphanumericCnpjNeedsOnlyTheSwitch)
{
    EXPECT_FALSE(VerificaCNPJ(s("12.ABC.345/01DE-35")));
    DefineCnpjAlfanumerico(true);
    EXPECT_TRUE(VerificaCNPJ(s("12.ABC.345/01DE-35")));
    EXPECT_TRUE(VerificaCPFCNPJ(s("12abc34501de35")));
    EXPECT_FALSE(VerificaCNPJ(s("12.ABC.345/01DF-35")));
    EXPECT_EQ(FormataCPFCNPJ(s("12ABC34501DE35")), s("12.ABC.345/01DE-35"));
    EXPECT_TRUE(VerificaCNPJ(s("11.222.333/0001-81")));
    DefineCnpjAlfanumerico(false);
}
