// The typeable-line parser of the supplier payments: a Bradesco slip's
// agency, wallet, nosso número and account, another bank's line, a line
// stored with separators, lines refused and the values past 32 bits. The
// lines were built apart from the program, by the published rules.
#include "bankslips/rules/tcodigobarras.h"

#include <gtest/gtest.h>

using namespace lavrix;
using lavrix::bankslips::TCodigoBarras;
using Decomposicao = TCodigoBarras::Decomposicao;

namespace {

// Bradesco, agency 1234, wallet 09, nosso número 12345678901, account
// 0000006, factor 1500, 1.234,56.
const QString bradesco = QStringLiteral("23791.23405 91234.567898 01000.000602 7 15000000123456");

Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

QString semSeparadores(QString s) { return s.remove(QLatin1Char('.')).remove(QLatin1Char(' ')); }

void esperaLimpo(const TCodigoBarras& c)
{
    EXPECT_EQ(c.codigoBanco(), QString());
    EXPECT_EQ(c.codigoMoeda(), QStringLiteral("9"));
    EXPECT_EQ(c.campoLivre(), QString());
    EXPECT_EQ(c.digitoGeral(), QString());
    EXPECT_EQ(c.fatorVencimento(), 0);
    EXPECT_EQ(c.valor(), Currency());
    EXPECT_EQ(c.agencia(), QString());
    EXPECT_EQ(c.digitoAgencia(), QString());
    EXPECT_EQ(c.carteira(), QString());
    EXPECT_EQ(c.nossoNumero(), QString());
    EXPECT_EQ(c.conta(), QString());
    EXPECT_EQ(c.digitoConta(), QString());
}

} // namespace

TEST(TCodigoBarras, BradescoLineWithOrWithoutSeparators)
{
    for (const QString& linha : {bradesco, semSeparadores(bradesco), QStringLiteral("  ") + bradesco}) {
        TCodigoBarras c;
        c.setLinha(linha);
        ASSERT_EQ(c.Decompoe(), Decomposicao::Decomposta) << linha.toStdString();
        EXPECT_EQ(c.linha(), linha);
        EXPECT_EQ(c.codigoBanco(), QStringLiteral("237"));
        EXPECT_EQ(c.codigoMoeda(), QStringLiteral("9"));
        EXPECT_EQ(c.campoLivre(), QStringLiteral("1234091234567890100000060"));
        EXPECT_EQ(c.digitoGeral(), QStringLiteral("7"));
        EXPECT_EQ(c.fatorVencimento(), 1500);
        EXPECT_EQ(c.valor(), reais("1234.56"));
        EXPECT_EQ(c.agencia(), QStringLiteral("1234"));
        EXPECT_EQ(c.digitoAgencia(), QStringLiteral("3"));
        EXPECT_EQ(c.carteira(), QStringLiteral("09"));
        EXPECT_EQ(c.nossoNumero(), QStringLiteral("12345678901"));
        EXPECT_EQ(c.conta(), QStringLiteral("0000006"));
        EXPECT_EQ(c.digitoConta(), QStringLiteral("0"));  // remainder 1
    }
}

