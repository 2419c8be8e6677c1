#pragma once
// The rows of a time-sheet project (Rirod_Ftprojetos): one header
// (FTP_RegP 1) and the timed entries (FTP_RegP 0) of one user and project
// name, and the move of a finished entry into a time sheet.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::timesheets {

// What a header and its entries share.
struct ProjetoFT {
    int id = 0;
    QString usuario;
    QString projeto;
    QString cliente;
    QString setor;
    QString pasta;
    QString unidade;
    QString conta; // identifier account
};

struct EntradaProjetoFT : ProjetoFT {
    QDateTime inicio;
    QDateTime fim; // invalid while running
    QString tipo;  // service code
    QString solicitante;
    QString obs;
    QString hist;
};

std::optional<ProjetoFT> LeCabecalhoProjeto(db::Database& db, const QString& usuario, const QString& projeto);
// The entries of the project, newest start first.
QList<EntradaProjetoFT> LeEntradasProjeto(db::Database& db, const QString& usuario, const QString& projeto);
// Inserts the entry and answers the key the insert gave it.
int InsereEntradaProjeto(db::Database& db, const EntradaProjetoFT& e);
void AlteraEntradaProjeto(db::Database& db, const EntradaProjetoFT& e);
void ApagaEntradaProjeto(db::Database& db, int id);
// Every row of the user's project, header included.
void ApagaProjetoFT(db::Database& db, const QString& usuario, const QString& projeto);

// In one transaction: the time sheet of the finished entry written for
// `advogado` with `minutos` of time, and the entry deleted. Answers the
// time sheet's number; throws (nothing written) on a database error.
int TransportaEntradaProjeto(db::Database& db, const EntradaProjetoFT& e, const QString& advogado, int minutos);

} // namespace lavrix::timesheets
