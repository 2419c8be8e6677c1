#include "ui_common/ajusteuicomum.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::ui_common {

bool TemAjusteUiComum(const QString& perfil, DiferencaUiComum diferenca)
{
    static const std::vector<core::LinhaDiferenca<DiferencaUiComum>> tabela = {
        {"Hestrel", DiferencaUiComum::CopiaACadaPrazoDesmarcada},
        {"Marvik", DiferencaUiComum::EntradaFinanceiraTodosBancos},
    };
    return core::DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

} // namespace lavrix::ui_common
