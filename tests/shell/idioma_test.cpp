// The program speaks Brazilian Portuguese whatever the machine's locale:
// dates, calendar day names, Qt's own dialog buttons, and the menu captions.
#include "platform/ui/prompt.h"
#include "shell/login/greeting.h"
#include "shell/menu/commandtable.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace lavrix;

TEST(Idioma, PortugueseWhateverTheMachinesLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(ui::installPortugueseTranslations());
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 17), QLocale::ShortFormat), QStringLiteral("17/12/2026"));
    QCalendarWidget calendario;
    EXPECT_EQ(calendario.locale().dayName(1, QLocale::ShortFormat), QLocale(QLocale::Portuguese, QLocale::Brazil).dayName(1, QLocale::ShortFormat));
    EXPECT_TRUE(calendario.locale().dayName(1, QLocale::LongFormat).startsWith(QStringLiteral("segunda")));
    QDialogButtonBox botoes(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sim"));
}

TEST(Idioma, MenuCaptionsInPortuguese)
{
    static const QRegularExpression ingles(QStringLiteral("\\b(Help|About|Path|Click)\\b"));
    for (const shell::MenuCommand& c : shell::menuCommands()) {
        const QString legenda = QString::fromUtf8(c.caption).remove(QLatin1Char('&'));
        EXPECT_FALSE(ingles.match(legenda).hasMatch()) << c.objectName << ": " << legenda.toStdString();
    }
    EXPECT_STREQ(shell::findCommand(QStringLiteral("Help1"))->caption, "Aju&da");
    EXPECT_STREQ(shell::findCommand(QStringLiteral("HelpAboutItem"))->caption, "&Sobre");
}

TEST(Idioma, TermsOfUseNameTheFirmOrANeutralParty)
{
    EXPECT_TRUE(shell::TFrm_Contrato_Uso_Sistema::termsText(QStringLiteral("Silva Advogados")).contains(
        QStringLiteral("e Silva Advogados, doravante denominado CLIENTE")));
    for (const QString& vazio : {QString(), QStringLiteral("   ")}) {
        const QString texto = shell::TFrm_Contrato_Uso_Sistema::termsText(vazio);
        EXPECT_TRUE(texto.contains(QStringLiteral("e o escritório contratante, doravante denominado CLIENTE")));
        EXPECT_FALSE(texto.contains(QStringLiteral("e , doravante")));
    }
}
