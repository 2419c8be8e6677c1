#include "publications/rules/ajustepublicacoes.h"

namespace lavrix::publications {

const std::vector<LinhaAjustePublicacoes>& TabelaAjustePublicacoes()
{
    static const std::vector<LinhaAjustePublicacoes> tabela{
        {"Brisco", {true, false, {QStringLiteral("Cliente"), QStringLiteral("NumProcesso"), QStringLiteral("OutraParte")}}},
        {"Marvik", {false, true, {}}},
    };
    return tabela;
}

AjustePublicacoes AjustePublicacoesDe(const QString& perfil) { return core::AjusteDoPerfil(TabelaAjustePublicacoes(), perfil); }

} // namespace lavrix::publications
