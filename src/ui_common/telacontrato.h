#pragma once
// What other screens ask of the fee-contract screen ("TForm_Contratos",
// created by name with createScreenWith): the contracts of a number.
#include <QString>

namespace lavrix::ui_common {

class TelaContrato {
public:
    virtual ~TelaContrato() = default;
    // The contracts whose number is LIKE the text.
    virtual void abreext(const QString& numero) = 0;
};

// What the quick folder screens ask of it: the contract of exactly that
// number.
class TelaContratoNumero {
public:
    virtual ~TelaContratoNumero() = default;
    // True when a contract of that number was found.
    virtual bool Abrecpr(const QString& numero) = 0;
};

} // namespace lavrix::ui_common
