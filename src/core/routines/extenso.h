#pragma once
// Amounts in Portuguese words, upper case, for cheques, receipts and
// invoices ("HUM MIL  REAIS"). The spacing (two blanks before the currency
// name, " DE " after exact millions) is what the printed forms expect.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QString>

namespace lavrix::core {

// The words of one group of three digits (0 to 999; empty for 0).
QString CentenaPorExtenso(int grupo, bool tresSemAcento = false);

// The amount (0 to 999,999,999,999.99, rounded to cents) in words with the
// currency's singular and plural names; an amount outside that range (a
// negative one among them) gives the empty text, as 0.00 does. On return
// `largura` holds the length of the first line when the text is longer than
// the width given (the text breaks at the last blank at or before that
// position; 0 when there is none or the width is below 1); it is left as it
// was when the text fits. The unit three
// is written "TRÊS", or "TRES" under the installation profile "Merrow".
QString ValorPorExtenso(int& largura, const QString& singular, const QString& plural, Currency valor);
QString ValorPorExtenso(int& largura, const QString& singular, const QString& plural, Currency valor,
                        bool tresSemAcento);

// The currency registry's row (Rirod_Moeda) whose Simbolo is the symbol
// gives the names (when there is none, the row found last stays, as the
// cached currency table's current row did). With apenasExtenso the words
// alone; otherwise "R$ 1.234,56 (" + words + " )".
QString ValorPorExtensoMoeda(db::Database& db, const QString& simbolo, bool apenasExtenso, Currency valor);
QString ValorPorExtensoMoeda(const QString& simbolo, bool apenasExtenso, Currency valor);

} // namespace lavrix::core
