#pragma once
// Opening the payment remittance wizard for the released payables of a
// search. The wizard belongs to the bank-slip subsystem, which registers
// "TFrm_CNAB_Remessa" with the screen registry; until it does, the user is
// told the function is not available.
#include <QList>

class QWidget;

namespace lavrix::ui_common {

// What the wizard offers its opener. TFrm_CNAB_Remessa implements it.
class TelaRemessaPagamento {
public:
    virtual ~TelaRemessaPagamento() = default;
    // The payables (Cpr_ident) the wizard may send: the opener's released
    // payables not yet sent. Set before the wizard is shown.
    virtual void defineCandidatas(const QList<int>& cprIdents) = 0;
};

// Creates the wizard, gives it the candidates and shows it modally.
void AbreRemessaPagamento(const QList<int>& cprIdents, QWidget* parent = nullptr);

// Whether the program has the wizard.
bool RemessaPagamentoDisponivel();

} // namespace lavrix::ui_common
