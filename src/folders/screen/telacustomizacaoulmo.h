#pragma once
// What the complement values ask of the cause-value composition dialog
// ("TfrmCustomizacaoUlmo", created by name with createScreenWith).
#include <QString>

namespace lavrix::folders {

class TelaCustomizacaoUlmo {
public:
    virtual ~TelaCustomizacaoUlmo() = default;
    // The composition of the folder of that key.
    virtual void inicia(const QString& pasta) = 0;
};

} // namespace lavrix::folders
