/*
 * Collects row updates and sends them in batches, with the UPDATE text built once in the
 * constructor for the connection's engine. add() converts a row, appends it to the pending lists
 * and calls flush() when the batch is full or the row's first key is already pending; finish()
 * sends the remainder. flush() hands the batch to sendPostgres(), one statement over arrays, or to
 * sendSqlite(), one step of a kept statement per row. Both take the pending indexes out first and
 * append to m_unmatched the rows that found no stored row, so unmatched() is complete only after
 * finish().
 */
#include "platform/db/bulkupdate.h"

#include "platform/db/bulkinsert.h"
#include "platform/db/query.h"
#include "platform/db/sqlitehandle.h"

#include <QRegularExpression>
#include <QSqlError>

#include <sqlite3.h>
#include <algorithm>
#include <stdexcept>

namespace lavrix::db {

namespace {

// Table and column names become part of the statement's text, where no parameter can stand, so the
// constructor asks this before using them.
bool atualizacaoNomeSimples(const QString& n)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(n).hasMatch();
}

// Compared in upper case, so "numeric" passes too; the PostgreSQL casts are likewise written with
// the upper-case form.
bool atualizacaoTipoConhecido(const QString& t)
{
    static const QStringList tipos = {QStringLiteral("TEXT"), QStringLiteral("NUMERIC"), QStringLiteral("INTEGER"),
                                      QStringLiteral("TIMESTAMP"), QStringLiteral("DATE")};
    return tipos.contains(t.toUpper());
}

// NULL as the drivers bind it: no value, or a null text, bytes, date or time.
bool atualizacaoNula(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return true;
    // In Qt 6 a QVariant holding a null QString or QByteArray does not itself report null, so the
    // held object is asked.
    switch (v.metaType().id()) {
    case QMetaType::QString: return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(v.constData())->isNull();
    default: return false;
    }
}

// sqlite3_errmsg16 describes the handle's latest failed call, so build the error before anything
// else runs on h.
QSqlError atualizacaoErroSqlite(sqlite3* h, int code)
{
    return QSqlError(QStringLiteral("Unable to execute statement"),
                     QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(h))), QSqlError::StatementError,
                     QString::number(code));
}

} // namespace

// Runs when m_statement is destroyed. That member is declared last, so the statement is finalized
// before m_db is destroyed.
void BulkUpdate::FinalizaSqliteUpdate::operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }

