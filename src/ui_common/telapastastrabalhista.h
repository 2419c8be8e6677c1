#pragma once
// What the folder screen's labour tab asks of the labour record window
// ("TFrm_Pastas_Trabalhista", created by name with createScreenWith): a new
// labour record of a folder, or one of its records to change.
#include <QString>

namespace lavrix::ui_common {

class TelaPastasTrabalhista {
public:
    virtual ~TelaPastasTrabalhista() = default;
    // A new labour record of the folder (its code and id_pasta), not yet saved.
    virtual void insereRegistro(const QString& pasta, const QString& idPasta) = 0;
    // The folder's labour record of that id, for change.
    virtual void abreRegistro(const QString& pasta, const QString& id) = 0;
};

} // namespace lavrix::ui_common
