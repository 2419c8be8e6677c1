#pragma once
// The English invoice cover of the Farrago client: header, timekeeper
// summary with the fee totals and the ½ % discount, and the disbursements
// per expense type (A4, margins 6.35 mm).
#include "expenses/rules/faturafarrago.h"
#include "platform/report/bandedreport.h"

#include <QDate>
#include <QStringList>
#include <memory>

namespace lavrix::expenses {

// What the window's fields give the cover.
struct CabecalhoFarrago {
    QDate impressao;          // the print date
    QString invoice;          // "Invoice No."
    QString taxId;            // "Tax I.D. No."
    QString nomeCliente;      // the client's fixed name line
    QString matter;           // the chosen account's description (empty: none chosen)
    QDate inicio;
    QDate fim;
    QString advogado;         // "Principal Farrago lawyer:"
    QStringList descricao;    // "Brief description of services:"
};

QString TituloCapaFarrago();

std::unique_ptr<report::BandedReport> CapaFaturaFarrago(const CapaFarrago& capa, const CabecalhoFarrago& c);

} // namespace lavrix::expenses
