#include "billing/data/clienteexterior.h"

#include "billing/data/fichasfaturamento.h"

namespace lavrix::billing {

// An unknown or empty client is not abroad.
bool ClienteExterior(db::Database& db, const QString& cliente)
{
    if (cliente.trimmed().isEmpty()) return false;
    return ClienteIngles(db, cliente).value_or(false);
}

} // namespace lavrix::billing
