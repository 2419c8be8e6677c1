#pragma once
// The page "Cancela/Reimprime Fatura" of the time-sheet invoicing screen:
// the issued invoice's number, document type and client, the search, the
// reprint buttons with their layout and cover boxes, and the cancellation.
// Widgets only; the screen connects the buttons.
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::billing {

class PainelCancelaFatura : public QWidget {
    Q_OBJECT
public:
    explicit PainelCancelaFatura(QWidget* parent);

    // The reprint and cancel buttons (and the cover box) on or off together.
    void habilitaAcoes(bool ligado);

    QLineEdit* Edit2;
    QLineEdit* Edt_TipoFat;
    QGroupBox* grpClienteCanc;
    QLineEdit* edtClienteCanc;
    QToolButton* SB_BuscaCliente;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton12;
    QToolButton* SpeedButton13;
    QCheckBox* chbLayoutnovo;
    QCheckBox* chkCapaFatura;
    QPushButton* BitBtn3;
};

} // namespace lavrix::billing
