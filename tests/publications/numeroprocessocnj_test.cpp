// The unified lawsuit number: digits, formatting, check digits and decoding.
#include "core/routines/processos.h"
#include "publications/rules/numeroprocessocnj.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace lavrix::publications::cnj;

namespace {

// Its check pair can be worked out by hand: 0001234 2020 8 26 0100 followed by 00 leaves 85 when
// divided by 97, and 98 - 85 = 13.
const QString kNumeroCnj = QStringLiteral("0001234-13.2020.8.26.0100");

// Non-digits are dropped first, then zeros are added on the left up to 20 digits. A longer number
// has no valid split into parts, so its digits come back without punctuation.
TEST(NumeroProcessoCNJ, FormataPadsTo20AndLeavesLongerDigitsRaw)
{
    struct Caso { const char* entrada; const char* saida; };
    const Caso casos[] = {
        {"00012341320208260100", "0001234-13.2020.8.26.0100"},
        {"1234-13.2020.8.26.0100", "0001234-13.2020.8.26.0100"},   // 17 digits
        {"", "0000000-00.0000.0.00.0000"},
        {"123456789012345678901", "123456789012345678901"},        // 21 digits raw
        {"Proc. 1234-13.2020.8.26.0100/SP", "0001234-13.2020.8.26.0100"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormataNumeroCNJ(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
    EXPECT_EQ(DigitosProcesso("a1-2.3 b"), "123");
    EXPECT_EQ(DigitosProcesso(""), "");
}

// Unlike the formatting, the check does not pad: a number must already have exactly 20 digits.
TEST(NumeroProcessoCNJ, ConfereAcceptsOnlyTheRightCheckDigits)
{
    EXPECT_TRUE(ConfereDigitoCNJ(kNumeroCnj));
    EXPECT_TRUE(ConfereDigitoCNJ("00012341320208260100"));
    // Tries the other 99 pairs, so one accepted by mistake would show.
    for (int dd = 0; dd < 100; ++dd) {
        if (dd == 13) continue;
        const QString outro = QStringLiteral("0001234-%1.2020.8.26.0100").arg(dd, 2, 10, QLatin1Char('0'));
        EXPECT_FALSE(ConfereDigitoCNJ(outro)) << outro.toStdString();
    }
    EXPECT_FALSE(ConfereDigitoCNJ(""));
    EXPECT_FALSE(ConfereDigitoCNJ("1234-13.2020.8.26.0100"));       // 17 digits, not padded
    EXPECT_FALSE(ConfereDigitoCNJ("001234-13.2020.8.26.0100"));     // 19 digits, not padded
    EXPECT_FALSE(ConfereDigitoCNJ("000012341320208260100"));        // 21 digits
}

// The remainder runs from 0 to 96, so the pair runs from 02 to 98. Pairs 97 apart, such as 01 and
// 98, leave the same remainder, so a check of the remainder alone would accept both; only the
// computed one may pass.
TEST(NumeroProcessoCNJ, RandomBodiesAcceptOnlyTheComputedPair)
{
    // The fixed seed repeats the same 200 numbers on each run, so a failure can be reproduced.
    QRandomGenerator gerador(20240131);
    for (int i = 0; i < 200; ++i) {
        QString corpo;
        // 18 digits, the whole number without its check pair.
        for (int k = 0; k < 18; ++k) corpo += QChar('0' + gerador.bounded(10));
        const QString dd = lavrix::core::DigitosVerificadoresCNJ(corpo);
        // Independent check: the whole number with "00" at the end, mod 97, gives 98 - DD.
        QString inteiro = corpo.left(7) + corpo.mid(7) + "00";
        // The remainder is carried digit by digit because a 20-digit number can exceed 64 bits.
        int r = 0;
        for (QChar c : inteiro) r = (r * 10 + c.digitValue()) % 97;
        ASSERT_EQ(dd.toInt(), 98 - r);
        for (int outro = 0; outro < 100; ++outro) {
            // The pair belongs after the first seven digits, although it is computed with zeros at
            // the end.
            const QString numero = corpo.left(7) + QStringLiteral("%1").arg(outro, 2, 10, QLatin1Char('0')) + corpo.mid(7);
            EXPECT_EQ(ConfereDigitoCNJ(numero), outro == dd.toInt()) << numero.toStdString();
        }
    }
}

// Court and body are decoded separately: code 8.99 has no court, yet its last four digits can
// still name a body. An incomplete number leaves both empty and raises no error.
TEST(NumeroProcessoCNJ, DecodificaTribunalEOrgao)
{
    struct Caso { const char* numero; const char* tribunal; const char* orgao; };
    const Caso casos[] = {
        {"0001234-13.2020.8.26.0100", "TJSP", "Foro Central Cível"},
        {"0001234-13.2020.8.26.0008", "TJSP", "Auditoria Militar"},
        {"0001234-13.2020.8.26.0010", "TJSP", "Subseção Judiciária"},
        {"0001234-13.2020.1.00.0100", "STF", ""},
        {"0001234-13.2020.4.01.0100", "TRF1", ""},
        {"0001234-13.2020.4.01.3400", "TRF1", ""},
        {"0001234-13.2020.4.01.9001", "TRF1", "Turma Recursal"},
        {"0001234-13.2020.5.02.0197", "TRT2", "Vara do Trabalho"},
        {"0001234-13.2020.6.05.0342", "TREBA", "Zona Eleitoral"},
        {"0001234-13.2020.8.19.0001", "TJRJ", ""},
        {"0001234-13.2020.8.99.0100", "", ""},
        {"0001234-13.2020.8.99.0072", "", "Auditoria Militar"},
        {"0001234-13.2020.9.13.0001", "TJMMG", ""},
        {"0001234-13.2020.8", "", ""},
    };
    for (const Caso& c : casos) {
        const TribunalOrgao r = DecodificaTribunalCNJ(QString::fromUtf8(c.numero));
        EXPECT_EQ(r.tribunal, QString::fromUtf8(c.tribunal)) << c.numero;
        EXPECT_EQ(r.orgao, QString::fromUtf8(c.orgao)) << c.numero;
    }
}

// The code is read as a number from 1 to 27, so "1" works without its leading zero, and anything
// else gives an empty state.
TEST(NumeroProcessoCNJ, UFPorCodigoTR)
{
    EXPECT_EQ(UFPorCodigoTR("26"), "SP");
    EXPECT_EQ(UFPorCodigoTR("05"), "BA");
    EXPECT_EQ(UFPorCodigoTR("1"), "AC");
    EXPECT_EQ(UFPorCodigoTR("27"), "TO");
    EXPECT_EQ(UFPorCodigoTR("0"), "");
    EXPECT_EQ(UFPorCodigoTR("28"), "");
    EXPECT_EQ(UFPorCodigoTR("x"), "");
}

// The codes have gaps, so a number between the first and the last key may have no name: 13 is
// missing and gives an empty text.
TEST(NumeroProcessoCNJ, ForumTableOnlyForTJSP)
{
    const QList<int> chaves = ChavesForoTJSP();
    EXPECT_EQ(chaves.size(), 411);
    EXPECT_EQ(chaves.first(), 1);
    EXPECT_EQ(chaves.last(), 996);
    EXPECT_FALSE(chaves.contains(13));
    EXPECT_TRUE(chaves.contains(533) && chaves.contains(635));
    EXPECT_EQ(NomeForoCNJ("0100", "TJSP"), "Foro Central Cível");
    // Three digits work as well as four, since the code is compared by value.
    EXPECT_EQ(NomeForoCNJ("114", "TJSP"), "Foro de Campinas");
    EXPECT_EQ(NomeForoCNJ("0530", "TJSP"), "Foro Plantão - 41ª CJ - Ribeirão Preto");
    // The same code under another court must not borrow the São Paulo name.
    EXPECT_EQ(NomeForoCNJ("0100", "TJRJ"), "");
    EXPECT_EQ(NomeForoCNJ("0013", "TJSP"), "");
    EXPECT_EQ(NomeForoCNJ("abc", "TJSP"), "");
}

} // namespace
