#pragma once
// A Windows-style profile (INI) file: sections in brackets, "key=value"
// lines. Sections and keys are matched without regard to case, values are
// read trimmed and without enclosing quotes, and writing one key rewrites
// only that key's line, so keys, comments and blank lines that a writer does
// not know survive every save (a hand-written Log key in ConfigDB.ini, for
// instance). Files are read as UTF-8, or as Latin-1 when they are not valid
// UTF-8 (files brought from older installations), and written as UTF-8 with
// CR LF line ends.
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace lavrix::core {

class ProfileFile {
public:
    // Loads the file; a missing or unreadable file gives an empty profile.
    explicit ProfileFile(const QString& path);

    const QString& path() const { return m_path; }
    bool exists() const { return m_exists; }

    // The value of key in section, or defaultValue when absent.
    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool contains(const QString& section, const QString& key) const;

    // Sets the value in memory: the key's line is replaced where it stands;
    // a new key goes after the last line of its section; a new section goes
    // at the end of the file.
    void setValue(const QString& section, const QString& key, const QString& value);

    // Writes the file (atomically), creating its folder when missing. When
    // permissions is given the file gets them (e.g. owner-only for files
    // that hold credentials). False on any error.
    bool save(QFileDevice::Permissions permissions = {});

    // One-shot helpers.
    static QString read(const QString& path, const QString& section, const QString& key,
                        const QString& defaultValue = {});
    static bool write(const QString& path, const QString& section, const QString& key, const QString& value);

private:
    int findSection(const QString& section) const;       // line index of the header, -1
    int findKey(int sectionLine, const QString& key) const; // line index, -1
    int sectionEnd(int sectionLine) const;                 // first line after the section

    QString m_path;
    bool m_exists = false;
    QStringList m_lines;
};

// Reads a text file as UTF-8, falling back to Latin-1 when it is not valid
// UTF-8. Empty (and ok=false) when the file cannot be read.
QString readLegacyText(const QString& path, bool* ok = nullptr);

} // namespace lavrix::core
