#pragma once
// The statements of the financial query layer: the bank accounts of a
// unit, an account's stored opening balance and a record's payments in
// their currencies.
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::finance_reports {

// The accounts a run may use: under RestringeUsuarioUnidadeBanco a user
// who has a unit and may not see every unit works with that unit's accounts
// only (none when the unit has none); everyone else with every account.
// Computed once per run.
ContasPermitidas LeContasPermitidas(db::Database& db, bool restringeUsuarioUnidadeBanco, const QString& unidadeUsuario,
                                    bool todasUnidades);

// The stored opening balance of an account (DataSdAnt, ValorSdAnt): the
// value already holds the movements of its own day.
struct SaldoAnteriorConta {
    QDateTime data;
    Currency valor;
};
SaldoAnteriorConta LeSaldoAnteriorConta(db::Database& db, const QString& conta);

// One payment of a record as the conversion reads it.
struct BaixaDoRegistro {
    Currency valor;
    Currency desconto;
    QString moeda;
    QDateTime dataCambio;
    Currency valorCambio;
};
// The record's currency and its payments (Ident_Cpr), in the order entered.
QString LeMoedaRegistro(db::Database& db, int cprIdent);
QList<BaixaDoRegistro> LeBaixasDoRegistro(db::Database& db, int cprIdent);

} // namespace lavrix::finance_reports
