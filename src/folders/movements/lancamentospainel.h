#pragma once
// What ties the movement tab to the launches and lists that follow its
// current movement: the panel's launch buttons, the grid's time-sheet and
// expense columns, the movement's deadlines under the panel, and the
// highlighted list reloaded after a store or a cancel.
class QWidget;

namespace lavrix::folders {

class AbaMovimentacao;
class AbaMovDestaque;
class ContextoPasta;
class PrazosMovimento;

// Connects them (the deadline widget is created in the panel's area and
// returned).
PrazosMovimento* LigaLancamentosMovimento(AbaMovimentacao& aba, ContextoPasta& tela, AbaMovDestaque* destaque);

} // namespace lavrix::folders
