#pragma once
// Copying a fee contract under a new number and client or supplier: the
// contract row (never a master) and its rules, and on request its documents
// and document-store entries with their versions, in one transaction. The
// checks come first; nothing is written when one fails.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::contracts {

struct PedidoCopiaContrato {
    QString cliente;     // client or supplier code
    QString novoNumero;
    QString origem;      // number of the contract copied
    bool documentos = false;
};

enum class ResultadoCopiaContrato {
    Copiado,
    FaltaOrigem,
    FaltaNumero,
    FaltaCliente,
    OrigemNaoEncontrada,
    NumeroExistente,
    Falhou
};

ResultadoCopiaContrato copiaContrato(db::Database& db, const PedidoCopiaContrato& pedido, QString* erro = nullptr);

// The user's message for an outcome.
QString mensagemCopiaContrato(ResultadoCopiaContrato r, const PedidoCopiaContrato& pedido);

} // namespace lavrix::contracts
