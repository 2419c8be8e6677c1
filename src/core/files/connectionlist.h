#pragma once
// DB.Lav, the connection-list file (a local file: the user's configuration
// folder, or the installation folder's copy, InstallationSettings): one database
// per line, "name;host|user;password" with user and password scrambled by
// CryptAvancada, or the older "name;host" without credentials. The host is
// a connection target, "server:database" (lavrix::db::ConnectionTarget):
// "sqlite:<file>" or a PostgreSQL "host[,port]:database". Written by
// lavrixconfig and by the embedded set-up, read by the main program at start.
#include "platform/db/connectiontarget.h"

#include <QList>
#include <QString>

namespace lavrix::core {

// One connection entry; user and password in clear while in memory.
struct TDBase {
    QString Name;
    QString Host;      // "server:database"
    QString DB;        // unused, kept empty
    QString User;
    QString Password;

    // The entry's target; relative SQLite paths are taken from baseFolder.
    db::ConnectionTarget target(const QString& baseFolder) const { return db::ConnectionTarget::parse(Host, baseFolder); }
    bool hasCredentials() const { return !User.isEmpty(); }
    bool operator==(const TDBase&) const = default;
};

class ConnectionList {
public:
    static constexpr const char* FileName = "DB.Lav";
    // The most characters of the credentials part a reader takes (after "|").
    static constexpr int CredentialsLimit = 100;

    struct Contents {
        bool opened = false;   // false when the file is missing or unreadable
        int lineCount = 0;     // every line read, usable or not
        QList<TDBase> entries; // usable lines in file order
    };

    // Where DB.Lav is read: LocalFiles::readPath("DB.Lav").
    static QString defaultPath();
    // Where DB.Lav is written: the user's copy, which starts as a copy of
    // the installation folder's when the user has none.
    static QString writablePath();

    // Reads the file. A line without ";" is skipped (blank lines too); the
    // name is the text before the first ";"; with a "|" the host is the text
    // up to the last "|" and the next 100 characters hold the scrambled user
    // and password (split at ";", leading blanks skipped, empty pieces
    // dropped); a user that cannot be restored leaves the entry without
    // credentials. Without "|" the host is all the text after the ";".
    static Contents read(const QString& path);
    // Parses one line; false when the line holds no ";".
    static bool parseLine(const QString& line, TDBase& entry);

    // One line in the full form: name;host|scrambled user;scrambled password.
    static QString formatLine(const TDBase& entry);

    // Writes every entry in the full form, CR LF line ends, readable and
    // writable by the owner only (it holds credentials). The file is
    // replaced as a whole. False on any error.
    static bool write(const QString& path, const QList<TDBase>& entries);

    // Appends one entry, leaving the other lines as they are; creates the
    // file (owner-only) when missing. False on any error.
    static bool append(const QString& path, const TDBase& entry);

    // Whether user and password fit the 100 characters the readers take once
    // scrambled: together at most 47 characters.
    static bool credentialsFit(const QString& user, const QString& password);
};

} // namespace lavrix::core
