#pragma once
// The fee receipt of the contract billing worksheet ("Imprimir Honorários",
// one installation): the payer, the amount in words, one line per
// worksheet line, the firm's name and the totals.
#include "billing/record/linhaplanilha.h"
#include "billing/reports/layoutsfatura.h"
#include "platform/report/bandedreport.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace lavrix::billing {

struct ReciboFatCont {
    QString cliente;      // the first line's client
    QString razaoCliente; // and its corporate name
    EmpresaFatura empresa;
    std::vector<LinhaPlanilha> linhas;
};

// The amount as the receipt prints it: "0.00" with a decimal comma.
QString ValorReciboFatCont(Currency v);
// "Recebemos de ..." with the total of the lines in figures and in words.
QString TextoReciboFatCont(const ReciboFatCont& r);
std::unique_ptr<report::BandedReport> ReciboHonorariosFatCont(const ReciboFatCont& r);

} // namespace lavrix::billing
