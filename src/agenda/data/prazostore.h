#pragma once
// The agenda's store of deadlines: reads a deadline into its record and
// writes a new one through the deadline services. The table's column names
// of the record live here only.
#include "agenda/record/prazo.h"
#include "platform/db/database.h"

#include <QVariantMap>
#include <optional>

namespace lavrix::agenda {

class PrazoStore {
public:
    explicit PrazoStore(db::Database db) : m_db(std::move(db)) {}

    // The deadline of that number; nullopt when there is none.
    std::optional<Prazo> le(int ident);
    // Every column of the deadline by name (the record panel binds its
    // controls to them); empty when there is none.
    QVariantMap leColunas(int ident);
    // Inserts the deadline inside the caller's transaction (if any) and
    // answers its number.
    int insere(const Prazo& prazo);

private:
    db::Database m_db;
};

} // namespace lavrix::agenda
