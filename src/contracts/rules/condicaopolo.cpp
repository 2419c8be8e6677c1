/*
 * Builds the title and entries of the " Polo " condition from a default that the profile's
 * differences replace or extend.
 */
#include "contracts/rules/condicaopolo.h"
#include "contracts/rules/ajustecontratos.h"

namespace lavrix::contracts {

CondicaoPolo condicaoPolo(const QString& instalacao)
{
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    CondicaoPolo c{s(" Polo "), {s("Autor"), s("Réu"), s("Parte Interessada"), s("Autor/Réu")}};
    if (TemAjusteContratos(instalacao, DiferencaContratos::PoloAtivoPassivo))
        c.entradas = {s("Ativo"), s("Passivo"), s("Parte Interessada")};
    // Appended after the list is replaced, because an entry's position is its value: Merrow ends
    // with "Não Aplicável" as 3.
    if (TemAjusteContratos(instalacao, DiferencaContratos::PoloComDenunciado)) c.entradas << s("Denunciado");
    if (TemAjusteContratos(instalacao, DiferencaContratos::PoloContingencia)) {
        c.titulo = s("Contingência");
        c.entradas << s("Não Aplicável");
    }
    return c;
}

} // namespace lavrix::contracts
