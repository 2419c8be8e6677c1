#pragma once
// The client a fee receipt is made out to.
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::finance_reports {

struct ClienteRecibo {
    QString codigo, razao, endereco, bairro, cidade, cep, uf, contato;
};

// The client of VW_Rirod_Clientes with that code; with a unit, only a client
// whose unit starts with the unit's code or has none. Nothing: not found.
std::optional<ClienteRecibo> LeClienteRecibo(db::Database& db, const QString& codigo, const QString& unidade);

} // namespace lavrix::finance_reports
