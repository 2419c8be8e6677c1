/*
 * Checks the short flag shown for a deadline and the look derived from it. FlagPrazo turns a
 * status, a date and a number of warning days into a text; CorDoFlagPrazo maps that text to a
 * colour and a bold mark, and PintaFlagPrazo applies both to a view item's style. The current day
 * is passed in, so the results do not depend on the clock.
 */
#include "core/routines/flagprazo.h"

#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

using namespace lavrix::core;

TEST(FlagPrazo, StatusFirstThenTheDayAgainstTheWarningDays)
{
    const QDate hoje(2024, 3, 15);
    struct Caso {
        int status, offset, aviso;
        const char* flag;
    };
    // With five warning days, day 4 ahead is flagged ATRA and day 5 is not, so the limit itself
    // lies outside. Status 1 and 2 decide without looking at the day; status 3 falls through to it
    // just as 0 does.
    const Caso casos[] = {
        {0, -1, 0, "**"},  {0, 0, 5, "->"},   {0, 4, 5, "ATRA"}, {0, 5, 5, ""},
        {1, -3, 0, "INAT"}, {2, 0, 0, "CONF"}, {3, -1, 0, "**"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.offset << " " << c.aviso);
        EXPECT_EQ(FlagPrazo(c.status, hoje.addDays(c.offset), c.aviso, hoje), QString::fromLatin1(c.flag));
    }
    // Without a date an open deadline has no flag, but status 1 needs no date and still answers
    // INAT.
    EXPECT_TRUE(FlagPrazo(0, QDate(), 5, hoje).isEmpty());
    EXPECT_EQ(FlagPrazo(1, QDate(), 5, hoje), QStringLiteral("INAT"));
}

TEST(FlagPrazo, ColourFollowsTheFlag)
{
    // The colour for an empty flag is the baseline the others are compared with, so the test names
    // no actual colour and survives a palette change.
    const CorFlagPrazo comum = CorDoFlagPrazo(QString());
    EXPECT_FALSE(comum.negrito);
    EXPECT_EQ(CorDoFlagPrazo(QStringLiteral("CONF")).texto, comum.texto);
    // Past and today share the alarm colour; only today is bold.
    EXPECT_NE(CorDoFlagPrazo(QStringLiteral("**")).texto, comum.texto);
    EXPECT_EQ(CorDoFlagPrazo(QStringLiteral("->")).texto, CorDoFlagPrazo(QStringLiteral("**")).texto);
    EXPECT_TRUE(CorDoFlagPrazo(QStringLiteral("->")).negrito);
    EXPECT_FALSE(CorDoFlagPrazo(QStringLiteral("**")).negrito);
    EXPECT_NE(CorDoFlagPrazo(QStringLiteral("ATRA")).texto, comum.texto);
    EXPECT_NE(CorDoFlagPrazo(QStringLiteral("ATRA")).texto, CorDoFlagPrazo(QStringLiteral("**")).texto);
    // The caller chooses the inactive colour.
    EXPECT_EQ(CorDoFlagPrazo(QStringLiteral("INAT"), QColor(1, 2, 3)).texto, QColor(1, 2, 3));

    // Painting must change the option in place, both font and text colour, since the delegate
    // draws from that object.
    QStyleOptionViewItem opcao;
    PintaFlagPrazo(&opcao, QStringLiteral("->"));
    EXPECT_TRUE(opcao.font.bold());
    EXPECT_EQ(opcao.palette.color(QPalette::Text), CorDoFlagPrazo(QStringLiteral("->")).texto);
}
