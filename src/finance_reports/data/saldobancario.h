#pragma once
// The statements of the bank balances: the accounts the filter lists, the
// settlements summed per account and launch type (and, when converting,
// those in another currency one by one), and the statement lines. Every value is bound;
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

// The listed accounts' settlements up to the end of `ate`, summed per
// account, type and launch type: by paying account (Portador) or, with
// `recebidas`, by receiving account (Cliente). In the single-currency form
// an account whose stored date is on or before `ate` counts only the
// movements after that date. Converting (f.converte), only the rows already
// in the target currency are summed here; LeMovimentosEstrangeirosSaldo
// gives the others one by one.
struct GrupoMovimentoSaldo {
    QString conta, tipo, tipolan;
    Currency soma;              // rounded per value and sum with the option
};
QList<GrupoMovimentoSaldo> LeMovimentosSaldo(db::Database& db, const FiltroSaldoBan& f, const QList<ContaSaldoLida>& contas,
                                             const QDate& ate, bool recebidas);

// The listed accounts' settlements up to the end of `ate` in a currency
// other than the target one, each with its currency, exchange date and rate.
struct MovimentoEstrangeiroSaldo {
    QString conta, tipo, tipolan, moeda;
    QDate dataCambio;
    Currency taxa, valor;
};
QList<MovimentoEstrangeiroSaldo> LeMovimentosEstrangeirosSaldo(db::Database& db, const FiltroSaldoBan& f,
                                                               const QList<ContaSaldoLida>& contas, const QDate& ate, bool recebidas);

// The statement lines between the start and the base date, both included:
// every account's (empty `conta`, ordered by settlement date) or one
// account's (ordered by description and settlement date), transfers left
// out. `transferencias`: the account's transfers paid ("P") and received
// ("R"), blank client, in the same order.
QList<LinhaSaldoExtrato> LeLinhasSaldoExtrato(db::Database& db, const FiltroSaldoBan& f, const QString& conta);
QList<LinhaSaldoExtrato> LeTransferenciasSaldoExtrato(db::Database& db, const FiltroSaldoBan& f, const QString& conta);

} // namespace lavrix::finance_reports
