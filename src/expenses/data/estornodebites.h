#pragma once
// The statements of the reversal of the expense payments made under one
// invoice or payment number: the search, the expenses it reaches, their
// links to active invoices, the earliest financial date it touches and the
// reversal itself (run inside the caller's transaction).
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::expenses {

// What the invoice search found: payable/receivable identities or payment
// identities, never both.
struct AlvoEstornoDebites {
    QList<int> cprs;
    QList<int> baixas;
    bool vazio() const { return cprs.isEmpty() && baixas.isEmpty(); }
};

// The payables/receivables of that document number that paid expenses,
// leaving out those of service-order billing.
QList<int> ProcuraCprsEstornoDebites(db::Database& db, const QString& numeroFatura);
// The payments of that document number that paid expenses.
QList<int> ProcuraBaixasEstornoDebites(db::Database& db, const QString& numeroFatura);

// One row of the reversal grid.
struct DebiteEstorno {
    int numero = 0;
    QString cliente;
    QString nomeCliente;
    QString advogado;
    QString nomeAdvogado;
    QString numDocPag;
};
QList<DebiteEstorno> DebitesDoEstorno(db::Database& db, const AlvoEstornoDebites& alvo);

// ContaDebitesFaturados: the active invoice links of those expenses, not
// counting blocked expenses.
int ContaDebitesFaturados(db::Database& db, const QList<int>& numeros);

// The earliest settlement or competence date among the payments and
// receivables the reversal deletes or cancels; invalid when none has one.
QDateTime PrimeiraDataEstornoDebites(db::Database& db, const AlvoEstornoDebites& alvo);

struct EstornoDebites {
    AlvoEstornoDebites alvo;
    QList<int> debites;
    QString linhaHistorico; // appended to each expense's history
    bool voltaStatus = false; // status 1 goes back to 0
};

// The expenses unpaid with the history line, the payments deleted, the
// receivables cancelled (status 5) with their payments deleted, the links
// deleted. Inside the caller's transaction; errors reach the caller.
void ExecutaEstornoDebites(db::Database& db, const EstornoDebites& e);

} // namespace lavrix::expenses
