#pragma once
// What an installation profile changes in the slip rules, as one table.
#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::bankslips {

enum class DiferencaBoletos {
    ObsCPRNaBaixa, // a slip's payment carries its receivable's note; its interest row the given note alone
};

inline const std::vector<core::LinhaDiferenca<DiferencaBoletos>>& TabelaAjusteBoletos()
{
    static const std::vector<core::LinhaDiferenca<DiferencaBoletos>> tabela = {
        {"Velden", DiferencaBoletos::ObsCPRNaBaixa},
    };
    return tabela;
}

inline bool TemAjusteBoletos(const QString& perfil, DiferencaBoletos d)
{
    return core::DiferencaDoPerfil(TabelaAjusteBoletos(), perfil, d) != nullptr;
}

} // namespace lavrix::bankslips
