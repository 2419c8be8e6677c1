#pragma once
// "Alterar dados audiência": the modal dialog that changes the online
// hearing data of one deadline without the entry form's checks.
#include "agenda/rules/audienciaprazo.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace lavrix::agenda {

class TfrmTrocaDadosAudiencia : public QDialog {
    Q_OBJECT
public:
    TfrmTrocaDadosAudiencia(int ident, const QString& pasta, const DadosAudiencia& dados, QWidget* parent = nullptr);

    // "Confirmar": asks, writes and closes (accepted). False when declined.
    bool ConfirmarClick();

private:
    int m_ident;
    QString m_pasta;
    QCheckBox* DBCheckBoxAudienciaVirtual = nullptr;
    QLineEdit* DBEditLinkAudiencia1 = nullptr;
    QLineEdit* DBEditLinkAudiencia2 = nullptr;
};

// Runs the dialog; true when the hearing data were changed. Tests drive the
// dialog through the hook (it receives the open dialog instead of exec()).
bool TrocaDadosAudiencia(int ident, const QString& pasta, const DadosAudiencia& dados, QWidget* parent);
void setExibeTrocaDadosAudienciaParaTeste(std::function<void(TfrmTrocaDadosAudiencia&)> f);

} // namespace lavrix::agenda
