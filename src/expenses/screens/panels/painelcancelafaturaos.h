#pragma once
// The tab "Cancela/Reimprime Fatura" of the service-order billing screen:
// the invoice number and its search, the reprints and the cancellation
// (enabled by a successful search). Widgets only; the screen connects them.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::expenses {

class PainelCancelaFaturaOS : public QWidget {
    Q_OBJECT
public:
    explicit PainelCancelaFaturaOS(QWidget* parent);

    // "Fatura", "Recibo" and "&Cancelar Fatura" on or off together.
    void habilitaAcoes(bool ligado);

    QLineEdit* Edit2;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton12;
    QToolButton* SpeedButton13;
    QPushButton* BitBtn3;
    QLabel* Label14;
};

} // namespace lavrix::expenses
