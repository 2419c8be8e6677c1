#include "billing/data/clienteexterior.h"

namespace lavrix::billing {

bool ClienteExterior(db::Database& db, const QString& cliente)
{
    if (cliente.trimmed().isEmpty()) return false;
    return db.scalar(QStringLiteral("SELECT Ing FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), cliente}})
               .toInt() != 0;
}

} // namespace lavrix::billing
