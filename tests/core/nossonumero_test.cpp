// The bank number of an invoice or receivable: the date-and-time forms of
// the installations and the mod-11 check digit, against a second writing of
// the rule.
#include "core/routines/nossonumero.h"

#include <gtest/gtest.h>

using namespace lavrix::core;

namespace {

// The rule written again: weights 2..9 repeating from the right.
QString digitoReferencia(const std::string& d)
{
    static const int pesos[] = {2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        if (d[d.size() - 1 - i] < '0' || d[d.size() - 1 - i] > '9') return QStringLiteral("0");
        soma += (d[d.size() - 1 - i] - '0') * pesos[i % 8];
    }
    const int r = soma % 11;
    return QString::number(r > 1 ? 11 - r : 0);
}

TEST(NossoNumero, TheInstallationsForms)
{
    const QDateTime momento(QDate(2024, 1, 5), QTime(9, 7, 3));
    EXPECT_EQ(NossoNumeroUlmo(QStringLiteral("Ulmo"), momento), QStringLiteral("050120240907039"));
    EXPECT_EQ(NossoNumeroUlmo(QStringLiteral("Norvik"), momento), QStringLiteral("050124090703"));
    EXPECT_EQ(NossoNumeroUlmo(QStringLiteral("Tessar"), momento), QStringLiteral("050124090703"));
}

TEST(NossoNumero, CheckDigit)
{
    for (const char* d : {"05012024090703", "0", "1", "10", "19", "123456789012345678", "99999999999999", "31122099235959",
                          "00000000000019", "2", "48"})
        EXPECT_EQ(DigitoNossoNumero(QString::fromLatin1(d)), digitoReferencia(d)) << d;
    for (const char* d : {"", "12a4", " 123", "12.3"}) EXPECT_EQ(DigitoNossoNumero(QString::fromLatin1(d)), "0") << d;
}

} // namespace
