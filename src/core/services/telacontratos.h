#pragma once
// The fee-contract screen as the folder screen drives it, as the fee-contract
// subsystem installs it at start (with its screen "TForm_Contratos" in the
// screen registry). The caller keeps the menu rule itself through EstadoMenu:
// a new screen only while the item "N0Contratos1" is enabled, shown through
// EstadoMenu::mostraTela; otherwise the open one, brought to the front by
// EstadoMenu::mostraTelaAberta. While none is installed the caller tells the
// user the function is not available and changes nothing.
#include <QString>

class QWidget;

namespace lavrix::core {

// A contract the folder screen creates on the contract screen.
struct NovoContrato {
    QString numero;    // Numero: the folder's contract
    QString cliente;   // Cliente: the folder's client
    QString conta;     // PRConta: the folder's identifier account
    QString descricao; // Descricao: the folder's Obs
    QString pasta;     // the screen's folder field: the folder's code
};

class TelaContratos {
public:
    virtual ~TelaContratos() = default;
    // A new contract screen, made and not shown (the caller owns it until shown); nullptr when it could not be made.
    virtual QWidget* cria() = 0;
    // Puts the number into the screen's number search and runs its search (Abrecpr); true when it found a contract.
    virtual bool Abrecpr(QWidget* tela, const QString& numero) = 0;
    // Inserts the contract on the screen and saves it by the screen's own save; false when it failed (already reported).
    virtual bool insereContrato(QWidget* tela, const NovoContrato& contrato) = 0;
};

} // namespace lavrix::core
