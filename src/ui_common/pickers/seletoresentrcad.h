#pragma once
// The program's pickers behind ui_common::Seletores: each operation name a
// caller passes (an entry point of the universal picker, of the financial
// picker or of the client-contact picker, or a code validator) reaches that
// entry point with the request's arguments.
#include "ui_common/seletores.h"

namespace lavrix::ui_common {

class SeletoresEntrcad : public Seletores {
public:
    QString escolhe(const PedidoSeletor& pedido) override;
    // Whether an operation name is known.
    static bool conhece(const QString& operacao);
};

// Installs SeletoresEntrcad as the program's Seletores.
void instalaSeletores();

} // namespace lavrix::ui_common
