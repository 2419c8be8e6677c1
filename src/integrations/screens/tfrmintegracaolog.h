#pragma once
// "Log de Integração" (TfrmIntegracaoLog): the integration agent's log over a
// period, by gravity, level and a text inside the message, with the payload
// of a row, the export and the user's saved grid layout.
#include "integrations/data/integracaodados.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QStandardItemModel;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::integrations {

class TfrmIntegracaoLog : public QWidget {
    Q_OBJECT
public:
    explicit TfrmIntegracaoLog(QWidget* parent = nullptr);

    void ProcuraClick();
    void ExibePayloadClick();
    void ExportaClick();
    int linhas() const;
    ui_common::Grid* grade() const { return grdLog; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QDateEdit* edtDataInicio = nullptr;
    QDateEdit* edtDataFim = nullptr;
    QComboBox* cbGravidade = nullptr;
    QComboBox* cbNivel = nullptr;
    QLineEdit* edtPasta = nullptr;
    QCheckBox* chkGridSimplificado = nullptr;
    ui_common::Grid* grdLog = nullptr;
    QStandardItemModel* m_modelo = nullptr;
    QList<LinhaLogIntegracao> m_linhas;
};

} // namespace lavrix::integrations
