#pragma once
// "Histórico WorkFlow": every step of one folder's workflow
// (Rirod_Pastas_workflow_Hist), read-only, with the computed "Tempo" of each
// step; "Exportar para Excel" exports the grid, "Sair" closes. Opened by
// name with the entry "inicia(<folder code>)".
#include "core/clock.h"
#include "platform/dataset/recordset.h"

#include <QDateTime>
#include <QDialog>

class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

// Whether a step kept its planned date (data_limite): empty without one;
// "Atrasado" when it lies before the exit (data_saida, or agora while the
// step is still open); otherwise "Em Tempo".
QString TempoPassoWorkflow(const QVariant& dataLimite, const QVariant& dataSaida, const QDateTime& agora);

class TfrmHistWorkFlow : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHistWorkFlow(QWidget* parent = nullptr, const core::Clock& relogio = core::systemClock());

    // Lists the steps of the folder.
    void inicia(const QString& pasta);
    void Btn_SairClick();
    // Exports the grid (the file asked for); the path written, empty when cancelled.
    QString SB_Exportar_ExcelClick();

    db::RecordSet& qryHistorico() { return m_historico; }
    ui_common::Grid* grade() const { return m_grade; }

private:
    const core::Clock& m_relogio;
    db::RecordSet m_historico;
    ui_common::Grid* m_grade = nullptr;
    QPushButton* SB_Exportar_Excel = nullptr;
    QPushButton* Btn_Sair = nullptr;
};

} // namespace lavrix::folders
