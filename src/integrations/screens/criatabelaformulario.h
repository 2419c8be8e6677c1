#pragma once
// The designer's "&Criar/Atual. Tabela": creates the answer table of the
// current form or adds its missing columns, for a form in modification and
// a user of level 8, and tells the outcome.
#include <QString>

namespace lavrix::integrations {

// Whether the button is enabled: the form is in modification and the user
// passes the level-8 code (asked without its refusal message).
bool criarTabelaHabilitado(int statusFormulario);

// Runs the creation or update and shows its message; true on success.
bool btnCriarTabelaClick(const QString& formularioId, int statusFormulario);

} // namespace lavrix::integrations