// Checks everything before building SQL, so a refused argument leaves no half-made object. A
// rowsPerStatement of zero or less counts as 1, which sends each row as it is added. A key's
// expression is not held to a plain name because it may be a function over columns.
BulkUpdate::BulkUpdate(Database db, const QString& table, const QList<Column>& columns, const QList<Key>& keys,
                       int rowsPerStatement)
    : m_db(std::move(db)), m_columns(columns), m_keys(keys), m_rowsPerStatement(std::max(1, rowsPerStatement))
{
    if (!atualizacaoNomeSimples(table)) throw std::invalid_argument("not a table name: " + table.toStdString());
    if (columns.isEmpty()) throw std::invalid_argument("no columns");
    if (keys.isEmpty()) throw std::invalid_argument("no keys");
    for (const Column& c : columns) {
        if (!atualizacaoNomeSimples(c.name)) throw std::invalid_argument("not a column name: " + c.name.toStdString());
        if (!atualizacaoTipoConhecido(c.sqlType)) throw std::invalid_argument("not a bulk type: " + c.sqlType.toStdString());
    }
    for (const Key& k : keys)
        if (!atualizacaoTipoConhecido(k.sqlType)) throw std::invalid_argument("not a bulk type: " + k.sqlType.toStdString());
    QStringList sets;
    if (m_db.engine() == Engine::SQLite) {
        // The update of one row, as each row's own statement would be.
        QStringList condicoes;
        for (const Column& c : columns) sets << c.name + QStringLiteral(" = ?");
        for (const Key& k : keys) condicoes << k.expression + QStringLiteral(" = ?");
        // arg() with several strings replaces them in one pass, so a "%1" inside a key's
        // expression is not taken for a place to fill. The parameters stand values first, then
        // keys, the order in which add() lays out a row.
        m_sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                    .arg(table, sets.join(QStringLiteral(", ")), condicoes.join(QStringLiteral(" AND ")));
        return;
    }
    // The rows as arrays, numbered as sent; the keys compared with the
    // table's own columns (the aliases name no column of it), each matched
    // row answering its number.
    QStringList arrays, aliases, condicoes;
    // Parameter numbers run on from columns to keys: with two columns and one key, lote_a0 and
    // lote_a1 carry the values and lote_a2 the key. add() and sendPostgres() index m_arrays by the
    // same numbers, so the three must change together.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        arrays << QStringLiteral("CAST(:lote_a%1 AS %2[])").arg(i).arg(columns[i].sqlType.toUpper());
        aliases << QStringLiteral("lote_v%1").arg(i);
        sets << columns[i].name + QStringLiteral(" = lote.lote_v%1").arg(i);
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        arrays << QStringLiteral("CAST(:lote_a%1 AS %2[])").arg(columns.size() + i).arg(keys[i].sqlType.toUpper());
        aliases << QStringLiteral("lote_k%1").arg(i);
        condicoes << keys[i].expression + QStringLiteral(" = lote.lote_k%1").arg(i);
    }
    // The first key's values also bound the table's scan (its index), so
    // the join never reads the whole table.
    condicoes << keys[0].expression +
                     QStringLiteral(" = ANY(CAST(:lote_a%1 AS %2[]))").arg(columns.size()).arg(keys[0].sqlType.toUpper());
    m_arrays.resize(columns.size() + keys.size());
    // WITH ORDINALITY numbers the unnested rows from 1, and RETURNING sends that number back for
    // the rows that matched. The first key's array appears twice in the text under one name, so it
    // is bound once.
    m_sql = QStringLiteral("UPDATE %1 SET %2 FROM unnest(%3) WITH ORDINALITY AS lote(%4, lote_ordem) WHERE %5 "
                           "RETURNING lote.lote_ordem")
                .arg(table, sets.join(QStringLiteral(", ")), arrays.join(QStringLiteral(", ")),
                     aliases.join(QStringLiteral(", ")), condicoes.join(QStringLiteral(" AND ")));
}

// Sends nothing: rows still pending when the object dies are dropped, so finish() must be called
// first.
BulkUpdate::~BulkUpdate() = default;

void BulkUpdate::add(const QVariantList& values, const QVariantList& keys)
{
    if (values.size() != m_columns.size() || keys.size() != m_keys.size())
        throw std::invalid_argument("a bulk update row holds " + std::to_string(values.size()) + " values and " +
                                    std::to_string(keys.size()) + " keys for " + std::to_string(m_columns.size()) +
                                    " columns and " + std::to_string(m_keys.size()) + " keys");
    // A PostgreSQL UPDATE ... FROM changes a stored row once even if several joined rows match it,
    // so two pending rows with one first key could lose a change. With first keys 7, 8, 7 the
    // third add() sends the first two rows, then opens a new batch with index 2.
    const QVariant primeira = toDbValue(m_db.engine(), keys.first());
    const QString marca = atualizacaoNula(primeira) ? QString() : primeira.toString();
    if (m_pendingFirstKeys.contains(marca)) flush();
    // Recorded after the possible flush(), which empties the set and the indexes; earlier, this
    // row's index would be sent without its values.
    m_pendingFirstKeys.insert(marca);
    m_pendingIndexes << m_added++;
    if (m_db.engine() == Engine::SQLite) {
        QVariantList linha;
        linha.reserve(values.size() + keys.size());
        for (const QVariant& v : values) linha << (bulkSqliteKeepsRaw(v) ? v : toDbValue(Engine::SQLite, v));
        for (const QVariant& v : keys) linha << (bulkSqliteKeepsRaw(v) ? v : toDbValue(Engine::SQLite, v));
        m_sqliteRows << linha;
    } else {
        // i is not restarted between the two loops, so the keys land in the arrays after the
        // columns. A null is the bare word NULL, which the array literal reads as SQL NULL; a null
        // key equals nothing, so its row ends up unmatched.
        int i = 0;
        for (const QVariant& v : values) {
            const QVariant d = toDbValue(Engine::PostgreSQL, v);
            m_arrays[i++] << (atualizacaoNula(d) ? QStringLiteral("NULL") : BulkInsert::arrayElement(d));
        }
        for (const QVariant& v : keys) {
            const QVariant d = toDbValue(Engine::PostgreSQL, v);
            m_arrays[i++] << (atualizacaoNula(d) ? QStringLiteral("NULL") : BulkInsert::arrayElement(d));
        }
    }
    if (m_pendingIndexes.size() >= m_rowsPerStatement) flush();
}

