#include "core/routines/clienteexterior.h"

#include "platform/db/query.h"

namespace lavrix::core {

std::optional<bool> ClienteIngles(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(QStringLiteral("SELECT Ing FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), cliente}});
    if (!q.next()) return std::nullopt;
    return q.value(0).toInt() != 0;
}

bool ClienteExterior(db::Database& db, const QString& cliente)
{
    if (cliente.trimmed().isEmpty()) return false;
    return ClienteIngles(db, cliente).value_or(false);
}

} // namespace lavrix::core
