// A court's Limite text read and composed back.
#include "core/routines/limitetribunal.h"

#include <gtest/gtest.h>

using namespace lavrix::core;

namespace {

TEST(LimiteTribunal, ReadsAndComposesTheSixCharacterGroups)
{
    const QList<LimiteVara> varas{{QStringLiteral("01"), 5}, {QStringLiteral("02"), 12}};
    EXPECT_EQ(LeLimite(QStringLiteral(";015  ;0212 ")), varas);
    EXPECT_EQ(MontaLimite(varas), QStringLiteral(";015  ;0212 "));
    // Stored without its last blanks, it reads the same.
    EXPECT_EQ(LeLimite(QStringLiteral(";015  ;0212")), varas);
    EXPECT_TRUE(LeLimite(QString()).isEmpty());
    EXPECT_EQ(MontaLimite({}), QString());
    // A one-character type is padded; a group without a type is no division.
    EXPECT_EQ(MontaLimite({{QStringLiteral("7"), 100}}), QStringLiteral(";7 100"));
    EXPECT_EQ(LeLimite(QStringLiteral(";7 100;  3  ")), (QList<LimiteVara>{{QStringLiteral("7"), 100}}));
}

} // namespace
