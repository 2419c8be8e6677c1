#pragma once
// What an installation profile changes in the slip rules, as one table.
#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::bankslips {

enum class DiferencaBoletos {
    ObsCPRNaBaixa, // a slip's payment carries its receivable's note; its interest row the given note alone
    CedenteEmBranco, // the slip screen's assignor name and CNPJ start empty
    LocalPagamentoComBanco, // the slip screen's place of payment always names the bank
    BoletoPorClienteContrato, // an unmanaged receivable series prints one slip per client and contract
};

inline const std::vector<core::LinhaDiferenca<DiferencaBoletos>>& TabelaAjusteBoletos()
{
    static const std::vector<core::LinhaDiferenca<DiferencaBoletos>> tabela = {
        {"Velden", DiferencaBoletos::ObsCPRNaBaixa},
        {"QuillonSP|QuillonBH", DiferencaBoletos::CedenteEmBranco},
        {"Ulmo-BH|Ulmo-SP|Ulmo-BSB|Ulmo-ES|Ulmo-RIO", DiferencaBoletos::LocalPagamentoComBanco},
        {"Wexil", DiferencaBoletos::BoletoPorClienteContrato},
    };
    return tabela;
}

inline bool TemAjusteBoletos(const QString& perfil, DiferencaBoletos d)
{
    return core::DiferencaDoPerfil(TabelaAjusteBoletos(), perfil, d) != nullptr;
}

} // namespace lavrix::bankslips
