#pragma once
// The marketing list's rules: the characters taken out of a harvested
// address and name, the names and domain derived from them, and what a
// message of a mailbox offers.
#include "mail/caixacorreio.h"

#include <QList>
#include <QString>

namespace lavrix::case_utilities {

// Less-than, greater-than, parentheses, double and single quotes and colons removed.
QString LimpaEnderecoMkt(const QString& endereco);
// The same and also ! % ; \ / [ ] { }.
QString LimpaNomeMkt(const QString& nome);

struct NomesMkt {
    QString primeiro; // up to the first blank (all without one); before an "@" when it holds one
    QString ultimo;   // after the last blank; empty without a blank
    QString dominio;  // the address after its last "@"
};
NomesMkt DerivaNomesMkt(const QString& nome, const QString& endereco);

// Where a harvest reads: the sent items, the inbox, or another mailbox.
enum class ModoColheita { Enviados = 1, Entrada = 2, Outra = 3 };

// The addresses one message offers, cleaned: the sender (the reply address,
// else the sender's, with the sender's name) in the inbox or when asked,
// then every recipient (To, then Cc).
QList<mail::EnderecoCorreio> OfertasDaMensagem(const mail::CabecalhoCorreio& m, ModoColheita modo, bool incluiDe);

// Whether a cleaned address may enter the list at all (it holds an "@").
bool EnderecoMktValido(const QString& endereco);

} // namespace lavrix::case_utilities
