/*
 * Loads the parameter table into memory and answers typed reads by name from that copy. The typed
 * readers all go through find, which reloads when the cache is empty or was filled from another
 * database, then scans in load order so that the first match wins. ReconexaoAutomatica stands
 * apart and queries the table itself.
 */
#include "core/datamodule/parametros.h"

#include "platform/db/query.h"

namespace lavrix::core {

namespace {
bool sameDatabase(const db::ConnectionTarget& a, const db::ConnectionTarget& b)
{
    return a.engine == b.engine && a.database == b.database && a.host == b.host && a.port == b.port;
}
} // namespace

// Accented letters keep their case: "AÇÃO" becomes "aÇÃo", so it does not match "ação".
QString foldAsciiLetters(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return out;
}

void ParameterCache::atualizar(db::Database& db)
{
    // Emptied before the query so that, if it fails, no old entries remain and the next reader
    // tries the load again.
    m_entries.clear();
    m_source = db.isValid() ? db.target() : db::ConnectionTarget();
    auto q = db.query(QStringLiteral("SELECT SiglaParametro, ParametroStr, ParametroInt, ParametroFlo, ParametroBool "
                                     "FROM Rirod_Parametros ORDER BY CodParametro"));
    q.exec();
    QVector<Entry> rows;
    if (q.size() > 0) rows.reserve(q.size());
    auto text = [&q](int i) {
        const QVariant v = q.value(i);
        if (v.isNull()) return QString();
        // Whole numbers without a decimal part, as the column's text.
        if (i == 2) return QString::number(v.toLongLong());
        return v.toString();
    };
    while (q.next()) rows.append(Entry{text(0), text(1), text(2), text(3), text(4)});
    m_entries = std::move(rows);
}

// The pointer refers into m_entries and holds only until the next atualizar. A table without rows
// leaves the cache empty, so it is queried again on each call.
const ParameterCache::Entry* ParameterCache::find(db::Database& db, const QString& nome)
{
    if (m_entries.isEmpty() || (db.isValid() && !sameDatabase(m_source, db.target()))) atualizar(db);
    const QString wanted = foldAsciiLetters(nome);
    for (const Entry& e : m_entries)
        if (foldAsciiLetters(e.sigla) == wanted) return &e;
    return nullptr;
}

QString ParameterCache::texto(db::Database& db, const QString& nome)
{
    const Entry* e = find(db, nome);
    return e ? e->texto : QString();
}

int ParameterCache::inteiro(db::Database& db, const QString& nome)
{
    const Entry* e = find(db, nome);
    if (!e) return 0;
    bool ok = false;
    const int v = e->inteiro.toInt(&ok, 10);
    // A missing, null or non-numeric value gives 0, and so does one beyond the range of int:
    // 3000000000 is cached as text but fails toInt.
    return ok ? v : 0;
}

bool ParameterCache::logico(db::Database& db, const QString& nome)
{
    const Entry* e = find(db, nome);
    // Only an exact upper-case "V" is true; a missing parameter or a null is false.
    return e && e->logico == QLatin1String("V");
}

bool ReconexaoAutomatica(db::Database& db)
{
    // A null boolean is read as 'V', so it counts as true, just as a missing row does below.
    auto q = db.query(QStringLiteral("SELECT COALESCE(ParametroBool, 'V') AS ParametroBool FROM Rirod_Parametros "
                                     "WHERE fold(SiglaParametro) = fold('CustReconnectAuto') ORDER BY CodParametro"));
    q.exec();
    if (!q.next()) return true;
    return q.text(QStringLiteral("ParametroBool")) != QLatin1String("F");
}

} // namespace lavrix::core
