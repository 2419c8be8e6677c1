#pragma once
// What the agenda asks of the fee-contract screen ("TForm_Contratos",
// created by name with createScreenWith): the contracts of a number.
#include <QString>

namespace lavrix::ui_common {

class TelaContrato {
public:
    virtual ~TelaContrato() = default;
    // The contracts whose number is LIKE the text.
    virtual void abreext(const QString& numero) = 0;
};

} // namespace lavrix::ui_common
