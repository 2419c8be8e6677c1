#pragma once
// The account-entry dialog of payables and receivables ("TFrm_baixasCC"), as
// the screens that book a credit or debit in a bank or cash account open it
// by name: it asks for the account, entry type, cost centre and date and
// writes the entry itself.
#include "platform/money/currency.h"

#include <QString>

namespace lavrix::ui_common {

class TelaBaixasCC {
public:
    virtual ~TelaBaixasCC() = default;
    // tipo "R" (credit) or "P" (debit); the dialog then runs modally.
    virtual void inicia(const QString& tipo, const QString& texto, const QString& cliente, Currency valor) = 0;
};

} // namespace lavrix::ui_common
