#pragma once
// The client an account of the printer's counter file stands for: the
// client (TipoCF "C" or "A") whose short code is the account's code.
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::expenses {

struct ClienteImpressora {
    QString codigo;
    bool exigeConta = false;       // PConta 1: an identifier account is required
    bool exigeSolicitante = false; // SolicitanteDB: a requester is required
    bool ativo = true;             // Status empty or "Ativo" (others are asked of the client check)
};

// The first client by code whose short code, read as a whole number, is the
// account's code ("00015" and "15" both stand for account 15); nullopt when none.
std::optional<ClienteImpressora> ClienteDaContaImpressora(db::Database& db, int conta);

} // namespace lavrix::expenses
