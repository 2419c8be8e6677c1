#pragma once
// The page "Cancela/Reimprime Fatura" of the reimbursement invoicing
// screen: the issued invoice's number and search, the stored figures, the
// reprints with their stored-texts and cover boxes, the client box of a
// number shared by several clients, and the cancellation. Widgets only; the
// screen connects the buttons.
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::expenses {

class PainelCancelaFaturaDeb : public QWidget {
    Q_OBJECT
public:
    explicit PainelCancelaFaturaDeb(QWidget* parent);

    // The reprints, the cover box and the cancellation on or off together.
    void habilitaAcoes(bool ligado);
    // The four stored figures back to "0,00" and no currency.
    void zeraFiguras();

    QLineEdit* Edit2;
    QToolButton* SpeedButton2;
    QLabel* Label14;
    QToolButton* SpeedButton12;
    QToolButton* SpeedButton13;
    QCheckBox* cbTextosOriginais;
    QCheckBox* chkCapaFatura;
    QLineEdit* Le_valor_bruto;
    QLineEdit* Le_desconto_fatura;
    QLineEdit* Le_valor_liquido;
    QLineEdit* Le_moeda_fat;
    QPushButton* BitBtn3;
    QGroupBox* grpClienteCanc;
    QLineEdit* edtClienteCanc;
    QToolButton* SB_BuscaCliente;
    QCheckBox* Chq_IgnorarCliente;
};

} // namespace lavrix::expenses
