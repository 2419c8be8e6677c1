#pragma once
// What the folder screen's lawyers tab asks of the lawyer choice dialog
// ("TfrmSelAdvogados", created by name with createScreenWith): the kind of
// lawyers offered and the folder's link table they are written to.
#include <QString>

namespace lavrix::ui_common {

class TelaSelAdvogados {
public:
    virtual ~TelaSelAdvogados() = default;
    // Interns and correspondents offered or not; the folder's links of that
    // table (rirod_pastas_adv ...) start chosen.
    virtual void prepara(bool estagiarios, bool correspondentes, const QString& tabela, const QString& pasta) = 0;
};

} // namespace lavrix::ui_common
