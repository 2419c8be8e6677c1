#pragma once
// The page "Exportar Fichas" of the time-sheet invoicing screen: the path of
// the transfer file with its chooser, "&Abrir" and "&Transferir". Widgets
// only; the screen connects the buttons.
#include <QWidget>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::billing {

class PainelExportaFichas : public QWidget {
    Q_OBJECT
public:
    explicit PainelExportaFichas(QWidget* parent);

    QLineEdit* Edit9;
    QToolButton* SpeedButton8;
    QPushButton* Button2;
    QPushButton* Button1;
};

} // namespace lavrix::billing
