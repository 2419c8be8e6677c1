// The slip's barcode and line for a bank of the test's own (a known free
// field), checked by a second writing of FEBRABAN's rules below; the nosso
// número's length; the bank registry by number.
#include "bankslips/rules/bancos/registrobancos.h"
#include "bankslips/rules/codigobarrasboleto.h"
#include "core/routines/codigosfebraban.h"

#include <gtest/gtest.h>

#include <string>

// A namespace of its own: the program's unity batches share anonymous ones.
namespace lavrix::bankslips::codigobarrasboleto_test {

QString u(const char* t) { return QString::fromUtf8(t); }
// The parse result is dereferenced without a check, so the text has to be an amount that parse
// accepts.
Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// --- the rules written again -----------------------------------------------------
int refModulo10(const std::string& s)
{
    int soma = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const int produto = (s[s.size() - 1 - i] - '0') * (i % 2 == 0 ? 2 : 1);
        soma += produto / 10 + produto % 10;
    }
    return (10 - soma % 10) % 10;
}

// Takes the 43 digits without the check digit. Weights go 2 to 9 from the right and start again at
// 2 on the ninth digit. 11 minus the remainder can be 10 or 11, which do not fit in one digit, and
// both become 1.
int refDigitoGeral(const std::string& s43)
{
    int soma = 0;
    for (size_t i = 0; i < s43.size(); ++i) soma += (s43[s43.size() - 1 - i] - '0') * int(2 + i % 8);
    const int dv = 11 - soma % 11;
    return dv == 0 || dv == 10 || dv == 11 ? 1 : dv;
}

// Days since the base date up to 999 stay as they are; from 1000 on the factor cycles through 1000
// to 9999. Day 9999 gives 1000 + 8999 = 9999, and day 10000 gives 1000 + 9000 % 9000 = 1000.
int refFator(const QDate& d)
{
    const qint64 dias = QDate(1997, 10, 7).daysTo(d);
    return dias < 1000 ? int(dias) : int(1000 + (dias - 1000) % 9000);
}

// --- a bank of the test -------------------------------------------------------------
// Number 33, nosso número of 11 digits (9 for wallet "09"), free field
// agency (4) + wallet (2) + nosso número (11) + account (7) + "0".
class BancoTeste final : public RegrasBanco {
public:
    int numero() const override { return 33; }
    QString nome() const override { return u("Banco de teste"); }
    int tamanhoNossoNumero(const Titulo& t, const Cedente&) const override { return t.carteira == u("09") ? 9 : 11; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente&) const override
    {
        return QString::number(core::DigitoModulo11(n));
    }
    QString nossoNumeroImpresso(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return t.carteira + u("/") + n + u("-") + digitoNossoNumero(n, t, c);
    }
    QString codigoEspecie(const QString&) const override { return u("01"); }
    // The parts add up to 4 + 2 + 11 + 7 + 1 = 25 digits only when the agency has 4 and the
    // account 7, since those two go in without padding. The refusal of a short account further
    // down relies on this.
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return c.agencia + t.carteira.rightJustified(2, QLatin1Char('0')) + n.rightJustified(11, QLatin1Char('0'))
               + c.conta + u("0");
    }
    QString agenciaCodigoCedente(const Cedente& c) const override { return c.agencia + u("/") + c.conta; }
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab400}; }
};

Cedente cedente()
{
    Cedente c;
    c.agencia = u("1234");
    c.conta = u("0012345");
    return c;
}

Titulo titulo(const QDate& vencimento, Currency valor, const QString& nossoNumero = u("42"))
{
    Titulo t;
    t.vencimento = vencimento;
    t.valorDocumento = valor;
    t.carteira = u("06");
    t.nossoNumero = nossoNumero;
    return t;
}

