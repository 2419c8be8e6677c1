#pragma once
// The statements of the collection remittance screen: the receivables to
// send (the list and its totals), the receivable a work row confirms, the
// bearer's D+ days and the deletion of one work row. Every function runs on
// the caller's connection, inside its transaction when one is open.
#include "bankslips/record/enviocobranca.h"
#include "platform/db/database.h"

#include <QList>
#include <optional>

namespace lavrix::bankslips {

// The receivables of the criteria (every typed value bound) with their
// clients, in the order of "Listar por". With grouping they come ordered by
// client, due date, city and state, as GroupaContasCobranca joins them.
QList<ContaEnvioCobranca> ProcuraContasCobranca(db::Database& db, const CriteriosEnvioCobranca& criterios);
// The totals under the filters: the list's conditions without the unit
// filter, the collection status compared by its first digit.
TotaisEnvioCobranca TotaisContasCobranca(db::Database& db, const CriteriosEnvioCobranca& criterios);

// Every collection agreement (code, bank number, name), by code.
struct ConvenioListado {
    QString codigo;
    QString numero;
    QString nome;
};
QList<ConvenioListado> ListaConveniosCobranca(db::Database& db);

// The receivable a work row stands for: its key with its type, number and
// client, of type "R"; nullopt when none has them all.
std::optional<qint64> ReceberDoTitulo(db::Database& db, qint64 cprIdent, const QString& tipoDoc,
                                      const QString& numDoc, const QString& cliente);

// The fields of a receivable the confirmation reads.
struct ReceberEnviado {
    qint64 cprIdent = 0;
    QString tipo;
    QString cliente;
    QDate dtVencim;
    QDate dtProgr;
    QString numeroBanco;
};
std::optional<ReceberEnviado> LeReceberEnviado(db::Database& db, qint64 cprIdent);

// The bearer's D+ days: the whole part of the bank account's Saldo;
// nullopt when no account has the code.
std::optional<int> DiasPortadorCobranca(db::Database& db, const QString& portador);

// Deletes one work row (its grouped receivables with it); the rows deleted.
int ApagaTituloCobranca(db::Database& db, qint64 id);

} // namespace lavrix::bankslips
