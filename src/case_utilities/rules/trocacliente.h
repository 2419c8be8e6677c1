#pragma once
// The checks of the client swap, in the order "&Trocar" runs them, and the
// texts of its questions and of its result.
#include "case_utilities/data/trocaclientedados.h"
#include "platform/db/database.h"

#include <QString>
#include <optional>
#include <stdexcept>

namespace lavrix::case_utilities {

// A field the swap cannot do without; the program's error handling shows it.
class ETroClienteError : public std::runtime_error {
public:
    explicit ETroClienteError(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

// The origin the screen last accepted. It is taken before the other checks,
// so a second click with the same non-empty origin is refused even when the
// first one stopped at a later check.
class OrigemTrocaLembrada {
public:
    // Remembers the origin the screen starts with.
    void IniciaTipoOrigem(const QString& cliente, const QString& conta, const QString& pasta);
    // True when the swap may go on (the origin is then remembered); false
    // when it equals the remembered one and that one is not all empty.
    bool HabilitaTrocarCliente(const QString& cliente, const QString& conta, const QString& pasta);

private:
    QString m_cliente, m_conta, m_pasta;
};

// What the screen holds when "&Trocar" is clicked.
struct CamposTrocaCliente {
    QString origem, nomeOrigem, contaOrigem, pasta;
    QString destino, nomeDestino, contaDestino;
    bool pastaNaoEncontrada = false; // the folder check marked it not found
    bool fichasEDebites = false;
};

// A refusal: its warning and the field that gets the focus (empty: none).
struct RecusaTrocaCliente {
    QString mensagem;
    QString foco;
};

// The checks of the folder, both clients and both accounts; the first
// that fails, or nothing.
std::optional<RecusaTrocaCliente> VerificaTrocaCliente(db::Database& db, const CamposTrocaCliente& c);

// Both client codes are filled; throws ETroClienteError otherwise.
void ExigeClientesTroca(const CamposTrocaCliente& c);

// The question asked when a client's name was not found, and the error
// raised when the user answers No.
QString PerguntaNomeNaoEncontrado(bool origem);
QString ErroNomeNaoEncontrado(bool origem);

// The confirmation of the swap.
QString ConfirmacaoTrocaCliente(const QString& origem, const QString& destino);

// The request the fields describe (codes trimmed).
PedidoTrocaCliente PedidoDosCampos(const CamposTrocaCliente& c);

// The result box: the folders' line, and the expenses' and time sheets'
// lines when they were swapped too.
QString TextoResultadoTrocaCliente(const ResultadoTrocaCliente& r, bool fichasEDebites);

} // namespace lavrix::case_utilities
