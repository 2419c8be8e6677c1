#pragma once
// One row of the bank statement: the payment's columns as the statement
// returns them, its looked-up descriptions and, after the balances are
// worked out, whether it is a credit and the balance after it.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lavrix::finance_reports {

struct LinhaExtrato {
    // --- data fields ---
    int Ident = 0; // the payment; 0 in a consolidated row
    QString Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, moeda, Centro, Portador, Unidade;
    Currency Valor, Juros;
    QDateTime Dt_baixa; // the payment or the reconciliation date, by the date kind
    QString Obs;
    QString TipoDeb, Obs_Debite, Cliente_Debite, DescTipoDebite;
    // --- looked up ---
    QString razao, tipol_ext, unidade_ext, banco_ext, lk_clideb;
    // --- calculated ---
    bool credito = true;
    Currency Credito, Debito, Saldo;

    QString Obs_varchar() const { return Obs.left(255); }
    // A field by its name, without regard to case; invalid for an unknown
    // name. Amounts as Currency, dates as QDateTime.
    QVariant valor(const QString& campo) const;
};

// The statement's field names in order.
const QStringList& camposExtrato();

} // namespace lavrix::finance_reports
