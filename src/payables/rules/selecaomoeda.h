#pragma once
// The decisions of the currency-and-date dialog the listings of firms with
// several currencies open: whether the caller converts at one exchange date
// (the date field shows) and what "Prosseguir" answers.
#include "core/services/selecaomoeda.h"

#include <QString>

namespace lavrix::payables {

// The payments listing ("lista_baixas") and the bank balances ("Saldo_Ban")
// convert each amount at its own date, so the dialog asks for no date; every
// other caller (the time-sheet and expense listings) converts at the one typed.
bool SelecaoMoedaPedeData(const QString& origem);

// The answer of "Prosseguir": the chosen symbol (empty when none) and the
// typed date ("dd/mm/aaaa"; null when incomplete). The callers decide what
// an empty currency or a null date means.
core::MoedaEData RespostaSelecaoMoeda(const QString& simbolo, const QString& dataDigitada);

} // namespace lavrix::payables
