#pragma once
// The reads of the expense save checks: the folder's presence, the sector's
// state, the client's accounts of a sector, the client's account and
// requester rules and an account's requester. Every value is bound.
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::expenses {

// The folder (Codigo_Comp) is registered.
bool ExistePastaDebite(db::Database& db, const QString& pasta);

// Whether the sector is active; nullopt for an unknown code.
std::optional<bool> SetorAtivoDebite(db::Database& db, const QString& setor);

// How many of the client's accounts belong to the sector or to no sector.
int ContasDoSetorDebite(db::Database& db, const QString& cliente, const QString& setor);

// The client's rules on accounts and requesters, as the data module's client
// list holds them; nullopt for a client not in it.
struct RegrasClienteDebite {
    bool contaObrigatoria = false;   // PConta 1
    bool solicitanteDebite = false;  // SolicitanteDB
    bool solicitanteFicha = false;   // SolicitanteFT
};
std::optional<RegrasClienteDebite> LeRegrasClienteDebite(db::Database& db, const QString& cliente);

// The requester of the client's account (Rirod_ProjetoConta.Solicitante).
QString SolicitanteContaDebite(db::Database& db, const QString& cliente, const QString& conta);

} // namespace lavrix::expenses
