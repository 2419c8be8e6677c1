#pragma once
// The identifier accounts (Rirod_ProjetoConta) as the entry screens read
// them: the active clients owning an account code and the cost sector of
// one client's account.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::core {

// The active clients ("Ativo") that own an account with the code, by code.
QStringList ClientesDaConta(db::Database& db, const QString& conta);
// The codes as one text: one client's code alone, several each quoted and
// joined by ", ", none empty.
QString TextoClientesDaConta(const QStringList& clientes);
// The cost sector of the client's account; empty when none.
QString SetorDaContaCliente(db::Database& db, const QString& cliente, const QString& conta);

} // namespace lavrix::core
