#pragma once
// "Histórico das Fases da Pasta": the phase changes the folder save audits
// (Rirod_Auditoria rows of table "Rirod_Pastas" for the folder code), in
// the order they happened, with the previous and new phase described;
// "Exportar para Excel" exports the grid, "Sair" closes. Opened by name
// with the entry "inicia(<folder code>)".
#include "platform/dataset/recordset.h"

#include <QDialog>

class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class TfrmHistFasePasta : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHistFasePasta(QWidget* parent = nullptr);

    // Lists the phase changes of the folder.
    void inicia(const QString& pasta);
    void Btn_SairClick();
    // Exports the grid (the file asked for); the path written, empty when cancelled.
    QString SB_Exportar_ExcelClick();

    db::RecordSet& qryHistorico() { return m_historico; }
    ui_common::Grid* grade() const { return m_grade; }

private:
    db::RecordSet m_historico;
    ui_common::Grid* m_grade = nullptr;
    QPushButton* SB_Exportar_Excel = nullptr;
    QPushButton* Btn_Sair = nullptr;
};

} // namespace lavrix::folders
