#pragma once
// "Histórico WorkFlow": every step of one folder's workflow
// (Rirod_Pastas_workflow_Hist), read-only, with the computed "Tempo" of each
// step; "Exportar para Excel" exports the grid, "Sair" closes. Opened by
// name through TelaHistoricoPasta (or the entry "inicia(<folder code>)").
#include "core/clock.h"
#include "folders/histories/dialogohistorico.h"
#include "folders/histories/telahistoricopasta.h"

#include <QDateTime>

namespace lavrix::folders {

// Whether a step kept its planned date (data_limite): empty without one;
// "Atrasado" when it lies before the exit (data_saida, or agora while the
// step is still open); otherwise "Em Tempo".
QString TempoPassoWorkflow(const QVariant& dataLimite, const QVariant& dataSaida, const QDateTime& agora);

class TfrmHistWorkFlow : public DialogoHistorico, public TelaHistoricoPasta {
    Q_OBJECT
public:
    explicit TfrmHistWorkFlow(QWidget* parent = nullptr, const core::Clock& relogio = core::systemClock());

    // Lists the steps of the folder.
    void inicia(const QString& pasta) override;

private:
    const core::Clock& m_relogio;
};

} // namespace lavrix::folders
