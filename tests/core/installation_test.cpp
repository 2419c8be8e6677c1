/*
 * Checks how the installation folder and the scrambler key are read from an ini file, and what
 * applies when a setting is absent. A test creates a temporary settings file, writes a key to it
 * and asks again through the static InstallationSettings. That class keeps values it has read, so
 * the file name must be set again after a write.
 */
#include "core/routines/crypt.h"
#include "core/routines/installation.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

using namespace lavrix::core;

namespace {
// The file name is process-wide state, so the destructor clears it before the temporary folder
// goes. dir must stay declared before file, whose initialiser uses it.
struct SettingsFile {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("Lavrix.ini"));
    SettingsFile() { InstallationSettings::setFileName(file); }
    ~SettingsFile() { InstallationSettings::setFileName({}); }
    void set(const QString& key, const QVariant& v)
    {
        // The temporary QSettings writes its data out when it is destroyed at the end of this
        // statement, so the reload below finds the new value.
        QSettings(file, QSettings::IniFormat).setValue(key, v);
        InstallationSettings::setFileName(file); // drop kept values
    }
};
} // namespace

TEST(InstallationSettings, FolderDefaultsToTheExecutablesFolder)
{
    SettingsFile s;
    EXPECT_EQ(InstallationSettings::folder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    // A setting of blanks alone counts as absent.
    s.set(QStringLiteral("PATH"), QStringLiteral("   "));
    EXPECT_EQ(InstallationSettings::folder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TEST(InstallationSettings, FolderSettingGetsItsFinalSeparator)
{
    SettingsFile s;
    s.set(QStringLiteral("PATH"), QStringLiteral("/opt/lavrix"));
    EXPECT_EQ(InstallationSettings::folder(), QStringLiteral("/opt/lavrix/"));
    // A path that already ends in a separator does not get a second one.
    s.set(QStringLiteral("PATH"), QStringLiteral("/opt/lavrix/"));
    EXPECT_EQ(InstallationSettings::folder(), QStringLiteral("/opt/lavrix/"));
}

TEST(InstallationSettings, ScramblerKeyComesFromTheSettingWithTheBuiltInDefault)
{
    SettingsFile s;
    EXPECT_EQ(InstallationSettings::scramblerKey(), InstallationSettings::defaultScramblerKey());
    const QString scrambled = CryptAvancada(QStringLiteral("C"), QStringLiteral("segredo"));

    s.set(QStringLiteral("ChaveCryptAvancada"), QStringLiteral("OUTRA CHAVE"));
    EXPECT_EQ(InstallationSettings::scramblerKey(), QStringLiteral("OUTRA CHAVE"));
    // Text scrambled under the default key does not come back under another one, which proves that
    // the setting reaches CryptAvancada. Changing the key makes stored text unreadable.
    EXPECT_NE(CryptAvancada(QStringLiteral("D"), scrambled), QStringLiteral("segredo"));
    const QString other = CryptAvancada(QStringLiteral("C"), QStringLiteral("segredo"));
    EXPECT_EQ(CryptAvancada(QStringLiteral("D"), other), QStringLiteral("segredo"));
}