TEST(CodigoBarrasBoleto, BarcodeAndLineByTheRules)
{
    struct Caso {
        QDate vencimento;
        const char* valor;
        int fator;
    };
    // The factors are written out by hand, so they check refFator as well as the program. The
    // first two rows are consecutive days on either side of the restart.
    const Caso casos[] = {
        {QDate(2025, 2, 21), "1500.00", 9999},
        {QDate(2025, 2, 22), "1500.00", 1000},   // the restart
        {QDate(2025, 2, 23), "0.01", 1001},
        {QDate(2026, 3, 9), "99999999.99", 1380},
        {QDate(2000, 7, 3), "1234.565", 1000},   // rounded to 1234.57
        {QDate(), "10.00", 0},                   // no due date
    };
    const BancoTeste banco;
    for (const Caso& k : casos) {
        const Titulo t = titulo(k.vencimento, reais(k.valor));
        const Resultado<CodigoBarrasBoleto> c = MontaCodigoBarras(banco, t, cedente());
        ASSERT_TRUE(c.ok()) << k.valor << ": " << c.erro().toStdString();
        // A missing due date is replaced by the base date, zero days away, which gives the
        // expected factor 0.
        EXPECT_EQ(refFator(k.vencimento.isValid() ? k.vencimento : QDate(1997, 10, 7)), k.fator);

        // The value is rounded before it is cut to whole cents, so 1234.565 counts as 123457 and
        // not 123456.
        const long long centavos = t.valorDocumento.rounded(2).raw() / 100;
        char meio[40];
        // Four digits of factor and ten of cents: 1500.00 on the first date gives "9999" and
        // "0000150000". The largest value, 99999999.99, fills all ten digits.
        std::snprintf(meio, sizeof meio, "%04d%010lld", k.fator, centavos);
        const std::string livre = "1234" "06" "00000000042" "0012345" "0";
        // Bank 033 and currency digit 9, then 14 digits of factor and value and 25 of free field:
        // 43 in all, the length refDigitoGeral expects.
        const std::string sem = std::string("0339") + meio + livre;
        // The check digit is worked out over the other 43 digits and then inserted as the fifth,
        // which makes 44.
        const std::string barras = sem.substr(0, 4) + char('0' + refDigitoGeral(sem)) + sem.substr(4);
        EXPECT_EQ(c->codigoBarras.toStdString(), barras) << k.valor;
        EXPECT_EQ(c->campoLivre.toStdString(), livre);
        EXPECT_EQ(c->nossoNumero, u("00000000042"));
        EXPECT_EQ(c->nossoNumeroImpresso, u("06/00000000042-") + QString::number(core::DigitoModulo11(u("00000000042"))));

        // In the barcode, index 4 is the check digit, 5 to 18 the factor and value, and 19 to 43
        // the free field. The line reorders them: the first group joins bank and currency to five
        // free field digits, and the next two take ten each.
        const std::string c1 = barras.substr(0, 4) + barras.substr(19, 5);
        const std::string c2 = barras.substr(24, 10);
        const std::string c3 = barras.substr(34, 10);
        // Each of the three groups ends in its own modulo 10 digit. The general digit and the 14
        // digits of factor and value follow without another one, giving 10 + 11 + 11 + 1 + 14 = 47
        // digits.
        const std::string linha = c1.substr(0, 5) + "." + c1.substr(5) + char('0' + refModulo10(c1)) + " "
                                  + c2.substr(0, 5) + "." + c2.substr(5) + char('0' + refModulo10(c2)) + " "
                                  + c3.substr(0, 5) + "." + c3.substr(5) + char('0' + refModulo10(c3)) + " "
                                  + barras.substr(4, 1) + " " + barras.substr(5, 14);
        EXPECT_EQ(c->linhaDigitavel.toStdString(), linha) << k.valor;
        EXPECT_TRUE(core::LinhaDigitavelValida(c->linhaDigitavel));
    }
}

