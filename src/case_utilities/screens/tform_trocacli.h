#pragma once
// "Troca Clientes nos Processos": moves every folder of a client (or of one
// of its identifier accounts, or one folder) to another client, optionally
// with their expenses and time sheets.
#include "case_utilities/rules/trocacliente.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::case_utilities {

class TForm_TrocaCli : public QDialog {
    Q_OBJECT
public:
    explicit TForm_TrocaCli(QWidget* parent = nullptr);

    // The exit look-ups: the client names and the folder check.
    void Edit1Exit();
    void Edit3Exit();
    void Edit5Exit();
    void BitBtn1Click();

    QLineEdit* Edit1;
    QLineEdit* EdtCliEsta;
    QLineEdit* Edit2;
    QLineEdit* Edit5;
    QLabel* LPasta;
    QLineEdit* Edit3;
    QLineEdit* EdtCliVai;
    QLineEdit* Edit4;
    QCheckBox* trocaFTD;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

private:
    void escolheCliente(QLineEdit* campo);
    void escolheConta(QLineEdit* cliente, QLineEdit* campo);
    void escolhePasta();
    CamposTrocaCliente campos() const;

    OrigemTrocaLembrada m_origem;
};

} // namespace lavrix::case_utilities
