#pragma once
// What the other-party panel asks of the dialogs that keep a folder's other
// parties and their lawyers as rows ("TfrmOutraParte_Pasta",
// "TfrmAdvOutraParte", created by name with createScreenWith).
#include <QString>

namespace lavrix::folders {

class TelaTabelaPartes {
public:
    virtual ~TelaTabelaPartes() = default;
    // The rows of the folder of that key.
    virtual void prepara(const QString& pasta) = 0;
};

} // namespace lavrix::folders
