#include "ui_common/ajusteuicomum.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::ui_common {

namespace {

const std::vector<core::LinhaDiferenca<DiferencaUiComum>>& tabelaUiComum()
{
    static const std::vector<core::LinhaDiferenca<DiferencaUiComum>> tabela = {
        {"Hestrel", DiferencaUiComum::CopiaACadaPrazoDesmarcada},
        {"Marvik", DiferencaUiComum::EntradaFinanceiraTodosBancos},
        {"Orvane", DiferencaUiComum::PastasPorSetor},
        {"Nolvek", DiferencaUiComum::ContratosComConta},
        {"Marvik", DiferencaUiComum::TipoOutraPartePicker, 7},
        {"Marvik", DiferencaUiComum::BancosPermitidosNaCentral},
    };
    return tabela;
}

} // namespace

bool TemAjusteUiComum(const QString& perfil, DiferencaUiComum diferenca)
{
    return core::DiferencaDoPerfil(tabelaUiComum(), perfil, diferenca) != nullptr;
}

int ValorAjusteUiComum(const QString& perfil, DiferencaUiComum diferenca, int padrao)
{
    const auto* linha = core::DiferencaDoPerfil(tabelaUiComum(), perfil, diferenca);
    return linha ? linha->valor : padrao;
}

} // namespace lavrix::ui_common
