#pragma once
// The embedded database a workstation can run on without a server: one
// SQLite file in the user's data folder, brought to the structure script's
// last version and offered in the connection list.
#include <QString>
#include <QStringList>

namespace lavrix::core {

struct EmbeddedDatabase {
    static constexpr const char* Label = "Lavrix (local)";
    static constexpr const char* FileName = "lavrix.db";
    static constexpr const char* Option = "--embedded";

    QString file;            // the database file
    bool created = false;    // the file did not exist before
    bool entryAdded = false; // the connection list got its entry now

    // Creates the database file in dataFolder when missing (default: the
    // user's data folder), brings it up to date, and adds the entry
    // "Lavrix (local);sqlite:<file>" to the connection list (default: the
    // user's DB.Lav, ConnectionList::writablePath) unless an entry already points at that
    // file. Throws db::DbError when the database cannot be prepared and
    // std::runtime_error (with a Portuguese text) when the list cannot be
    // written.
    static EmbeddedDatabase prepare(const QString& dataFolder = {}, const QString& connectionList = {});

    // prepare() when the program's arguments hold "--embedded". Returns an
    // error text for the user, empty on success or without the option.
    static QString prepareIfAsked(const QStringList& arguments);
    // The user's Instalacao.ini with the firm's keys left empty, written when
    // no Instalacao.ini can be read (the first run), so the firm finds where
    // its name, CNPJ and address go.
    static void writeFirmTemplate();
};

} // namespace lavrix::core
