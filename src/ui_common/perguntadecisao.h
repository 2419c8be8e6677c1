#pragma once
// The two-answer question whose button captions the caller chooses, with a
// third button "&Cancela" (dialog "Decisao").
#include <QString>

namespace lavrix::ui_common {

// The modal results the question gives back.
constexpr int DecisaoPrimeira = 6; // the first caption
constexpr int DecisaoSegunda = 7;  // the second caption
constexpr int DecisaoCancela = 2;  // "&Cancela" or the window closed

// Asks the question with the two captions; 6, 7, or 2 when cancelled or
// closed (closing is never taken for the second answer).
int PerguntaDecisao(const QString& primeira, const QString& segunda, const QString& pergunta);

} // namespace lavrix::ui_common
