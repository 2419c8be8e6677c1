#pragma once
// The statements of the bank statement: the account's rows for the period
// (detailed or consolidated, the cash-desk expense columns joined), the
// three sums of the opening balance, and the rows of the grouped and the
// per-client layouts. Each reads only the filter state; every typed value
// is bound, and the launch types blocked for the user are left out of
// every statement (the opening balance, the account's balance, counts them).
#include "finance_reports/record/filtroextrato.h"
#include "finance_reports/record/linhaextrato.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <optional>

namespace lavrix::finance_reports {

// The statement's rows in query order: the date, the document, the client.
db::SqlCondition MontaSQLExtrato(const FiltroExtrato& f);
QList<LinhaExtrato> LeLinhasExtrato(db::Database& db, const db::SqlCondition& sql);

// The three sums of the opening balance over the movements before the
// start (after the stored date when that is before the start).
enum class SomaSaldoAnterior { Creditos, Debitos, TransferenciasRecebidas };
db::SqlCondition MontaSQLSomaAnterior(const FiltroExtrato& f, SomaSaldoAnterior soma, const QDate& dataSaldo);
Currency LeSomaAnterior(db::Database& db, const db::SqlCondition& sql);

// The stored opening balance: an empty date gives an invalid date and 0.
struct SaldoInicialBanco {
    QDate data;
    Currency valor;
};
SaldoInicialBanco LeSaldoInicialBanco(db::Database& db, const QString& conta);

// Whether the account is a cash desk (nullopt: no account or no value).
std::optional<bool> LeContaCaixa(db::Database& db, const QString& conta);
QString LeDescricaoConta(db::Database& db, const QString& conta);
// The client's Razao, or the supplier's when no client has the code.
QString LeRazaoClienteFornecedor(db::Database& db, const QString& codigo);

// A row of the grouped layout (an empty credit or debit stays nullopt).
struct LinhaExtratoAgrupado {
    QString NomeCliente, DescricaoLancamento, Tipodoc, Numdoc, Tipo, Origem, Obs, Unidade, Moeda;
    std::optional<Currency> Credito, Debito;
    QDateTime Data;
};
QList<LinhaExtratoAgrupado> LeExtratoAgrupado(db::Database& db, const FiltroExtrato& f);

// A row of the per-client layout: a client's sums for one launch type.
struct LinhaExtratoCliente {
    QString NomeCliente, DescricaoLancamento;
    Currency Credito, Debito;
};
QList<LinhaExtratoCliente> LeExtratoPorCliente(db::Database& db, const FiltroExtrato& f);

} // namespace lavrix::finance_reports
