#pragma once
// The approval buttons on the tab "Liberação" of the payables/receivables
// screen: the four steps, the three back-steps and "Liberar por faixa".
// The screen connects them (tform_cpr_liberacao.cpp) and enables them by
// the current record (TForm_cpr::libera).
#include <QWidget>

class QCheckBox;
class QPushButton;

namespace lavrix::payables {

class PainelLiberacaoCPR : public QWidget {
    Q_OBJECT
public:
    explicit PainelLiberacaoCPR(QWidget* parent = nullptr);

    QPushButton* BtDep = nullptr;
    QPushButton* BTDir = nullptr;
    QPushButton* BtRej = nullptr;
    QPushButton* BTTodos = nullptr;
    QPushButton* BtVolta = nullptr;
    QPushButton* btCambio = nullptr;
    QPushButton* btVoltaLib = nullptr;
    QCheckBox* chkFaixa = nullptr;
};

} // namespace lavrix::payables
