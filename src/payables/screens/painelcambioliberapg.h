#pragma once
// The currency panel of the settlement dialogs under MultiplasMoedas: "Se
// basear por" ("Data do câmbio" or "Valor do câmbio"), "Data Câmbio",
// "Valor Câmbio" and "Visualizar valor da baixa". The choice enables one of
// the two fields: by date the rate reads "0", by value the exchange date
// goes back to the settlement date. What the panel holds is a
// CambioLiberapg (payables/rules/cambioliberapg.h).
#include "payables/rules/cambioliberapg.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::payables {

class PainelCambioLiberapg : public QWidget {
    Q_OBJECT
public:
    // dataBaixa: the settlement date on show.
    PainelCambioLiberapg(QWidget* parent, std::function<QDate()> dataBaixa);

    // When the dialog is shown: the exchange date takes the settlement date
    // and the first choice is made.
    void inicia();
    // "Se basear por" clicked.
    void tipoCambioClick();
    BaseCambio base() const;
    void escolhe(BaseCambio base);
    CambioLiberapg cambio() const;

    QGroupBox* tipoCambio;
    QRadioButton* rbCambioData;
    QRadioButton* rbCambioValor;
    QLineEdit* dtCambio;
    QLineEdit* vrCambio;
    QPushButton* btnCalculaBaixa;

private:
    std::function<QDate()> m_dataBaixa;
};

} // namespace lavrix::payables
