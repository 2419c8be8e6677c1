#pragma once
// What an installation changes in the contract rules, one named difference
// per row; an installation without a row behaves as every other one.
#include <QString>

namespace lavrix::contracts {

enum class DiferencaContratos {
    // The contract of an account is looked up by the account itself.
    ContratoPelaConta,
    // "Gerar Fat. Fixo" asks the installation's own access code.
    AcessoProprioFaturaFixa,
};

// Whether the installation profile's code has the difference.
bool TemAjusteContratos(const QString& perfil, DiferencaContratos diferenca);

} // namespace lavrix::contracts
