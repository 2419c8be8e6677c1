#pragma once
// The checks of the lawyer swap, in the order "&Trocar" runs them, and the
// texts of its confirmations.
#include "case_utilities/data/trocaadvogadodados.h"

#include <QString>
#include <optional>

namespace lavrix::case_utilities {

// The first check the request fails (its error text), or nothing: the
// origin lawyer (not needed by "Especificar(sem Original)"), the
// destination, at least one kind of record for "Não trocar" and at least one
// filter for the two "Especificar" options.
std::optional<QString> VerificaTrocaAdvogado(const PedidoTrocaAdvogado& p);

// The confirmation of the swap.
QString ConfirmacaoTrocaAdvogado(const QString& origem, const QString& destino);
// The second confirmation of "Especificar(sem Original)".
QString ConfirmacaoSemOriginal();

// The contract boxes are allowed for "Todos" and "Não trocar" only; the
// filters are shown for the two "Especificar" options.
bool ContratosPermitidos(OpcaoTrocaProcessos o);
bool FiltrosVisiveis(OpcaoTrocaProcessos o);

} // namespace lavrix::case_utilities
