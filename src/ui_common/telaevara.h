#pragma once
// What the courts registry asks of the court-division quantity dialog
// ("TForm_EVara", created by name with createScreenWith): shown modally for
// the current court of TD_Process, on OK it gives the composed Limite text
// (";" + type code cut or padded to 2 + quantity cut or padded to 3, per
// line).
#include <QString>
#include <optional>

namespace lavrix::ui_common {

class TelaEVara {
public:
    virtual ~TelaEVara() = default;
    // The court's current limits text, listed when the dialog opens.
    virtual void defineLimiteAtual(const QString& limite) { (void)limite; }
    // Runs the dialog; nullopt when it ends without OK.
    virtual std::optional<QString> EscolheLimite() = 0;
};

} // namespace lavrix::ui_common
