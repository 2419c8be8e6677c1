#pragma once
// What a payment reaches beyond its own row: the expenses it paid and the
// expenses and time sheets its receivable billed (the statements of the
// three linked tabs), the paid expenses that follow its date and account,
// its bank-reconciliation links, the flag of its apportionment lines and
// the name of its party.
#include "payables/rules/pesquisabaixas.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::payables {

struct Baixa;

// The expenses paid by the payment: the associations naming its B_Ident
// or, when it has one, its record (identCpr 0: none).
bool TemDebitesDaBaixa(db::Database& db, int bIdent, int identCpr);
ConsultaBaixas ConsultaDebitesPagosBaixa(int bIdent, int identCpr);

// The first billing link of a receivable (by its key), which decides the
// billing tabs; none without links.
struct PrimeiroFaturamentoBaixa {
    bool temDebite = false; // Num_Debite not null
    bool temFicha = false;  // Num_FichaT not null
};
std::optional<PrimeiroFaturamentoBaixa> PrimeiroFaturamentoDaCpr(db::Database& db, int identCpr);
ConsultaBaixas ConsultaDebitesFaturadosBaixa(int identCpr);
ConsultaBaixas ConsultaFichasFaturadasBaixa(int identCpr);

// The expenses marked paid (DebPago 'S') that the payment's associations
// name get the payment's date and account; answers how many. In the
// caller's transaction.
int AtualizaDebitesPagosBaixa(db::Database& db, int bIdent, const QDateTime& data, const QString& portador);

// Deletes the payment's bank-reconciliation links and, only when there were
// some, writes the audit row "TBaixaCpr"/"ExcConciliaçao"; answers how many.
// In the caller's transaction.
int ApagaConciliacoesBaixa(db::Database& db, const Baixa& b, const QString& usuario);

// Ident_Rate of the payment set to 1 while it has apportionment lines,
// else 0 (one statement); true when the flag changed.
bool SincronizaRateioBaixa(db::Database& db, int bIdent);

// The party's name: the destination account's description for a transfer,
// else the client's or supplier's corporate name.
QString NomeParteBaixa(db::Database& db, const QString& tipolan, const QString& cliente);

} // namespace lavrix::payables
