/*
 * Holds the table of installation differences, built once on first use, and tells whether a row
 * gives an installation a certain difference; an empty name has none.
 */
#include "reports/rules/ajusterelatorios.h"

namespace lavrix::reports {

const std::vector<AjusteRelatorios>& TabelaAjusteRelatorios()
{
    using D = DiferencaRelatorios;
    static const std::vector<AjusteRelatorios> tabela = {
        {"Merrow", D::PalavrasTributos},
    };
    return tabela;
}

bool TemAjusteRelatorios(const QString& instalacao, DiferencaRelatorios diferenca)
{
    if (instalacao.isEmpty()) return false;
    return core::DiferencaDoPerfil(TabelaAjusteRelatorios(), instalacao, diferenca) != nullptr;
}

} // namespace lavrix::reports
