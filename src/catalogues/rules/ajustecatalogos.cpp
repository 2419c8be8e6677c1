/*
 * Builds the table of catalogue settings, one row per installation profile, and looks a profile up
 * in it. Each small builder starts from the struct's defaults and sets just what its installation
 * changes, so a field left out keeps the common behaviour. Profiles with equal needs share one
 * builder.
 */
#include "catalogues/rules/ajustecatalogos.h"

#include "platform/text/texthelpers.h"

namespace lavrix::catalogues {

namespace {

AjusteCatalogos ajusteMarvik()
{
    AjusteCatalogos a;
    a.poloAtivoPassivo = true;
    a.travaRegrasCodigo = true;
    a.tribunaisCentrais = true;
    return a;
}

AjusteCatalogos ajusteMerrow()
{
    AjusteCatalogos a;
    a.correspondentesGrupo05 = true;
    a.poloAtivoPassivo = true;
    a.quartoPolo = text::s("Não Aplicável");
    a.tituloPolo = text::s("Contingência");
    a.tribunaisComoJuizo = true;
    return a;
}

AjusteCatalogos ajusteErlum()
{
    AjusteCatalogos a;
    a.poloAtivoPassivo = true;
    a.quartoPolo = text::s("Denunciado");
    return a;
}

AjusteCatalogos ajusteStatus(const QStringList& extras)
{
    AjusteCatalogos a;
    a.statusPastaExtras = extras;
    return a;
}

AjusteCatalogos ajusteUlmo()
{
    AjusteCatalogos a;
    a.clientesInativos = true;
    return a;
}

} // namespace

const std::vector<LinhaAjusteCatalogos>& TabelaAjusteCatalogos()
{
    // The function-local static is filled on the first call and then reused, so the returned
    // reference stays valid until the program ends.
    static const std::vector<LinhaAjusteCatalogos> tabela{
        {"Marvik", ajusteMarvik()},
        {"Merrow", ajusteMerrow()},
        {"Erlum", ajusteErlum()},
        {"Dravik", ajusteStatus({text::s("Principal")})},
        {"Zeph", ajusteStatus({text::s("Incinerada"), text::s("Virtual")})},
        {"Ulmo-BH", ajusteUlmo()},
        {"Ulmo-BSB", ajusteUlmo()},
        {"Ulmo-ES", ajusteUlmo()},
        {"Ulmo-RIO", ajusteUlmo()},
        {"Ulmo-SP", ajusteUlmo()},
    };
    return tabela;
}

AjusteCatalogos AjusteCatalogosDe(const QString& perfil) { return core::AjusteDoPerfil(TabelaAjusteCatalogos(), perfil); }

} // namespace lavrix::catalogues