TEST(CodigoBarrasBoleto, RefusedValuesAndNossoNumero)
{
    const BancoTeste banco;
    const QDate venc(2025, 3, 10);
    // The largest value whose cents fit in the ten digits of the barcode; one cent more is refused
    // with the amount in the message.
    EXPECT_TRUE(MontaCodigoBarras(banco, titulo(venc, reais("99999999.99")), cedente()).ok());
    const auto acima = MontaCodigoBarras(banco, titulo(venc, reais("100000000.00")), cedente());
    ASSERT_FALSE(acima.ok());
    EXPECT_TRUE(acima.erro().contains(u("100.000.000,00"))) << acima.erro().toStdString();
    // Half a cent below the maximum rounds to it; above it rounds past it.
    EXPECT_TRUE(MontaCodigoBarras(banco, titulo(venc, reais("99999999.9949")), cedente()).ok());
    // Rounds to 100000000.00, so the limit applies to the rounded value and not to the one typed.
    EXPECT_FALSE(MontaCodigoBarras(banco, titulo(venc, reais("99999999.995")), cedente()).ok());
    EXPECT_FALSE(MontaCodigoBarras(banco, titulo(venc, reais("-1.00")), cedente()).ok());

    struct Caso {
        const char* carteira;
        const char* numero;
        const char* esperado;  // nullptr: refused with the length
        int tamanho;
    };
    // The limit follows the wallet: ten digits are too many for "09" though they would fit in
    // "06". Shorter numbers are filled with zeros on the left, and an empty one becomes all zeros
    // instead of being refused.
    for (const Caso& k : {Caso{"06", "12345678901", "12345678901", 11}, Caso{"06", "123456789012", nullptr, 11},
                          Caso{"06", "", "00000000000", 11}, Caso{"09", "1234567890", nullptr, 9},
                          Caso{"09", "7", "000000007", 9}}) {
        Titulo t = titulo(venc, reais("10.00"), QString::fromLatin1(k.numero));
        t.carteira = QString::fromLatin1(k.carteira);
        const Resultado<QString> n = NossoNumeroBanco(banco, t, cedente());
        if (k.esperado) {
            EXPECT_EQ(*n, QString::fromLatin1(k.esperado));
        } else {
            ASSERT_FALSE(n.ok()) << k.numero;
            EXPECT_EQ(n.erro(), u("Tamanho Máximo do Nosso Número é: ") + QString::number(k.tamanho));
            // The barcode passes on the very message of the number's check, so the user reads the
            // same reason by either way.
            EXPECT_EQ(MontaCodigoBarras(banco, t, cedente()).erro(), n.erro());
        }
    }
    // A counter that has outgrown the length keeps its last digits, here losing the leading 1. A
    // shorter one comes back without padding.
    EXPECT_EQ(NossoNumeroDoContador(u("123456789012"), 11), u("23456789012"));
    EXPECT_EQ(NossoNumeroDoContador(u("42"), 11), u("42"));

    // A bank whose free field is not 25 digits gives no code.
    Cedente curto = cedente();
    // Five account digits instead of seven leave the free field at 4 + 2 + 11 + 5 + 1 = 23.
    curto.conta = u("12345");
    EXPECT_FALSE(MontaCodigoBarras(banco, titulo(venc, reais("10.00")), curto).ok());
}

TEST(RegistroBancos, ByNumberReadAsAnInteger)
{
    const auto fabrica = [] { return std::make_unique<BancoTeste>(); };
    // 999 gets a factory too, so its refusal below does not come from a missing entry.
    const RegistroBancos registro({{33, fabrica}, {999, fabrica}});
    // Outer spaces and leading zeros do not matter, because the text is compared as a number;
    // numeroTexto then writes it back with three digits.
    for (const char* numero : {"033", "33", " 33 ", "0033"}) {
        const auto r = registro.regras(u(numero));
        ASSERT_TRUE(r) << numero;
        EXPECT_EQ(r->numero(), 33);
        EXPECT_EQ(r->numeroTexto(), u("033"));
        EXPECT_TRUE(registro.temRegras(u(numero)));
    }
    // An inner space, a sign or a trailing letter makes the text no number at all, while "237"
    // reads well but has no factory in this registry.
    for (const char* numero : {"999", "ABC", "", "3 3", "-33", "33a", "237"}) {
        EXPECT_FALSE(registro.regras(u(numero))) << numero;
        EXPECT_FALSE(registro.temRegras(u(numero))) << numero;
    }
    // Each operation its own rules.
    EXPECT_NE(registro.regras(33).get(), registro.regras(33).get());

    EXPECT_EQ(RegistroBancos::bancosCobranca(),
              (QList<int>{1, 4, 21, 33, 41, 70, 104, 237, 341, 389, 399, 422, 748, 756}));
    for (const char* numero : {"999", "ABC", ""}) EXPECT_FALSE(RegistroBancos::programa().regras(u(numero)));
}

} // namespace lavrix::bankslips::codigobarrasboleto_test

namespace lavrix::bankslips::codigobarrasboleto_test {

// Punctuation does not count towards the length: 11 digits make a person, while 14 and also 10
// make a company. An interest code of "3" or no code at all means no interest.
TEST(Titulo, PayerKindAndInterestMode)
{
    EXPECT_EQ(TipoSacadoDe(u("123.456.789-09")), TipoSacado::PessoaFisica);
    EXPECT_EQ(TipoSacadoDe(u("12345678000199")), TipoSacado::PessoaJuridica);
    EXPECT_EQ(TipoSacadoDe(u("1234567890")), TipoSacado::PessoaJuridica);
    EXPECT_EQ(ModoJurosDoCodigo(u("1")), ModoJuros::ValorDiario);
    EXPECT_EQ(ModoJurosDoCodigo(u(" 2 ")), ModoJuros::TaxaMensal);
    EXPECT_EQ(ModoJurosDoCodigo(u("3")), ModoJuros::Isento);
    EXPECT_EQ(ModoJurosDoCodigo(QString()), ModoJuros::Isento);
}

} // namespace lavrix::bankslips::codigobarrasboleto_test
