#pragma once
// The access codes of the time-sheet screens, as named in the program's
// table of codes (core/access/accesscodes.h).
#include "core/access/accesscodes.h"

namespace lavrix::timesheets::acessos {

using core::access::FichaTempoRevisao;  // "P6D5R5": review, "Revisado", delete under Ulmo-BH/Ulmo-SP
using core::access::FichaTempoValores;  // "P6R3D3": values, receivable-status column and search option
using core::access::FichaTempoValoresErlum;
using core::access::FichaTempoListagem; // "P2D2R2": the listings of the time-sheet and review screens
using core::access::FichasTempo;        // "P1D1R1": the four menu items

using core::access::FichaTempoInserir;
using core::access::FichaTempoAlterar;
using core::access::FichaTempoTodas;
using core::access::FichaTempoApagar;
using core::access::FichaTempoApagarSarvek;
using core::access::FichaTempoHoraCobravel;
using core::access::FichaTempoStatusP4;
using core::access::FichaTempoSetorQuillon;
using core::access::FichaTempoConfidenciais;
using core::access::FichaTempoRemoveRateio;
// "R5D5": under Ulmo-SP and Ulmo-RIO the access that passes the general
// retroactive-date block (the same code as the Ulmo-SP project timer's).
inline constexpr const char* FichaTempoDataRetroativaUlmo = core::access::FichaTempoTimerUlmoSP;

// An entry dated before the time-sheet day limit (dia_trava_ft).
using core::access::FichaTempoDataRetroativa;
// The closed month and block date, and a client change on edit.
using core::access::BloqueioFichaTempo;
// May keep an edited entry off its contract's rules: the values access.
inline constexpr const char* FichaTempoIgnoraContrato = core::access::FichaTempoValores;
// Under Tobrin, an entry dated in a period already invoiced.
using core::access::FichaTempoPeriodoFaturado;

// "P5": under Tobrin the analytic billing check of every lawyer, not only
// the user's own.
inline constexpr const char* FichaTempoAnaliticoTodos = core::access::FichaTempoSetorQuillon;

// Every code above, for the test of their form.
inline constexpr const char* const todos[] = {FichaTempoRevisao,  FichaTempoValores,      FichaTempoValoresErlum, FichasTempo,
                                              FichaTempoInserir,  FichaTempoAlterar,      FichaTempoTodas,        FichaTempoApagar,
                                              FichaTempoApagarSarvek, FichaTempoHoraCobravel, FichaTempoStatusP4,
                                              FichaTempoSetorQuillon, FichaTempoConfidenciais, FichaTempoListagem,
                                              FichaTempoRemoveRateio};

} // namespace lavrix::timesheets::acessos
