#pragma once
// The reads and writes of the apportionment among clients: a client's
// formula (Rirod_Rateio_Cliente, kept on the client registry) in RC_Id
// order, the source's sector rows, the mark on the source and the copies'
// sector rows. Every value is bound; the caller holds the transaction.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>

namespace lavrix::payables {

struct CotaRateioCliente {
    QString rateio;        // the client who receives the share
    Currency percentual;
};
QList<CotaRateioCliente> FormulaRateioCliente(db::Database& db, const QString& cliente);

struct SetorRateioCPR {
    QString setor;
    Currency valor;
};
QList<SetorRateioCPR> SetoresRateioCPR(db::Database& db, int cprIdent);
void InsereSetoresRateioCPR(db::Database& db, int cprIdent, const QList<SetorRateioCPR>& setores);

// Status 6 and the line appended to the whole history.
void MarcaCPRRateada(db::Database& db, int cprIdent, const QString& linhaHistorico);

// Ident_Rate of the record's payments set to the record's own.
void PropagaIdentRateBaixas(db::Database& db, int cprIdent);

} // namespace lavrix::payables
