#pragma once
// The statements of a service-order invoice's search and cancellation, on
// the caller's connection and transaction: the orders of the number, its
// payables, the payables of active order links, their expenses, and the
// writes of the cancellation. Every value is bound.
#include "expenses/data/faturaosdados.h"
#include "expenses/reports/faturaos/faturaos.h"

namespace lavrix::expenses {

// The invoice's payables (Numdoc the number, Tipo "P", Tipodoc "FAT"), by key.
std::vector<PagavelFaturaOS> PagaveisDaFaturaOS(db::Database& db, const QString& numero);

// The distinct payables (Tipo "P", Numdoc the number) with active,
// uncancelled order links.
QList<int> PagaveisComVinculoOS(db::Database& db, const QString& numero);

// The expenses linked to the payable, with their status.
struct DebiteFaturaOS {
    int numero = 0;
    int status = 0;
};
std::vector<DebiteFaturaOS> DebitesDoPagavelOS(db::Database& db, int cpr);

// Status 5 and the line appended directly after the whole history.
void CancelaPagavelOS(db::Database& db, int cpr, const QString& linha);
// Fatura null on every order billed under the number.
void LiberaOrdensFaturaOS(db::Database& db, const QString& numero);
// The payable's expenses cancelled: not paid, no payment data, the line
// appended after a carriage return to the whole history, Status 3; then
// their links deleted.
void CancelaDebitesPagavelOS(db::Database& db, int cpr, const QString& linha);

} // namespace lavrix::expenses
