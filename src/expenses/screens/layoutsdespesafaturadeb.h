#pragma once
// The reimbursement layouts the expense subsystem's other share draws: the
// "Despesa 1" and "Despesa 2" invoices (with the installation's summary
// under its profile), the related-folder invoice and the cover. It installs
// this at start; until then they say the function is not available.
#include "expenses/data/faturadebites.h"

#include <memory>
#include <vector>

namespace lavrix::report {
class Report;
}

namespace lavrix::expenses {

class TForm_FaturaDeb;

class LayoutsDespesaFaturaDeb {
public:
    virtual ~LayoutsDespesaFaturaDeb() = default;
    // "Despesa 1" (layout 1) or "Despesa 2" (layout 2) of the expenses read
    // by the "Despesa" query; null when nothing is to be printed or stored.
    virtual std::unique_ptr<report::Report> despesa(TForm_FaturaDeb& tela, int layout,
                                                    const std::vector<DebiteFatura>& debites) = 0;
    // "Agrupar por Pasta Relacionada": the related-folder invoice of these
    // expenses; null (told) when nothing is to be printed.
    virtual std::unique_ptr<report::Report> relacionada(TForm_FaturaDeb& tela, const std::vector<DebiteFatura>& debites) = 0;
    // The invoice cover of the screen's last figures.
    virtual std::unique_ptr<report::Report> capa(TForm_FaturaDeb& tela) = 0;
};

} // namespace lavrix::expenses
