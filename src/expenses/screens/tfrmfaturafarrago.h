#pragma once
// "Fatura Farrago": one client, optionally one of its accounts, a period and
// the cover's free texts, for the English invoice cover of the Farrago
// client.
#include "expenses/data/faturafarrago.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace lavrix::expenses {

class TfrmFaturaFarrago : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaFarrago(QWidget* parent = nullptr);

    void edtClienteChange();
    void btnImprimeClick();
    // The typed client, account and period.
    FiltroFarrago filtro() const;

private:
    QLineEdit* edtCliente;
    QToolButton* btnCliente;
    QComboBox* dblContaIdent;
    QToolButton* btnLimpaConta;
    QLineEdit* edtData1;
    QLineEdit* edtData2;
    QLineEdit* edtAdvogado;
    QPlainTextEdit* memDescricao;
    QLineEdit* edtInvoice;
    QLineEdit* edtTax;
    QPushButton* btnImprime;
    QList<ContaFarrago> m_contas;
};

} // namespace lavrix::expenses
