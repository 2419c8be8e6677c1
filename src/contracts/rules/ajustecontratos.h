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
    // The party's side offers "Ativo", "Passivo" and "Parte Interessada".
    PoloAtivoPassivo,
    // ... and "Denunciado".
    PoloComDenunciado,
    // The side is titled "Contingência" and offers "Não Aplicável".
    PoloContingencia,
    // A commission falls due on the account's scheduled date, is scheduled
    // for its quarter, keeps no rate row and goes to the lawyer's sector.
    ComissaoTrimestral,
    // A commission without a total rate deducts the client's deductions and
    // falls due on the working day five days after the account.
    ComissaoComDeducoes,
    // The "obriga_unidade" setting makes the contract's unit mandatory.
    UnidadeObrigatoriaContrato,
    // A time sheet beyond the franchise adds the grace value, and one without
    // a contract is worth nothing.
    FichaTempoComCarencia,
    // "Gerar Fat. Fixo" takes only the rows in force.
    FixosSoRegraAtual,
    // A fixed instalment's note carries the contract number and client name.
    ObservacaoParcelaComContrato,
    // ... and the contract's description.
    ObservacaoParcelaComDescricao,
    // A client's fixed instalment is scheduled by its weekday first.
    ProgramadaPelaSemana,
};

// Whether the installation profile's code has the difference.
bool TemAjusteContratos(const QString& perfil, DiferencaContratos diferenca);

} // namespace lavrix::contracts
