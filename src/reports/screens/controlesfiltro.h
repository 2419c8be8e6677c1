#pragma once
// The walk over an owner's filter controls (the classes and rules of
// ui_common/filtrosrelatorio.h): the rows a save writes and the restore
// of a stored filter into the controls, installed as the restorer every
// owner's Busca runs.
#include "reports/data/filtrossalvos.h"
#include "ui_common/filtrosrelatorio.h"

namespace lavrix::reports {

// The rows of the owner's controls, in component order.
QList<ControleFiltro> ColetaControlesFiltro(ui_common::DonoFiltroRelatorio& dono);
// Applies the stored rows to the owner's controls (no clearing first).
void AplicaControlesFiltro(ui_common::DonoFiltroRelatorio& dono, const QList<ControleFiltro>& controles);

class RestauradorFiltros : public ui_common::RestauradorFiltroRelatorio {
public:
    QString restaura(ui_common::DonoFiltroRelatorio& dono, int numero) override;
};

} // namespace lavrix::reports
