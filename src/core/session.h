#pragma once
// The logged user's session values and the program's one database
// connection. The login fills both; every routine of the main program reads
// them from here.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::core {

struct Session {
    QString userCode;          // Rirod_Sistema code of the logged user
    int userId = 0;
    QString access;            // the user's access string (pairs of area letter and level)
    QString lawyerCode;        // the user's lawyer code, empty when none
    QString clientCode;        // the client the user is bound to, empty for most users
    bool allUnits = false;     // may act on every business unit
    QString unit;              // business unit the user is fixed to, empty when none
    bool forcedTimesheet = false;
    int forcedTimesheetDays = 0;
    QString folderSummaryTemplate;
    int sessionRow = 0;        // number of the user's session row
    // This login's number within the process (0: none): the session row is
    // the process id on SQLite, so two logins of one user share it.
    int login = 0;
    // The profile rules chosen at login (or changed from the menu): their
    // ids joined by "," ("3,7"), their descriptions joined by ",", and their
    // common exception setting (0 listed clients, 1 all but those; -1 none).
    QString profileIds;
    QString profileNames;
    int profileRuleKind = -1;

    void clear() { *this = Session(); }
};

// The logged user's session (empty before login).
Session& session();
// The number the next login takes (one more each call).
int nextLoginNumber();

// The program's connection (invalid before login). Tests set it to their own
// database.
db::Database& database();
void setDatabase(const db::Database& db);

// Makes a connection the program's for a scope (a login trying its
// credentials, a dialog working on another connection): the previous one
// comes back when the scope ends, on every path, unless keep() made the
// swap for good.
class ScopedDatabase {
public:
    explicit ScopedDatabase(const db::Database& db);
    ~ScopedDatabase();
    ScopedDatabase(const ScopedDatabase&) = delete;
    ScopedDatabase& operator=(const ScopedDatabase&) = delete;
    void keep() { m_kept = true; }

private:
    db::Database m_previous;
    bool m_kept = false;
};

} // namespace lavrix::core
