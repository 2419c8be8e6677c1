#pragma once
// What the folder screens ask of the fee contract's description box
// ("TDescContrato", created by name with createScreenWith).
#include <QString>

namespace lavrix::ui_common {

class TelaDescContrato {
public:
    virtual ~TelaDescContrato() = default;
    // The contract of that client.
    virtual void abre(const QString& contrato, const QString& cliente) = 0;
};

} // namespace lavrix::ui_common
