/*
 * Joins the firm data shared by the reports with two footer lines from the settings.
 */
#include "expenses/reports/faturaos/empresafaturaos.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

EmpresaFaturaOS LeEmpresaFaturaOS(const QString& unidadeRodape)
{
    EmpresaFaturaOS e;
    // Only the base part is assigned here; the invoice footer lines are filled separately below.
    static_cast<shell::EmpresaRelatorio&>(e) = shell::LeEmpresaRelatorio(unidadeRodape);
    e.rodapeFatura1 = core::datamGer().sistemaTexto(s("linha_rodape_fatura1"));
    e.rodapeFatura2 = core::datamGer().sistemaTexto(s("linha_rodape_fatura2"));
    return e;
}

} // namespace lavrix::expenses
