#pragma once
// The agenda's store of deadlines: reads a deadline into its record and
// writes a new one through the deadline services. The table's column names
// of the record live here only.
#include "agenda/record/prazo.h"
#include "platform/db/database.h"

#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace lavrix::agenda {

class PrazoStore {
public:
    explicit PrazoStore(db::Database db) : m_db(std::move(db)) {}

    // The deadline of that number with every column; nullopt when there is none.
    std::optional<Prazo> le(int ident);
    // Inserts the deadline inside the caller's transaction (if any) and
    // answers its number.
    int insere(const Prazo& prazo);

private:
    db::Database m_db;
};

// Every column of the deadline table, in its order.
const QStringList& ColunasPrazo();

// The value of one column of the record as the table holds it (NULL for an
// absent value, a flag as 0/1, money as a number); invalid for a name that
// is not a column. The name is matched in any case.
QVariant ValorColunaPrazo(const Prazo& p, const QString& coluna);

// The column of a member of the record (its name as the table spells it).
template <typename T>
QString ColunaPrazo(T Prazo::*membro);

// The column's name as the table spells it (matched in any case); empty for
// a name that is not a column.
QString NomeColunaPrazo(const QString& coluna);

// Sets the member of a column (matched in any case) from a value as the
// table or a listing holds it; answers the column's name, empty for a name
// that is not a column.
QString DefineColunaPrazo(Prazo& p, const QString& coluna, const QVariant& v);

// The values of the listed columns that are among those given, by column,
// as the table holds them.
QVariantMap ValoresColunasPrazo(const Prazo& p, const QStringList& colunas, const QSet<QString>& entre);

// The columns the record panel writes on a new deadline, and on a change.
const QStringList& ColunasInsercaoPrazo();
const QStringList& ColunasAlteracaoPrazo();
// The record panel's caption of a column (the column itself when none).
QString RotuloCampoPrazo(const QString& coluna);
// Whether the column is the user's stamp of a change (who and when).
bool CarimboPrazo(const QString& coluna);

// The columns whose values differ between two readings of a deadline, in the
// table's order. Texts compare with NULL as empty, moments to the second,
// numbers and money exactly with NULL apart from zero.
QStringList ColunasAlteradasPrazo(const Prazo& antes, const Prazo& depois);

} // namespace lavrix::agenda
