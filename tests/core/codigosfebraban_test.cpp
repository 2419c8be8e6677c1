// The FEBRABAN codes: check digits, conversions both ways, the reading of a
// typed code and the due-date factor with its 2025 restart. The specimen
// lines are built by a second writing of the published rules below, and two
// published specimens anchor both writings.
#include "core/routines/codigosfebraban.h"

#include <gtest/gtest.h>

#include <string>

// A namespace of its own: the program's unity batches share anonymous ones.
namespace lavrix::core::codigosfebraban_test {

// --- the rules written again ---------------------------------------------------
int refModulo10(const std::string& s)
{
    int soma = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const int produto = (s[s.size() - 1 - i] - '0') * (i % 2 == 0 ? 2 : 1);
        soma += produto > 9 ? produto - 9 : produto;
    }
    return (10 - soma % 10) % 10;
}

int refSoma11(const std::string& s)
{
    static const int pesos[] = {2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (size_t i = 0; i < s.size(); ++i) soma += (s[s.size() - 1 - i] - '0') * pesos[i % 8];
    return soma;
}

int refModulo11(const std::string& s)
{
    const int r = refSoma11(s) % 11;
    return r < 2 ? 0 : 11 - r;
}

std::string digito(int d) { return std::string(1, char('0' + d)); }

// A bank slip's barcode: bank, currency 9, the general digit, factor, value
// in cents and the free field of 25 digits.
std::string refBoleto(const std::string& banco, int fator, long long centavos, const std::string& livre)
{
    char meio[32];
    std::snprintf(meio, sizeof meio, "%04d%010lld", fator, centavos);
    const std::string sem = banco + "9" + meio + livre;
    int dv = 11 - refSoma11(sem) % 11;
    if (dv > 9) dv = 1;
    return sem.substr(0, 4) + digito(dv) + sem.substr(4);
}

// Its 47 digits: three fields of the free field with their modulo-10 digits.
std::string refLinha47(const std::string& b)
{
    const std::string c1 = b.substr(0, 4) + b.substr(19, 5);
    const std::string c2 = b.substr(24, 10);
    const std::string c3 = b.substr(34, 10);
    return c1 + digito(refModulo10(c1)) + c2 + digito(refModulo10(c2)) + c3 + digito(refModulo10(c3)) + b.substr(4, 1)
           + b.substr(5, 14);
}

// A collection barcode of segment and value kind: its general digit under
// the kind's modulus.
std::string refArrecadacao(char segmento, char tipoValor, long long centavos, const std::string& resto)
{
    char valor[16];
    std::snprintf(valor, sizeof valor, "%011lld", centavos);
    const std::string sem = std::string("8") + segmento + tipoValor + valor + resto;
    const bool m11 = tipoValor == '8' || tipoValor == '9';
    return sem.substr(0, 3) + digito(m11 ? refModulo11(sem) : refModulo10(sem)) + sem.substr(3);
}

std::string refLinha48(const std::string& b)
{
    const bool m11 = b[2] == '8' || b[2] == '9';
    std::string l;
    for (int i = 0; i < 4; ++i) {
        const std::string bloco = b.substr(i * 11, 11);
        l += bloco + digito(m11 ? refModulo11(bloco) : refModulo10(bloco));
    }
    return l;
}

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string digitos(const QString& s)
{
    std::string d;
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d += char(c.unicode());
    return d;
}

Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

ManualClock relogioEm(int ano, int mes, int dia) { return ManualClock(QDateTime(QDate(ano, mes, dia), QTime(10, 0))); }

// Two specimens the federation's and the banks' manuals print, read by both
// writings.
TEST(CodigosFebraban, PublishedSpecimens)
{
    const QString barras = QStringLiteral("00193373700000001000500940144816060680935031");
    const QString linha = QStringLiteral("00190.50095 40144.816069 06809.350314 3 37370000000100");
    EXPECT_EQ(refLinha47(barras.toStdString()), digitos(linha));
    EXPECT_EQ(ConverteCodigoBarrasLinhaDigitavel(barras), linha);
    EXPECT_EQ(ConverteLinhaDigitavelCodigoBarras(linha), barras);
    EXPECT_TRUE(LinhaDigitavelValida(linha));
    EXPECT_TRUE(CodigoBarrasValido(barras));
    EXPECT_EQ(DigitoGeralCodigoBarras(barras), 3);
    const ManualClock em2008 = relogioEm(2008, 1, 10);
    const AnaliseLinhaDigitavel a = AnalisaLinhaDigitavel(linha, em2008);
    EXPECT_EQ(a.valor, reais("1.00"));
    EXPECT_EQ(a.vencimento, QDate(2007, 12, 31));

    const QString conta = QStringLiteral("83620000000 5 66780048100 0 18097565731 3 00158963608 1");
    EXPECT_EQ(ConverteCodigoBarrasLinhaDigitavel(ConverteLinhaDigitavelCodigoBarras(conta)), conta);
    EXPECT_TRUE(LinhaDigitavelValida(conta));
    EXPECT_EQ(refLinha48(digitos(ConverteLinhaDigitavelCodigoBarras(conta))), digitos(conta));
}

// Bank slips of several banks, factors and values: 44 -> 47 -> 44, every
// digit as the second writing gives it and the line valid.
TEST(CodigosFebraban, BankSlipLinesRoundTrip)
{
    struct Caso {
        const char* banco;
        int fator;
        long long centavos;
        const char* livre;
    };
    const Caso casos[] = {
        {"001", 1000, 1, "0000000000000000000000000"},
        {"237", 1391, 93850, "1234090000012345600765430"},
        {"341", 9999, 9999999999LL, "9999999999999999999999999"},
        {"104", 2500, 3000000000LL, "1020304050607080901020304"},
        {"033", 4321, 12345, "5555544444333332222211111"},
        {"756", 1322, 150000, "0987654321098765432109876"},
    };
    const ManualClock hoje = relogioEm(2026, 12, 29);
    for (const Caso& c : casos) {
        const std::string barras = refBoleto(c.banco, c.fator, c.centavos, c.livre);
        const std::string linha = refLinha47(barras);
        const QString impressa = ConverteCodigoBarrasLinhaDigitavel(q(barras));
        EXPECT_EQ(digitos(impressa), linha) << barras;
        // The printed form: "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE".
        ASSERT_EQ(impressa.size(), 54) << barras;
        for (int i : {5, 17, 30}) EXPECT_EQ(impressa[i], QLatin1Char('.')) << barras;
        for (int i : {11, 24, 37, 39}) EXPECT_EQ(impressa[i], QLatin1Char(' ')) << barras;
        EXPECT_EQ(ConverteLinhaDigitavelCodigoBarras(impressa).toStdString(), barras);
        EXPECT_EQ(ConverteLinhaDigitavelCodigoBarras(q(linha)).toStdString(), barras);
        EXPECT_TRUE(LinhaDigitavelValida(q(linha))) << linha;
        EXPECT_TRUE(CodigoBarrasValido(q(barras))) << barras;
        EXPECT_EQ(ValorLinhaDigitavel(q(linha)), Currency::fromRaw(c.centavos * 100)) << linha;
        EXPECT_EQ(ValorCodigoBarras(q(barras)), Currency::fromRaw(c.centavos * 100)) << barras;
        EXPECT_EQ(VencimentoLinhaDigitavel(q(linha), hoje), VencimentoLinhaDigitavel(q(barras), hoje)) << linha;
        EXPECT_EQ(FatorVencimento(VencimentoLinhaDigitavel(q(linha), hoje)), c.fator) << linha;
        // Any one digit changed makes the line invalid.
        for (size_t i : {size_t(0), size_t(9), size_t(15), size_t(20), size_t(31), size_t(32), size_t(40), size_t(46)}) {
            std::string errada = linha;
            errada[i] = char('0' + (errada[i] - '0' + 1) % 10);
            EXPECT_FALSE(LinhaDigitavelValida(q(errada))) << errada;
        }
    }
}

// Collection documents of the four value kinds: the module's block digits
// are the right modulus's, and the 48-digit lines validate.
TEST(CodigosFebraban, CollectionLinesUnderTheirModulus)
{
    struct Caso {
        char segmento;
        char tipo;
        long long centavos;
        const char* resto;
    };
    const Caso casos[] = {
        {'2', '6', 12345, "01234567890123456789012345678"},
        {'3', '7', 9876543210LL, "99990000111122223333444455556"},
        {'4', '8', 1, "00000000000000000000000000000"},
        {'5', '9', 5500000, "12121212121212121212121212121"},
        {'1', '8', 100000000, "76543210765432107654321076543"},
    };
    for (const Caso& c : casos) {
        const std::string barras = refArrecadacao(c.segmento, c.tipo, c.centavos, c.resto);
        const std::string linha = refLinha48(barras);
        const QString impressa = ConverteCodigoBarrasLinhaDigitavel(q(barras));
        EXPECT_EQ(impressa.size(), 55) << barras;
        EXPECT_EQ(digitos(impressa), linha) << barras;
        const bool m11 = c.tipo == '8' || c.tipo == '9';
        EXPECT_EQ(impressa, m11 ? LinhaDigitavelArrecadacaoModulo11(q(barras)) : LinhaDigitavelArrecadacaoModulo10(q(barras)));
        EXPECT_TRUE(LinhaDigitavelValida(q(linha))) << linha;
        EXPECT_TRUE(CodigoBarrasValido(q(barras))) << barras;
        EXPECT_EQ(ConverteLinhaDigitavelCodigoBarras(q(linha)).toStdString(), barras);
        EXPECT_EQ(ValorCodigoBarras(q(barras)), Currency::fromRaw(c.centavos * 100));
        for (size_t i : {size_t(3), size_t(11), size_t(23), size_t(30), size_t(47)}) {
            std::string errada = linha;
            errada[i] = char('0' + (errada[i] - '0' + 1) % 10);
            EXPECT_FALSE(LinhaDigitavelValida(q(errada))) << errada;
        }
    }
    // The routines of one modulus leave anything but a collection barcode as it came.
    const std::string boleto = refBoleto("001", 1500, 100, "0000000000000000000000000");
    EXPECT_EQ(LinhaDigitavelArrecadacaoModulo10(q(boleto)), q(boleto));
    EXPECT_EQ(LinhaDigitavelArrecadacaoModulo11(QStringLiteral("8362")), QStringLiteral("8362"));
}

TEST(CodigosFebraban, CheckDigitsAgreeWithTheSecondWriting)
{
    for (const char* d : {"0", "6", "19", "01230067896", "99999999999", "83620000000", "1234567890123", "5",
                          "00000000000", "40144816060", "0019050095"}) {
        EXPECT_EQ(DigitoModulo10(QString::fromLatin1(d)), refModulo10(d)) << d;
        EXPECT_EQ(DigitoModulo11(QString::fromLatin1(d)), refModulo11(d)) << d;
    }
    // The block of the published example.
    EXPECT_EQ(DigitoModulo10(QStringLiteral("01230067896")), 3);
    EXPECT_EQ(DigitoModulo11(QStringLiteral("01230067896")), 0);
    // Weights up to 7 (the Bradesco agency and account) restart sooner.
    EXPECT_EQ(RestoModulo11(QStringLiteral("1234"), 7), 8);
    EXPECT_EQ(RestoModulo11(QStringLiteral("11111111"), 7), (2 + 3 + 4 + 5 + 6 + 7 + 2 + 3) % 11);
    EXPECT_EQ(RestoModulo11(QStringLiteral("11111111")), (2 + 3 + 4 + 5 + 6 + 7 + 8 + 9) % 11);
}

// The factor both ways, with the 2025 restart and a fixed clock.
TEST(CodigosFebraban, DueDateFactor)
{
    const ManualClock em2026 = relogioEm(2026, 6, 1);
    const ManualClock em2001 = relogioEm(2001, 1, 15);
    const ManualClock em2024 = relogioEm(2024, 12, 1);
    struct Caso {
        int fator;
        const ManualClock* hoje;
        QDate data;
    };
    const Caso casos[] = {
        {9999, &em2026, QDate(2025, 2, 21)},  {9999, &em2024, QDate(2025, 2, 21)}, {1000, &em2026, QDate(2025, 2, 22)},
        {1000, &em2001, QDate(2000, 7, 3)},   {1500, &em2026, QDate(2026, 7, 7)},  {1500, &em2001, QDate(2001, 11, 15)},
        {1001, &em2024, QDate(2025, 2, 23)},  {816, &em2026, QDate(2000, 1, 1)},   {0, &em2026, QDate(1997, 10, 7)},
        {999, &em2026, QDate(2000, 7, 2)},    {-1, &em2026, QDate()},
    };
    for (const Caso& c : casos) EXPECT_EQ(DataFatorVencimento(c.fator, *c.hoje), c.data) << c.fator;
    // A far clock reaches the third cycle, 9000 days after the second.
    EXPECT_EQ(DataFatorVencimento(1000, relogioEm(2049, 9, 1)), QDate(2025, 2, 22).addDays(9000));

    EXPECT_EQ(FatorVencimento(QDate(2025, 2, 22)), 1000);
    EXPECT_EQ(FatorVencimento(QDate(2025, 2, 21)), 9999);
    EXPECT_EQ(FatorVencimento(QDate(2000, 7, 3)), 1000);
    EXPECT_EQ(FatorVencimento(QDate(2026, 7, 7)), 1500);
    EXPECT_EQ(FatorVencimento(QDate(1999, 12, 31)), 815);
    EXPECT_EQ(FatorVencimento(QDate(1997, 10, 6)), 0);
    EXPECT_EQ(FatorVencimento(QDate()), 0);
    // Every day of the two years around the restart goes and comes back.
    for (QDate d(2024, 2, 22); d < QDate(2026, 2, 22); d = d.addDays(1))
        ASSERT_EQ(DataFatorVencimento(FatorVencimento(d), ManualClock(d.startOfDay())), d) << d.toString().toStdString();
}

// What a typed code means: the edge cases of the reading, with the clock
// in 2026.
TEST(CodigosFebraban, TypedCodesRead)
{
    const ManualClock hoje = relogioEm(2026, 12, 29);
    const QString boleto = QStringLiteral("BOLETO DE COBRANÇA ( Boleto bancário ) ");
    const QString tributo = QStringLiteral("TRIBUTOS E CONCESSIONÁRIAS");
    const std::string b1500 = refBoleto("237", 1500, 123456, "1234090000012345600765430");
    const std::string b1000 = refBoleto("001", 1000, 5000, "0000000000000000000000000");
    const std::string b0000 = refBoleto("001", 0, 7700, "0000000000000000000000000");
    const std::string b0815 = refBoleto("001", 815, 7700, "0000000000000000000000000");
    const std::string energia = refArrecadacao('3', '6', 25990, "00000000000000000000000000001");
    const std::string multa = refArrecadacao('7', '8', 19315, "00000000000000000000000000002");
    const std::string outro = refArrecadacao('9', '6', 100, "00000000000000000000000000003");
    // The 47 digits printed with dots and blanks, as a user types them.
    const QString impressa = ConverteCodigoBarrasLinhaDigitavel(q(b1500));
    struct Caso {
        QString texto;
        Currency valor;
        QDate vencimento;
        QString tipo;
    };
    const Caso casos[] = {
        {impressa, reais("1234.56"), QDate(2026, 7, 7), boleto},
        {QStringLiteral("  ") + impressa + QStringLiteral(" "), reais("1234.56"), QDate(2026, 7, 7), boleto},
        {q(b1500), reais("1234.56"), QDate(2026, 7, 7), boleto},
        {q(refLinha47(b1000)), reais("50.00"), QDate(2025, 2, 22), boleto},
        {q(refLinha47(b0000)), reais("77.00"), QDate(), boleto},
        {q(refLinha47(b0815)), reais("77.00"), QDate(), boleto},
        {q(refLinha48(energia)), reais("259.90"), QDate(), tributo + QStringLiteral(" ( Energia Elétrica e Gás ) ")},
        {q(energia), reais("259.90"), QDate(), tributo + QStringLiteral(" ( Energia Elétrica e Gás ) ")},
        {q(refLinha48(multa)), reais("193.15"), QDate(), tributo + QStringLiteral(" ( Multas de trânsito ) ")},
        {q(refLinha48(outro)), reais("1.00"), QDate(), tributo},
        {q(refLinha47(b1500)).left(46), Currency(), QDate(), boleto},
        {q(refLinha48(energia)).left(46), Currency(), QDate(), tributo + QStringLiteral(" ( Energia Elétrica e Gás ) ")},
        // 48 digits of no collection document carry nothing.
        {QStringLiteral("1") + q(refLinha47(b1500)), Currency(), QDate(), boleto},
        {QStringLiteral("   "), Currency(), QDate(), QString()},
        {QString(), Currency(), QDate(), QString()},
    };
    for (const Caso& c : casos) {
        const AnaliseLinhaDigitavel a = AnalisaLinhaDigitavel(c.texto, hoje);
        EXPECT_EQ(a.valor, c.valor) << c.texto.toStdString();
        EXPECT_EQ(a.vencimento, c.vencimento) << c.texto.toStdString();
        EXPECT_EQ(a.tipo, c.tipo) << c.texto.toStdString();
    }
    // The same factor 1000 read before the restart.
    EXPECT_EQ(AnalisaLinhaDigitavel(q(refLinha47(b1000)), relogioEm(2000, 8, 1)).vencimento, QDate(2000, 7, 3));
    EXPECT_TRUE(ConverteLinhaDigitavelCodigoBarras(q(refLinha47(b1500)).left(46)).isEmpty());
    EXPECT_TRUE(ConverteCodigoBarrasLinhaDigitavel(q(refLinha47(b1500))).isEmpty());
}

} // namespace lavrix::core::codigosfebraban_test
