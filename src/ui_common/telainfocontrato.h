#pragma once
// What the folder screens ask of the contract information window
// ("Tform_InfoContrato", created by name with createScreenWith).
#include <QString>

namespace lavrix::ui_common {

class TelaInfoContrato {
public:
    virtual ~TelaInfoContrato() = default;
    // The description of that contract number.
    virtual void abre(const QString& numero) = 0;
};

} // namespace lavrix::ui_common
