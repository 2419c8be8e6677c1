#pragma once
// "Cópia de Contrato": copies a fee contract with its rules under a new
// number and client or supplier; the window stays open for another copy.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lavrix::contracts {

class TfrmCopiaContrato : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCopiaContrato(QWidget* parent = nullptr);

    void btnCopiarClick();

    QLineEdit* edtContratoOriginal;
    QPushButton* btnProcuraContrato;
    QLineEdit* edtNumero;
    QLineEdit* edtCliente;
    QPushButton* btnCliente;
    QPushButton* btnFornecedor;
    QCheckBox* chkDocumentos;
    QPushButton* btnCopiar;
};

} // namespace lavrix::contracts
