/*
 * Answers whether an installation profile has a given shell difference by looking the pair up in a
 * fixed table.
 */
#include "shell/main/ajusteshell.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::shell {

bool TemAjusteShell(const QString& perfil, DiferencaShell diferenca)
{
    // Built once, on the first call. A new difference needs its enumerator in the header and a row
    // here; without a matching row the answer is false.
    static const std::vector<core::LinhaDiferenca<DiferencaShell>> tabela = {
        {"Gorsk", DiferencaShell::SemLembretePrazos},
        {"Brisco", DiferencaShell::OrcamentoHoras},
        {"Ulmo-SP", DiferencaShell::NumeroFaturaDebite},
        {"Orvane", DiferencaShell::ContadoresComAcesso},
        {"Norvik|Tessar", DiferencaShell::GedContratoProprio},
        {"Dravik", DiferencaShell::GedFornecedorAdvogadoProprio},
        {"Mervot", DiferencaShell::GedClienteProprio},
    };
    return core::DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

} // namespace lavrix::shell
