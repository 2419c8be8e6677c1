#pragma once
// "lançamentos de Crédito/Débito em Conta Corrente": the current-account
// entry of time sheets or expenses moved to or from another installation,
// written as one payment of no record.
#include "payables/rules/lancamentocontacorrente.h"
#include "ui_common/telabaixascc.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::payables {

class TFrm_baixasCC : public QDialog, public ui_common::TelaBaixasCC {
    Q_OBJECT
public:
    explicit TFrm_baixasCC(QWidget* parent = nullptr);

    // The operation ("R" credit of an export, "P" debit of an import), what
    // was moved, the client and the total; the caller then shows the dialog.
    void inicia(const QString& tipo, const QString& texto, const QString& cliente, Currency valor) override;

    QGroupBox* gbInformar;
    QComboBox* dbedtTipo;
    QLineEdit* edtNumero;
    QLineEdit* edtTipolan;
    QToolButton* SpeedButton2;
    QLineEdit* edtCentro;
    QToolButton* SpeedButton1;
    QLineEdit* edtPortador;
    QToolButton* SpeedButton3;
    QLineEdit* Data;
    QPushButton* BtOk;
    QPushButton* BitBtn1;

    void Gerar();

private:
    // Leaving the entry type or the account: the entry type checked and its
    // kind kept; false (the focus back on it) when refused.
    bool validaTipolan();

    LancamentoContaCorrente m_lancamento;
};

} // namespace lavrix::payables
