#pragma once
// What the folder screens ask of the folder minimum-billing screen
// ("TfrmFatMinimoPastas", created by name with createScreenWith).
#include <QString>

namespace lavrix::ui_common {

class TelaFatMinimoPastas {
public:
    virtual ~TelaFatMinimoPastas() = default;
    // The minimum billing of the folder of that id and key.
    virtual void inicia(int idPasta, const QString& pasta) = 0;
};

} // namespace lavrix::ui_common
