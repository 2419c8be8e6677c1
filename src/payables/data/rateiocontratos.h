#pragma once
// The shares of a payable/receivable's value among fee contracts
// (Rirod_RateioCPRContrato). Every value is bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::payables {

struct CotaContrato {
    int codigo = 0;        // 0 before it is saved
    QString contrato;      // CodContrato
    Currency valor;
};

// The record's shares by Codigo.
QList<CotaContrato> CotasContrato(db::Database& db, int cprIdent);
Currency SomaCotasContrato(db::Database& db, int cprIdent);
// Inserts (codigo 0) or updates a share: its Codigo.
int GravaCotaContrato(db::Database& db, int cprIdent, const CotaContrato& cota);
void ApagaCotaContrato(db::Database& db, int codigo);
void ApagaCotasContrato(db::Database& db, int cprIdent);
// Whether the contract is one of the client's.
bool ContratoDoCliente(db::Database& db, const QString& contrato, const QString& cliente);

struct RegistroContrato {
    QString cliente;
    Currency valor;
};
std::optional<RegistroContrato> LeRegistroContrato(db::Database& db, int cprIdent);

} // namespace lavrix::payables
