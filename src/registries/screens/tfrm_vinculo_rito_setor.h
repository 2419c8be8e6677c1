#pragma once
// "Vinculo rito e setor de custo": ticks rites and cost sectors and links
// every ticked rite to every ticked sector; the links already made are
// listed below.
#include "platform/dataset/recordset.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class TFrm_Vinculo_Rito_Setor : public QDialog {
public:
    explicit TFrm_Vinculo_Rito_Setor(QWidget* parent = nullptr);

    QString IdRito; // the rite ticked when the lists are filled
    QListWidget* lstRitos;
    QListWidget* lstSetores;
    ui_common::Grid* grdVinculos;
    db::RecordSet* qryVinculos;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnFechar;

    void preenche();
    void grava();
    void desmarcaTodos();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_preenchido = false;
    void leVinculos();
};

} // namespace lavrix::registries
