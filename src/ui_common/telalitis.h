#pragma once
// What the folder screens ask of the co-litigant screens ("TForm_Litis",
// "TForm_Litis_NaoCliente", created by name with createScreenWith).
#include <QString>

namespace lavrix::ui_common {

class TelaLitis {
public:
    virtual ~TelaLitis() = default;
    // The co-litigants of the folder of that key and client.
    virtual void prepara(const QString& cliente, const QString& pasta) = 0;
};

} // namespace lavrix::ui_common
