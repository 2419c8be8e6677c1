#pragma once
// The two layouts of the bank balances, A4 portrait: the balance list
// (with each account's statement lines under it in the per-account mode,
// "Sub Total :" per kind and "Total Geral :") and the combined statement
// with its running balance and the summary of the accounts' balances.
#include "finance_reports/record/saldobancario.h"
#include "platform/report/bandedreport.h"

#include <QMap>
#include <memory>

namespace lavrix::finance_reports {

struct ImpressaoSaldoBan {
    FiltroSaldoBan filtro;
    QString dataBaseDigitada;              // the base date as typed
    QList<SaldoConta> saldos;
    QMap<QString, QList<LinhaSaldoExtrato>> linhasPorConta; // per-account mode
    QList<LinhaSaldoExtrato> linhas;       // combined statement, with the running balance
    Currency saldoInicial;
};

// "Data Base(Pagamento) : " or "Data Base(Conciliação) : ".
QString textoDataBaseSaldoBan(const FiltroSaldoBan& f);
// "Banco da Empresa", "Banco de Outra Empresa" or "Banco da Empresa / de Outra Empresa".
QString textoContasSaldoBan(ContasSaldo c);

std::unique_ptr<report::BandedReport> relatorioSaldoBan(const ImpressaoSaldoBan& p);
std::unique_ptr<report::BandedReport> relatorioExtratoSaldoBan(const ImpressaoSaldoBan& p);

} // namespace lavrix::finance_reports
