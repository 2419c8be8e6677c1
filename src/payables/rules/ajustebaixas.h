#pragma once
// What an installation profile changes on the payments screen, as one table.
#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::payables {

enum class DiferencaBaixas {
    ReciboContasPagar,    // the voucher button "C"
    SemRepresentante,     // the representative controls hidden
    UnidadeObrigatoria,   // the settings' obriga_unidade applies
    SetoresAtivosEdicao,  // the sector picker offers active sectors only while editing
};

inline const std::vector<core::LinhaDiferenca<DiferencaBaixas>>& TabelaAjusteBaixas()
{
    static const std::vector<core::LinhaDiferenca<DiferencaBaixas>> tabela = {
        {"QuillonSP|QuillonBH", DiferencaBaixas::ReciboContasPagar},
        {"Marvik", DiferencaBaixas::SemRepresentante},
        {"Abrell|Lumor", DiferencaBaixas::UnidadeObrigatoria},
        {"QuillonRJ|QuillonSP|QuillonBH", DiferencaBaixas::SetoresAtivosEdicao},
    };
    return tabela;
}

inline bool TemAjusteBaixas(const QString& perfil, DiferencaBaixas d)
{
    return core::DiferencaDoPerfil(TabelaAjusteBaixas(), perfil, d) != nullptr;
}

// The system kind that hides the apportionment and representative controls.
inline constexpr int kTipoSistemaSemRateio = 10;

} // namespace lavrix::payables
