#pragma once
// What other screens ask of the payables and receivables screen
// ("TForm_cpr", created by name with createScreenWith) besides the search
// of a document in a numbered mode (TelaCprDocumento).
#include <QString>

namespace lavrix::ui_common {

class TelaCpr {
public:
    virtual ~TelaCpr() = default;
    // Opens on the payables ("P") or receivables ("R") and searches the
    // document of that type and number.
    virtual void IniciaPesquisa(const QString& modo, const QString& tipoDoc, const QString& numDoc) = 0;
};

} // namespace lavrix::ui_common
