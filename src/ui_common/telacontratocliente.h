#pragma once
// What the agenda asks of the client-contract register
// ("TfrmCadastroContratoCliente", created by name with createScreenWith):
// one instrument found by its number. Until that register is part of the
// program, the opening tells the user it is not available.
#include <QString>

namespace lavrix::ui_common {

class TelaContratoCliente {
public:
    virtual ~TelaContratoCliente() = default;
    // The instrument whose Ident is the text, searched and shown.
    virtual void ProcuraInstrumento(const QString& ident) = 0;
};

} // namespace lavrix::ui_common
