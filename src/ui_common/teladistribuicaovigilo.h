#pragma once
// What the folder screen's lawsuit tab asks of the monitoring dialogs of one
// lawsuit instance ("TFrm_Config_Chave_Vigilo", "TFrm_Info_Processo",
// "TFrm_VigiloTela", created by name with createScreenWith): the instance
// row they work on.
#include <QtGlobal>

namespace lavrix::ui_common {

class TelaDistribuicaoVigilo {
public:
    virtual ~TelaDistribuicaoVigilo() = default;
    // The instance row (Rirod_Distribuicao.D_Codigo) the dialog shows.
    virtual void abreDistribuicao(qlonglong dCodigo) = 0;
};

} // namespace lavrix::ui_common
