#pragma once
// A stand-in for the outside synchroniser of the monitoring robot: it reads
// the members and the removal queue as the real one does and writes back
// what it writes (the members' integration dates, the queue's removal dates).
#include "platform/db/database.h"

#include <QDateTime>
#include <QStringList>

namespace lavrix::test {

class SincronizadorVigilo {
public:
    explicit SincronizadorVigilo(db::Database db) : m_db(std::move(db)) {}

    // Registers the members of the folders (every member when empty) that
    // were not yet registered: Data_Integracao (and, when asked, the
    // documents' date) becomes the moment given.
    void integra(const QStringList& pastas = {}, bool pecas = false,
                 const QDateTime& quando = QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    // Settles every pending removal: Data_Exclusao becomes the moment given.
    int concluiExclusoes(const QDateTime& quando = QDateTime(QDate(2026, 3, 2), QTime(9, 0)));

private:
    db::Database m_db;
};

} // namespace lavrix::test
