#pragma once
// The reimbursement layouts beside the plain ones, fed from the invoicing
// screen's state: "Despesa 1", "Despesa 2", the cover, Yelvar's receipt and
// the data they read.
#include "expenses/data/faturadebites.h"

#include <QString>
#include <memory>

namespace lavrix::report {
class Report;
}

namespace lavrix::expenses {

class TForm_FaturaDeb;
class LayoutsDespesaFaturaDeb;

std::shared_ptr<LayoutsDespesaFaturaDeb> CriaLayoutsDespesaFaturaDeb();

// The Merrow summary ("Despesa 2" under Merrow) of these expenses.
struct FaturaMerrowDeb;
FaturaMerrowDeb faturaMerrowTela(TForm_FaturaDeb& t, const std::vector<DebiteFatura>& debites);

// Yelvar's receipt of the listed expenses; "Número: " is the reprint
// field's number when filled, else the invoice's.
std::unique_ptr<report::Report> ReciboYelvarDeb(TForm_FaturaDeb& t);

} // namespace lavrix::expenses
