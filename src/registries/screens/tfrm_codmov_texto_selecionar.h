#pragma once
// "Texto Padrão": the standard texts of one movement code (property
// "CM_Id"), filtered as the user types; "Selecionar" leaves the chosen text
// and explanation in the properties "texto" and "explicacao" and closes.
#include "platform/dataset/recordset.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class TFrm_CodMov_Texto_Selecionar : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_CodMov_Texto_Selecionar(QWidget* parent = nullptr);

    // Lists the code's texts whose text or explanation contains the filter,
    // newest first.
    void lista();
    void selecionar();

    QLineEdit* edtFiltro;
    ui_common::Grid* grdTextos;
    QPushButton* btnSelecionar;
    db::RecordSet* qryTextos;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_mostrada = false;
};

} // namespace lavrix::registries
