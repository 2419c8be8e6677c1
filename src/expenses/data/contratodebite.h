#pragma once
// The contract that governs an expense and the expense types it allows:
// the folder's contract when it exists, else the client's highest master
// contract; its regime and its list of expense types. Every code is bound.
#include "expenses/rules/listasdebite.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QString>
#include <optional>

namespace lavrix::expenses {

// The folder's contract (Contrato of Rirod_Pastas): nullopt when the folder
// row does not exist, empty for a blank code or a null contract.
std::optional<QString> ContratoDaPasta(db::Database& db, const QString& pasta);
// The client's highest master contract; empty for a blank code or none.
QString ContratoMasterCliente(db::Database& db, const QString& cliente);
// The contract number exists.
bool ContratoExiste(db::Database& db, const QString& contrato);

// The governing contract: the folder's when it exists, else the client's
// master contract; empty when neither has one.
QString ContratoDoDebite(db::Database& db, const QString& pasta, const QString& cliente);

// The contract's regime (Despesas) and its expense-type rows.
DespesasContrato LeDespesasContrato(db::Database& db, const QString& contrato);

// The other expenses of the folder with the same lawyer value, one line
// each: "Número Debite : " + number + "  -  Adv : " + lawyer name + a
// carriage return; empty for a blank folder or none found.
QString DebitesMesmoValorPasta(db::Database& db, int numero, const QString& pasta, Currency valorAdv);

} // namespace lavrix::expenses
