#pragma once
// The record checks of the shared routines that the folder save asks: each
// reads the registries directly, with bound values, and answers "nothing to
// refuse" for a registry whose table is not in the database yet.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::folders {

// The client code exists in Rirod_CliFor (compared with =).
bool ExisteCliente(db::Database& db, const QString& cliente);
// The client's status is "Bloqueado", unless the parameter
// LanClienteBloqueado lets entries through for blocked clients.
bool ClienteBloqueado(db::Database& db, const QString& cliente);
// True when the sector has no court links or the court is one of them.
bool TribunalPermitidoSetor(db::Database& db, const QString& setor, const QString& tribunal);
// Another folder carries the same client reference.
bool ExisteRefCliente(db::Database& db, const QString& referencia, const QString& pasta);
// The contract's alert addresses (EmailAlerta1 and EmailAlerta2 joined by
// ";") when its active folders other than `pasta` reach its folder limit;
// empty otherwise.
QString VerificaLimitePastasContrato(db::Database& db, const QString& contrato, const QString& pasta);
// A hierarchical code that ends in "." is a group.
bool EhCodigoGrupo(const QString& codigo);

} // namespace lavrix::folders