void BulkUpdate::flush()
{
    if (m_pendingIndexes.isEmpty()) return;
    if (m_db.engine() == Engine::SQLite)
        sendSqlite();
    else
        sendPostgres();
}

void BulkUpdate::sendPostgres()
{
    // Copied and cleared before the statement runs, so if exec() throws, these rows are not sent
    // again by a later flush().
    const QList<int> indexes = m_pendingIndexes;
    m_pendingIndexes.clear();
    m_pendingFirstKeys.clear();
    // Prepared once per connection (the statement cache), whatever the rows.
    Query q(m_db, m_sql);
    for (int i = 0; i < m_arrays.size(); ++i) {
        // Makes the array literal: a text 10 followed by a null gives {"10",NULL}.
        q.bind(QStringLiteral("lote_a%1").arg(i), QString(QLatin1Char('{') + m_arrays[i].join(QLatin1Char(',')) + QLatin1Char('}')));
        m_arrays[i].clear();
    }
    q.exec();
    // A row number can come back several times when its keys match several stored rows, and in no
    // promised order, so matches are marked by position. Number 1 is the batch's first row, hence
    // the - 1; positions left false are the unmatched ones, appended in the order added.
    QList<bool> achada(indexes.size(), false);
    while (q.next()) {
        const qsizetype ordem = q.value(0).toLongLong() - 1;
        if (ordem >= 0 && ordem < achada.size()) achada[ordem] = true;
    }
    for (qsizetype i = 0; i < indexes.size(); ++i)
        if (!achada[i]) m_unmatched << indexes[i];
}

void BulkUpdate::sendSqlite()
{
    const QList<int> indexes = m_pendingIndexes;
    const QList<QVariantList> linhas = m_sqliteRows;
    m_pendingIndexes.clear();
    m_pendingFirstKeys.clear();
    m_sqliteRows.clear();
    sqlite3* h = sqliteHandle(m_db.qt());
    if (!h) throw std::logic_error("no SQLite handle");
    // Prepared at the first batch and reused by later ones. The length is in bytes, two per QChar.
    // The reset() below relies on raise() not returning.
    if (!m_statement) {
        sqlite3_stmt* novo = nullptr;
        const int rc = sqlite3_prepare16_v2(h, m_sql.utf16(), int(m_sql.size() * sizeof(QChar)), &novo, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(novo);
            m_db.raise(atualizacaoErroSqlite(h, rc), m_sql);
        }
        m_statement.reset(novo);
    }
    sqlite3_stmt* st = m_statement.get();
    std::vector<QByteArray> textos; // a row's texts, held until its step
    // Rows run one by one in the order added. If one fails, those before it in the batch have
    // already been updated, and stay so unless the caller's transaction is rolled back.
    for (qsizetype r = 0; r < linhas.size(); ++r) {
        const QVariantList& linha = linhas[r];
        textos.clear();
        for (int i = 0; i < linha.size(); ++i)
            if (const int rc = bindSqliteValueUtf8(st, i + 1, linha[i], textos); rc != SQLITE_OK) {
                sqlite3_reset(st);
                sqlite3_clear_bindings(st);
                m_db.raise(atualizacaoErroSqlite(h, rc), m_sql);
            }
        // Resetting and clearing the bindings before looking at rc leaves the statement ready for
        // the next row even after a failure. sqlite3_reset repeats the failure code of the last
        // step, which is why fim is preferred when it is not SQLITE_OK.
        const int rc = sqlite3_step(st);
        const int fim = sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) m_db.raise(atualizacaoErroSqlite(h, fim != SQLITE_OK ? fim : rc), m_sql);
        // sqlite3_changes counts the rows the WHERE matched, even if their values stay equal, and
        // is read before another statement on this handle can replace the count.
        if (sqlite3_changes(h) == 0) m_unmatched << indexes[r];
    }
}

void BulkUpdate::finish() { flush(); }

} // namespace lavrix::db
