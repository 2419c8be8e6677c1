#pragma once
// A drop-down of the movement entry filled from its list: "Carregando...."
// while it is read, no change signals meanwhile, then the list's selection.
#include "agenda/rules/ttmovimentacoes.h"

class QComboBox;

namespace lavrix::agenda {

void PreencheListaMovimentacao(QComboBox* combo, TTMovimentacoes& movimentacao, int tipo);

} // namespace lavrix::agenda
