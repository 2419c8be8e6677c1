#pragma once
// "Histórico dos valores de provisão": the provision changes of one object
// (Rirod_Historico_VlProvisao_ObjetosMov), newest first, read-only, with
// the user and the loss possibility of each change; "Exportar para Excel"
// exports the grid, "Sair" closes.
#include "platform/dataset/recordset.h"

#include <QDialog>

class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class TFrmHistValorProvisaoObjMov : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHistValorProvisaoObjMov(QWidget* parent = nullptr);

    // The object whose changes are listed (set before showing).
    int IdObjetoMov = 0;

    void FormShow();
    void Btn_SairClick();
    // Exports the grid (the file asked for); the path written, empty when cancelled.
    QString SB_Exportar_ExcelClick();

    db::RecordSet& qryHistorico() { return m_historico; }
    ui_common::Grid* grade() const { return m_grade; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    db::RecordSet m_historico;
    ui_common::Grid* m_grade = nullptr;
    QPushButton* SB_Exportar_Excel = nullptr;
    QPushButton* Btn_Sair = nullptr;
};

// The button beside "Valor Provisão" (SpeedButton108): with a current object
// of the query, the provision changes of that object in the modal dialog;
// an object without loss possibility (Psucesso_O) is told first that no
// change of it is recorded. Nothing without a current object.
void AbreHistoricoProvisaoObjeto(QWidget* parent, db::RecordSet& objetos);

} // namespace lavrix::folders
