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
    // The contact book's opening: the client searched with the unit filter
    // cleared (for a user of all units the box of clients without a unit
    // unticked and disabled), shown on "Cliente", or, with a contact code,
    // on "Lista de contatos" at that contact. False when the search found
    // no client the user may see.
    virtual bool AbreClienteAgenda(const QString& codigo, const QString& contato)
    {
        AbreCliente(codigo, false, contato.isEmpty() ? QStringLiteral("Cliente") : QStringLiteral("Lista de contatos"));
        return true;
    }
};

} // namespace lavrix::ui_common
