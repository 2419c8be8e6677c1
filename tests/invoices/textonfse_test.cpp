// The NFS-e text and number routines, as tables of the cases that matter.
#include "invoices/rules/textonfse.h"

#include "platform/text/texthelpers.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
using ::lavrix::text::s;
} // namespace

// The routines share one signature, so each row can point at the one it tests. Formatting leaves
// already formatted text alone, and a number made only of zeros becomes empty. LimpaTextoNFSe
// turns three spaces into two, not one, and & into E where RemoveAcentosNFSe writes e.
TEST(TextoNFSe, TextRoutines)
{
    struct Caso {
        QString (*rotina)(const QString&);
        const char* entrada;
        const char* saida;
    };
    const Caso casos[] = {
        {RemoveZerosEsquerda, "000120", "120"},
        {RemoveZerosEsquerda, "000", ""},
        {FormataCNPJ, "12345678000195", "12.345.678/0001-95"},
        {FormataCPF, "12345678909", "123.456.789-09"},
        {FormataInscricaoMunicipal, "12345678", "1234/567-8"},
        {FormataInscricaoMunicipal, "1234/567-8", "1234/567-8"},
        {FormataInscricaoMunicipal, "", ""},
        {FormataCEP, "12345678", "12345-678"},
        {FormataCEP, "30140-071", "30140-071"},
        {RemoveAcentosNFSe, "Ação & Cª nº Ü", "Acao e Ca no U"},
        {LimpaTextoNFSe, "A & B", "A E B"},
        {LimpaTextoNFSe, "a   b§¬ ¢c", "a  b c"},
        {PrimeiroEmailValido, "a@b.com.br; c@d.com", "a@b.com.br"},
        {PrimeiroEmailValido, "invalido; c@d.com", ""},
        {PrimeiroEmailValido, " ", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.rotina(s(c.entrada)), s(c.saida)) << c.entrada;
}

// Half a cent goes up for positive amounts, 10.005 giving 10.01, while the negative rows drop the
// third decimal, -10.006 giving -10.00. Four decimals are printed so that any remainder past the
// cents would show. Every valor must parse, since the result is dereferenced directly.
TEST(TextoNFSe, RoundingByTheDecimalText)
{
    const struct {
        const char* valor;
        const char* arredondado;
    } casos[] = {{"10.004", "10.0000"}, {"10.005", "10.0100"}, {"10.1", "10.1000"}, {"7", "7.0000"},
                 {"2.675", "2.6800"},   {"-10.005", "-10.0000"}, {"-10.006", "-10.0000"}, {"-10.004", "-10.0000"},
                 {"1.9999", "2.0000"}};
    for (const auto& c : casos)
        EXPECT_EQ(ArredondaValor(2, *Currency::parse(s(c.valor))).toString(4), s(c.arredondado)) << c.valor;
    // A double-typed 2.675 lies below 2.675 in binary; the amount does not.
    EXPECT_EQ(ArredondaValor(2, Currency::fromDouble(2.675)), *Currency::parse(s("2.68")));
}

// The minus sign goes before the currency symbol. State letters match in either case, and an
// unknown state gives 0.
TEST(TextoNFSe, CurrencyTextAndStateCodes)
{
    EXPECT_EQ(FormataMoeda(*Currency::parse(s("1234567.5"))), s("R$ 1.234.567,50"));
    EXPECT_EQ(FormataMoeda(*Currency::parse(s("-0.5"))), s("-R$ 0,50"));
    EXPECT_EQ(CodigoUF(s("mg")), 31);
    EXPECT_EQ(CodigoUF(s("SP")), 35);
    EXPECT_EQ(CodigoUF(s("DF")), 53);
    EXPECT_EQ(CodigoUF(s("XX")), 0);
}
