#pragma once
// The cover of a time-sheet invoice: the firm, the invoice's number, issue
// and due dates, the settings row's bank, the client and the client's
// expenses paid by the firm and still open, summed per account.
#include "billing/data/layoutfaturafichadados.h"
#include "billing/reports/layoutsfatura.h"

#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::billing::timesheet {

struct CapaFatura {
    EmpresaFatura empresa;
    QString unidadeRodape;       // the footer unit (with UtilizaRodapeUnidade)
    QString numero;
    QDate emissao;
    QString vencimento;          // as typed on the invoicing tab
    QString linhaBanco;
    QString cliente;             // the client's name; empty when it does not exist
    std::vector<DespesaCapa> despesas;
};

// Reads the bank line, the client's name and its expenses: always those of
// the invoice's own client.
CapaFatura LeCapaFatura(db::Database& db, const QString& cliente, const QString& razaoFatura);

std::unique_ptr<report::BandedReport> repCapa(const CapaFatura& c);

} // namespace lavrix::billing::timesheet
