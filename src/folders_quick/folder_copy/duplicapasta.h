#pragma once
// The copy of a case folder to a new code and number (SP_DuplicaPasta, a
// service of the program):
// the folder row, and on request its movements, objects, lawsuits per
// instance and co-litigants; deadlines never. It writes on the caller's
// connection inside a transaction of its own (a savepoint when the caller
// has one open), so a failure leaves nothing.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

namespace lavrix::folders_quick {

struct PedidoDuplicacao {
    int idCliente = 0; // id_cliente of the new folder's client
    int idPasta = 0;   // id_pasta of the folder copied
    bool movimentacoes = false;
    bool objetos = false;
    bool distribuicoes = false;
    bool litisconsorcio = false;
    QString novoCodigoPasta; // composite code; empty: code + "-" + number
    QString codigo;          // empty: the client's short code
    QString numero;          // empty: the next number of that code
};

// The new folder's composite code. Copied movements are written through the
// case folders' movement writer, so the rules of a new movement (contract
// workflows) apply to each of them as to a typed one. Lawsuits are copied in
// the order of their keys and each copied movement follows the copy of its
// lawsuit; without lawsuits the court, division, city, state and first
// process number of the copy are empty and its movements name no lawsuit.
// Errors: a missing source folder or client (core::RecusaLavrix), and the
// database's (a composite code already taken is a unique violation).
QString DuplicaPasta(db::Database& db, const PedidoDuplicacao& pedido, const QDateTime& agora);

// The next free folder number of a folder code: the greatest number made
// of digits only among that code's folders, plus one, padded with zeros on
// the left to the mask length when it has at most 6 digits.
QString ProximoNumeroCodigo(db::Database& db, const QString& codigo, int tamanhoMascara);

} // namespace lavrix::folders_quick
