#pragma once
// What the folder screen's movement tab asks of the monitoring query window
// ("TFrm_Consulta_Pluvo", created by name with createScreenWith): the
// movements the robot sent for one folder.
#include <QString>

namespace lavrix::ui_common {

class TelaConsultaVigilo {
public:
    virtual ~TelaConsultaVigilo() = default;
    // The folder's received movements, searched at once, only the movements'
    // tab shown; false when none came (the user has been told), and the
    // opener frees the window unshown.
    virtual bool listaRecebidosPasta(const QString& pasta) = 0;
};

} // namespace lavrix::ui_common
