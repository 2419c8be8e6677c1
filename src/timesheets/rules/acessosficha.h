#pragma once
// The access codes of the time-sheet screens: the program's named codes
// (core/access/accesscodes.h) and the time-sheet codes, each as it stands
// in the program's table of codes.
#include "core/access/accesscodes.h"

namespace lavrix::timesheets::acessos {

using core::access::FichaTempoRevisao;  // "P6D5R5": review, "Revisado", delete under Ulmo-BH/Ulmo-SP
using core::access::FichaTempoValores;  // "P6R3D3": values, receivable-status column and search option
using core::access::FichaTempoValoresErlum;
using core::access::FichasTempo;        // "P1D1R1": the four menu items

inline constexpr const char FichaTempoInserir[] = "P3D4R4";
inline constexpr const char FichaTempoAlterar[] = "P4D4R4";      // edit start; "Não Cobrar" for status 0
inline constexpr const char FichaTempoTodas[] = "D5P5R5";        // every lawyer's entries, the lawyer and status filters
inline constexpr const char FichaTempoApagar[] = "P6D6R6";
inline constexpr const char FichaTempoApagarSarvek[] = "P7";
inline constexpr const char FichaTempoHoraCobravel[] = "P5D3M3R3B5"; // the billable-time field
inline constexpr const char FichaTempoStatusP4[] = "P4";         // the status filter with VisualizarFTCobrancaUsuarioP4
inline constexpr const char FichaTempoSetorQuillon[] = "P5";     // the sector field (QUILLON installations)
inline constexpr const char FichaTempoConfidenciais[] = "P6";    // entries of confidential folders

// Every code above, for the test of their form.
inline constexpr const char* const todos[] = {FichaTempoRevisao,  FichaTempoValores,      FichaTempoValoresErlum, FichasTempo,
                                              FichaTempoInserir,  FichaTempoAlterar,      FichaTempoTodas,        FichaTempoApagar,
                                              FichaTempoApagarSarvek, FichaTempoHoraCobravel, FichaTempoStatusP4,
                                              FichaTempoSetorQuillon, FichaTempoConfidenciais};

} // namespace lavrix::timesheets::acessos
