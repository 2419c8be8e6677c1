#pragma once
// The work tables of the publication import screen: temporary tables of
// the connection that loads them, so each session sees only its own rows
// and closing drops only its own. Fixed names; the clone-family lookups the
// treatment and the marks share.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::publications {

// The work table (one row per publication and candidate folder), its
// staging twin without the row counter, the clone table and the Data Venia
// movements.
inline const QString TabelaTrabalho = QStringLiteral("RovOzuz");
inline const QString TabelaStaging = QStringLiteral("RovOzuz_temp");
inline const QString TabelaClonadas = QStringLiteral("Clonadas");
inline const QString TabelaDataVenia = QStringLiteral("Datav_insert");

// The work-table columns after Sequencial, in order.
QStringList ColunasTrabalho();

// Drops the temporary table when it exists and creates it with the work
// table's columns; with the counter the first column is Sequencial.
void CriarTabelaTemporaria(db::Database& db, const QString& nome, bool comContador);
// Whether this connection has a temporary table of that name.
bool TabelaTemporariaExiste(db::Database& db, const QString& nome);
// Drops the temporary table when it exists; a failure is ignored.
void ApagaTabelaTemporaria(db::Database& db, const QString& nome);
// The clone table (folder, publication id).
void CriarTabelaClonadas(db::Database& db);
// The Data Venia table, empty.
void CriarTabelaDataVenia(db::Database& db);

// The ids of the other members of the publication's clone family,
// comma-separated; empty when it has none.
QString IdsClonesRelacionados(db::Database& db, qint64 idPublicacao);
// The folders of those stored publications, each in single quotes,
// separated by commas; empty for an empty list.
QString PastasDosIds(db::Database& db, const QString& ids);
// The numbers of a comma-separated id list (non-numbers left out).
QList<qint64> ListaIds(const QString& ids);

} // namespace lavrix::publications
