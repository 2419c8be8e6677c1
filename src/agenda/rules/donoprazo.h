#pragma once
// The owner record of an entry, by its key `Pasta`: a case folder, the
// consultive folder screen, a fee contract, a client contract instrument,
// the client (prospect) of a "CRM:" key, or the proposal of a "PROP:" key. The screen opens
// the answer by screen name.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::agenda {

// Where the owner is asked for: the record panel's "A" button, the grid's
// double-click, or the button of the grid's "Pasta" column.
enum class OrigemDono { BotaoAbrePasta, DuploClique, BotaoColunaPasta };

enum class TelaDono { Nenhuma, Cliente, Consultivo, ContratoHonorarios, InstrumentoCliente, Pasta, Proposta };

struct DestinoDono {
    TelaDono tela = TelaDono::Nenhuma;
    QString chave;       // folder code, contract number, instrument Ident, client code or proposal number
    bool prospect = false;   // the client screen starts in its prospects mode
    QString pagina;          // client screen: "Contatos com o cliente"
    QString cliente;         // proposal: the entry's client
};

// True when the text is the Numero of a fee contract.
bool EContrato(db::Database& db, const QString& texto);
// True when an entry of that owner and client exists whose client is a
// prospect or suspect.
bool BuscaProspect(db::Database& db, const QString& pasta, const QString& cliente);

// The owner of the entry whose key is `pasta` and client `cliente`.
DestinoDono DestinoDonoPrazo(db::Database& db, const QString& pasta, const QString& cliente, OrigemDono origem);

} // namespace lavrix::agenda
