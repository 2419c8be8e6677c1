#pragma once
// ConfigDB.ini: where the mail service finds its database. Section
// "Conexao": Host (server), BD (database), User (in clear), Password
// (scrambled by CryptAvancada), Dias (search limit, as typed) and Log (the
// service's log switch, kept by hand). Written by vigiloconfig, read by
// lavrixmail, both from the installation folder.
#include "platform/db/connectiontarget.h"

#include <QString>

namespace lavrix::core {

struct ConfigDb {
    static constexpr const char* FileName = "ConfigDB.ini";
    static constexpr const char* Section = "Conexao";

    QString Host;      // "sqlite" or a PostgreSQL "host[,port]"
    QString BD;        // SQLite file or PostgreSQL database
    QString User;
    QString Password;  // in clear in memory
    QString Dias;      // as stored; see dias()
    QString Log;       // as stored; see logLevel()
    bool passwordDamaged = false; // the stored password could not be restored

    // Dias as an integer: 10 when missing or not a number.
    int dias() const;
    // Log as an integer: 0 when missing or not a number; > 0 switches the
    // service's log on.
    int logLevel() const;
    // Host + ":" + BD as a connection target (relative SQLite files from
    // baseFolder).
    db::ConnectionTarget target(const QString& baseFolder) const;

    // InstallationSettings::folder() + "ConfigDB.ini".
    static QString defaultPath();

    // Reads the file; a missing file or key gives empty values.
    static ConfigDb read(const QString& path);

    // Writes Host, BD, User, Password (scrambled) and Dias into the file,
    // creating it when missing; every other key and line is kept. The file is
    // readable and writable by its owner only. False on any error.
    bool write(const QString& path) const;
};

} // namespace lavrix::core
