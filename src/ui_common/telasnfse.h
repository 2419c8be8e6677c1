#pragma once
// What the invoice register hands the NFS-e transmission screens it opens by
// name: the per-unit wizard "TFrm_NFSe_Envio" offers TelaNFSeEnvio and is
// created with createScreenWith.
#include <QString>
#include <QStringList>

#include <functional>

namespace lavrix::ui_common {

class TelaNFSeEnvio {
public:
    virtual ~TelaNFSeEnvio() = default;
    // The invoice numbers the register lists, in its order (the universe of
    // every list of the wizard), and the register's refresh after a send.
    virtual void defineNotas(const QStringList& notas, std::function<void()> atualizaRegistro) = 0;
};

} // namespace lavrix::ui_common
