#pragma once
// What the expense screen asks of the open case-folder screen when it
// closes: the folder's movement list read again, so that an expense made
// for a movement shows in it.
namespace lavrix::ui_common {

class TelaMovimentacoesPasta {
public:
    virtual ~TelaMovimentacoesPasta() = default;
    // The movement list read again, on the same movement, unless it is being
    // edited, its current movement already has a time sheet or it holds
    // limite rows or more (NumMaximoRegParaAtualizarMov).
    virtual void AtualizaMovimentacoesAposDebite(int limite) = 0;
};

} // namespace lavrix::ui_common
