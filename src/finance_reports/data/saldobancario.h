#pragma once
// The statements of the bank balances: the accounts the filter lists, the
// settlements summed per account, launch type and (when converting) per
// distinct foreign amount, and the statement lines. Every value is bound;
// the launch types are classified in C++ (rules/saldobancario).
#include "finance_reports/record/saldobancario.h"
#include "platform/db/database.h"

#include <QDateTime>

namespace lavrix::finance_reports {

// An account of the chosen unit, kind and currency, with its stored opening
// balance (an empty date gives an invalid date), in the list's order
// (DaEmpresa, then code).
struct ContaSaldoLida {
    QString Codigo, Descricao, Agencia, Conta;
    int DaEmpresa = 0;
    QDateTime dataSdAnt;
    Currency valorSdAnt;
};
QList<ContaSaldoLida> LeContasSaldo(db::Database& db, const FiltroSaldoBan& f);

// The settlements of the listed accounts up to the end of `ate`, summed per
// account, type and launch type: by paying account (Portador) or, with
// `recebidas`, by receiving account (Cliente). In the single-currency form
// an account whose stored date is on or before `ate` counts only the
// movements after that date. In the converted form the rows in the target
// currency are summed; every other row is kept apart by currency, exchange
// date, rate and amount (`unitario`, `n` rows) to be converted one by one.
struct GrupoMovimentoSaldo {
    QString conta, tipo, tipolan;
    Currency soma;              // the group's sum (rounded per value and sum with the option)
    bool estrangeiro = false;   // a foreign group of the converted form
    QString moeda;
    QDate dataCambio;
    Currency taxa, unitario;
    qint64 n = 0;
};
QList<GrupoMovimentoSaldo> LeMovimentosSaldo(db::Database& db, const FiltroSaldoBan& f, const QDate& ate, bool recebidas);

// The statement lines between the start and the base date, both included:
// every account's (empty `conta`, ordered by settlement date) or one
// account's (ordered by description and settlement date), transfers left
// out. `transferencias`: the account's transfers paid ("P") and received
// ("R"), blank client, in the same order.
QList<LinhaSaldoExtrato> LeLinhasSaldoExtrato(db::Database& db, const FiltroSaldoBan& f, const QString& conta);
QList<LinhaSaldoExtrato> LeTransferenciasSaldoExtrato(db::Database& db, const FiltroSaldoBan& f, const QString& conta);

} // namespace lavrix::finance_reports
