#include "ui_common/vinculomovimentacao.h"

#include "ui_common/screenregistry.h"

namespace lavrix::ui_common {

bool AbreVinculoMovimentacao(QWidget* pai, const OrigemVinculo& origem)
{
    TelaVinculoMovimentacao* editor = nullptr;
    QWidget* w = createScreenWith(QStringLiteral("TFrm_Vinculo_Movimentacao_Decisao"), pai, editor);
    if (!w) return false;
    editor->defineOrigem(origem);
    showModal(w);
    return true;
}

} // namespace lavrix::ui_common
