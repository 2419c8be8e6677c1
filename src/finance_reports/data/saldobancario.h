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

// One account's settlements up to the end of `ate` and from `desde` (no
// lower bound when invalid), summed per type and launch type: as the paying
// account (Portador) or, with `recebidas`, as the receiving one (Cliente).
// Converting (f.converte), only the rows already in the target currency are
// summed here; LeMovimentosEstrangeirosSaldo gives the others one by one.
struct GrupoMovimentoSaldo {
    QString tipo, tipolan;
    Currency soma;              // rounded per value and sum with the option
};
QList<GrupoMovimentoSaldo> LeMovimentosSaldo(db::Database& db, const FiltroSaldoBan& f, const QString& conta, const QDate& desde,
                                             const QDate& ate, bool recebidas);

// One account's settlements up to the end of `ate` in a currency other than
// the target one, each with its currency, exchange date and rate.
struct MovimentoEstrangeiroSaldo {
    QString tipo, tipolan, moeda;
    QDate dataCambio;
    Currency taxa, valor;
};
QList<MovimentoEstrangeiroSaldo> LeMovimentosEstrangeirosSaldo(db::Database& db, const FiltroSaldoBan& f, const QString& conta,
                                                               const QDate& ate, bool recebidas);

// The statement lines between the start and the base date, both included:
// every account's (empty `conta`, ordered by settlement date) or one
// account's (ordered by description and settlement date), transfers left
// out. `transferencias`: the account's transfers paid ("P") and received
// ("R"), blank client, in the same order.
QList<LinhaSaldoExtrato> LeLinhasSaldoExtrato(db::Database& db, const FiltroSaldoBan& f, const QString& conta);
QList<LinhaSaldoExtrato> LeTransferenciasSaldoExtrato(db::Database& db, const FiltroSaldoBan& f, const QString& conta);

} // namespace lavrix::finance_reports