TEST(TCodigoBarras, OtherBanksAndValuesPast32Bits)
{
    struct Caso {
        const char* linha;
        const char* banco;
        const char* livre;
        const char* geral;
        qint64 fator;
        const char* valor;
    };
    const Caso casos[] = {
        {"34191.09230 45678.012340 56789.012301 3 15003000000000", "341", "1092345678012345678901230", "3", 1500,
         "30000000.00"},
        {"00190.00009 01234.567897 01234.567178 1 15002147483648", "001", "0000001234567890123456717", "1", 1500,
         "21474836.48"},
        // Bradesco with agency and account of zeros, factor after the restart.
        {"23790.00009 60000.000004 42000.000002 1 13220000150000", "237", "0000060000000004200000000", "1", 1322,
         "1500.00"},
    };
    for (const Caso& k : casos) {
        TCodigoBarras c;
        c.setLinha(QString::fromLatin1(k.linha));
        ASSERT_EQ(c.Decompoe(), Decomposicao::Decomposta) << k.linha;
        EXPECT_EQ(c.codigoBanco(), QString::fromLatin1(k.banco));
        EXPECT_EQ(c.campoLivre(), QString::fromLatin1(k.livre));
        EXPECT_EQ(c.digitoGeral(), QString::fromLatin1(k.geral));
        EXPECT_EQ(c.fatorVencimento(), k.fator);
        EXPECT_EQ(c.valor(), reais(k.valor));
        const bool bradescoLinha = QLatin1String(k.banco) == QLatin1String("237");
        EXPECT_EQ(c.agencia(), bradescoLinha ? QStringLiteral("0000") : QString());
        EXPECT_EQ(c.digitoAgencia(), bradescoLinha ? QStringLiteral("0") : QString());
        EXPECT_EQ(c.carteira(), bradescoLinha ? QStringLiteral("06") : QString());
        EXPECT_EQ(c.nossoNumero(), bradescoLinha ? QStringLiteral("00000000042") : QString());
        EXPECT_EQ(c.conta(), bradescoLinha ? QStringLiteral("0000000") : QString());
        EXPECT_EQ(c.digitoConta(), bradescoLinha ? QStringLiteral("0") : QString());
    }
}

// A line the bank would not accept is reported and never taken apart.
TEST(TCodigoBarras, RefusedLinesLeaveTheValues)
{
    TCodigoBarras c;
    esperaLimpo(c);
    c.setLinha(QString());
    EXPECT_EQ(c.Decompoe(), Decomposicao::LinhaVazia);
    c.setLinha(QStringLiteral(" . "));
    EXPECT_EQ(c.Decompoe(), Decomposicao::LinhaVazia);
    esperaLimpo(c);

    const QString digitos = semSeparadores(bradesco);
    auto trocado = [&digitos](int posicao) {
        QString s = digitos;
        s[posicao] = QChar('0' + (s[posicao].unicode() - '0' + 1) % 10);
        return s;
    };
    // A wrong field digit, a wrong digit inside a field, a wrong general
    // digit, a changed value, one digit short, one too many, a collection line.
    for (const QString& linha :
         {trocado(9), trocado(14), trocado(32), trocado(46), digitos.left(46), digitos + QLatin1Char('0'),
          QStringLiteral("83620000000 5 66780048100 0 18097565731 3 00158963608 1")}) {
        c.setLinha(linha);
        EXPECT_EQ(c.Decompoe(), Decomposicao::LinhaInvalida) << linha.toStdString();
        esperaLimpo(c);
    }

    c.setLinha(bradesco);
    ASSERT_EQ(c.Decompoe(), Decomposicao::Decomposta);
    c.setLinha(trocado(20));
    EXPECT_EQ(c.Decompoe(), Decomposicao::LinhaInvalida);
    EXPECT_EQ(c.agencia(), QStringLiteral("1234"));  // still the last good line's
    c.Limpa();
    esperaLimpo(c);
    EXPECT_EQ(c.linha(), QString());
}

TEST(TCodigoBarras, CheckDigitOfAgencyAndAccount)
{
    struct Caso {
        const char* digitos;
        const char* digito;
    };
    // 1234: 4*2 + 3*3 + 2*4 + 1*5 = 30, r 8. 3381: 53, r 9. 1111111: weights
    // 2..7 then 2 again, 29, r 7. 6: 12, r 1. 0: r 0.
    for (const Caso& k : {Caso{"1234", "3"}, Caso{"3381", "2"}, Caso{"1111111", "4"}, Caso{"6", "0"}, Caso{"0", "0"},
                          Caso{"0076543", "0"}})
        EXPECT_EQ(TCodigoBarras::DigitoModulo11(QString::fromLatin1(k.digitos)), QString::fromLatin1(k.digito))
            << k.digitos;
}
