#pragma once
// What the agenda asks of the client register ("TForm_cliente", created by
// name with createScreenWith): one client shown on one of its pages.
#include <QString>

namespace lavrix::ui_common {

class TelaCliente {
public:
    virtual ~TelaCliente() = default;
    // The client of the code searched, among the prospects or the clients;
    // pagina: a sub-tab caption to show ("Contatos com o cliente",
    // "Proposta"), empty for none.
    virtual void AbreCliente(const QString& codigo, bool prospects, const QString& pagina) = 0;
};

} // namespace lavrix::ui_common
