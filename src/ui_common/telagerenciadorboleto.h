#pragma once
// What other screens ask of the slip manager ("TFrm_Gerenciador_Boleto",
// created by name with createScreenWith): the manager on one slip.
namespace lavrix::ui_common {

class TelaGerenciadorBoleto {
public:
    virtual ~TelaGerenciadorBoleto() = default;
    // Clears the filters (LimparFiltro), puts the slip's id in "ID Boleto"
    // and searches; the caller then shows the screen.
    virtual void AbrirBoleto(int boleto) = 0;
};

} // namespace lavrix::ui_common
