#pragma once
// What an installation changes in the main window, one named difference
// per row; an installation without a row behaves as every other one.
#include <QString>

namespace lavrix::shell {

enum class DiferencaShell {
    // The deadline reminder never runs.
    SemLembretePrazos,
    // The settings screen offers the hour budget.
    OrcamentoHoras,
    // The settings screen offers the debit note's invoice number.
    NumeroFaturaDebite,
    // The settings screen's counters ask the receivables counters' access code.
    ContadoresComAcesso,
    // The document store's access codes of the installation: contracts;
    // suppliers and lawyers; clients.
    GedContratoProprio,
    GedFornecedorAdvogadoProprio,
    GedClienteProprio,
};

// Whether the installation profile's code has the difference.
bool TemAjusteShell(const QString& perfil, DiferencaShell diferenca);

} // namespace lavrix::shell
