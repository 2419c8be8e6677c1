#pragma once
// Installation settings: what one installation of Lavrix keeps outside the
// database and outside the per-user files, shared by every deliverable (the
// main program, the mail service, the configuration tools, the updaters).
// They live in one INI file read with QSettings: by default the system-wide
// file of the organisation "Lavrix" (/etc/xdg/Lavrix/Lavrix.ini), or the file
// named by the environment variable LAVRIX_INSTALL_SETTINGS.
#include <QString>
#include <QVariant>

namespace lavrix::core {

class InstallationSettings {
public:
    // Key of the installation folder.
    static constexpr const char* FolderKey = "PATH";
    // Key of the text the password scrambler uses.
    static constexpr const char* ScramblerKeyKey = "ChaveCryptAvancada";

    // The settings file in use.
    static QString fileName();
    // Points every reader at another settings file (tests, packaging);
    // empty goes back to the default. Drops the kept values.
    static void setFileName(const QString& file);

    // The installation folder, always ending with "/": the setting PATH
    // with "/" appended when it lacks one, or the folder of the running
    // executable when the setting is missing or empty. It holds the copies
    // of the local files an installation ships (read only when the user has
    // none, see LocalFiles) and the files shipped alone (orgaos.xml).
    static QString folder();

    // The scrambler's key text: the setting, or the built-in default when it
    // is missing or empty. Read once and kept.
    static QString scramblerKey();
    // The built-in key text (94 characters), the same in every deliverable.
    static QString defaultScramblerKey();

    // Any other installation value (for the settings later code adds).
    static QVariant value(const QString& key, const QVariant& defaultValue = {});
    // Writes or removes a value ("Group/Name"). Throws std::runtime_error
    // when the file cannot be written (an installation's settings are often
    // readable only), so the caller can tell the user in its own words.
    static void setValue(const QString& key, const QVariant& value);
    static void remove(const QString& key);
};

} // namespace lavrix::core
