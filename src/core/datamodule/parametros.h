#pragma once
// The named-parameter cache: every row of Rirod_Parametros held in memory,
// in CodParametro order, answered by name without touching the database.
// Names are compared with only the letters A to Z folded; the first row of a
// name answers. Changes made to the table during a session reach the readers
// at the next reload (each opening of the data module). The cache belongs to
// the database it was loaded from: asked about another one (the login
// dialog, before the data module opens on a newly chosen database), it
// loads that one first.
#include "platform/db/database.h"

#include <QString>
#include <QVector>

namespace lavrix::core {

class ParameterCache {
public:
    struct Entry {
        QString sigla, texto, inteiro, decimal, logico; // column texts; NULL gives ""
    };

    // (Re)loads the whole cache; database errors propagate.
    void atualizar(db::Database& db);
    // Readers: load first when the cache is empty.
    QString texto(db::Database& db, const QString& nome);
    int inteiro(db::Database& db, const QString& nome);
    bool logico(db::Database& db, const QString& nome);

    const QVector<Entry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    const Entry* find(db::Database& db, const QString& nome);
    QVector<Entry> m_entries;
    db::ConnectionTarget m_source; // where the entries were loaded from
};

// Folds the letters A to Z to lower case and nothing else.
QString foldAsciiLetters(const QString& s);

// Whether the lost-connection handling stays installed: false only when the
// parameter CustReconnectAuto exists and its first row's boolean is "F".
// Reads the table directly, not the cache.
bool ReconexaoAutomatica(db::Database& db);

} // namespace lavrix::core
