#pragma once
// What charging invoices by bank slip reads: each invoice's title, due
// date, bank number, client account, NFS-e number and net value (Valor -
// Retencoes - Desconto, NULL as 0), and the bank account of a unit.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::invoices {

struct NotaCobranca {
    QString numero, fatura, nossoNumero, nfse, cliente, unidade;
    QString contrato, conta;  // ContratoPRConta and PRConta, only with UsaPRConta
    QDate vencimento;
    Currency valorLiquido;
};

// The invoices of those numbers, in the order given (numbers not stored
// are left out).
QList<NotaCobranca> LeNotasCobranca(db::Database& db, const QStringList& numeros);

// The first bank account (by code) of the unit; else the settings row's
// Banco.
QString ContaBancariaNotaF(db::Database& db, const QString& unidade);

} // namespace lavrix::invoices
