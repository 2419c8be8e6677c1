#pragma once
// The user's marks on work-table rows of the treatment grid: ignore a
// publication (its text for its date joins the ignore list), discard a
// lawsuit (its number joins the discard list), the two removals, and
// setting stored publications back to untreated. Each changes the ignore
// and discard lists, the stored publications (through the store's
// treatment-change service), the movements made from them and the work
// table, with their audit rows. Only rows of stored publications
// (OrigemPub "Pub-…") touch the store by their CodPub.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::publications {

struct ContextoMarcas {
    QString usuario;
    bool usaDataDisponibilizacao = false;  // parameter UsaDataDisponibilizacao
    QDateTime agora;                       // for the movement prefix; invalid: now
};

struct ResultadoMarcas {
    int linhas = 0;          // rows marked
    bool familias = false;   // clone families were changed: the grid reloads
};

// Origin word of an audit row: OrigemPub without "Pub-"; "importPubWJ" for RodOdu.
QString OrigemAuditoria(const QString& origemPub);
// "/**/ publicação ignorada pelo usuário : " (or "definida como não tratada")
// + user + " no dia " + date and time + " /**/".
QString PrefixoMovimento(bool ignorada, const QString& usuario, const QDateTime& quando);

// Ignores the rows (by Sequencial); rows without date or text are skipped.
ResultadoMarcas IgnoraPublicacoes(db::Database& db, const QList<int>& sequenciais, const ContextoMarcas& ctx);
// Takes one row's text off the ignore list, its publication back to 0.
ResultadoMarcas RetiraIgnorado(db::Database& db, int sequencial, const ContextoMarcas& ctx);
// Discards the lawsuits of the rows; rows without date, text or number are skipped.
ResultadoMarcas DesprezaProcessos(db::Database& db, const QList<int>& sequenciais, const ContextoMarcas& ctx);
// Takes one row's lawsuit off the discard list, its publications back to 0.
ResultadoMarcas RetiraDesprezado(db::Database& db, int sequencial, const ContextoMarcas& ctx);
// "Definir como não tratadas": the stored publications back to 0 and off
// both lists, their movements prefixed. List errors are logged; returns
// the publications changed.
int DefineNaoTratadas(db::Database& db, const QList<qint64>& ids, const ContextoMarcas& ctx);

} // namespace lavrix::publications
