#pragma once
// What follows a compliance of the agenda: the movement that records it,
// entered in the quick movement dialog, in the consultive folder screen or
// as the folder screen's new movement, as the settings ask.
#include "agenda/rules/cumprimentoprazo.h"

#include <QString>
#include <functional>

class QWidget;

namespace lavrix::agenda {

class TFrm_Lanc_Movimentacao;

// The complied deadline as the listing had it.
struct PrazoCumprido {
    int ident = 0;
    QString codMov, pasta, obs, advogado;
    int agEos = 0;
    bool agora = true; // complied "Agora" (no date typed)
};

// exibeLancamento shows the quick movement dialog (none: modally).
void MovimentacaoAposCumprimento(QWidget* tela, const ResultadoCumprimento& r, const PrazoCumprido& p,
                                 const std::function<void(TFrm_Lanc_Movimentacao&)>& exibeLancamento);

} // namespace lavrix::agenda
