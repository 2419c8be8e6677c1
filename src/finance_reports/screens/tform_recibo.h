#pragma once
// "Recibo de Faturas": the fee receipt for an amount received from a client,
// with the taxes the client withholds for the chosen business unit; nothing
// is stored.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::finance_reports {

class TForm_recibo : public QDialog {
    Q_OBJECT
public:
    explicit TForm_recibo(QWidget* parent = nullptr);

    void Button1Click(); // "Preview"

    QLineEdit* Edit1;        // "Cliente"
    QToolButton* SpeedButton6;
    QLineEdit* Edit2;        // "Valor"
    QPlainTextEdit* Memo1;   // "Observação"
    QLineEdit* Edit3;        // "Número Fatura"
    ui_common::ListaRestrita* dbUnidade;
    QToolButton* spUnidade;
    QCheckBox* Ret_box;      // "Não Reter Impostos"
    QLineEdit* edtTitulo;    // "Título do Recibo"
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace lavrix::finance_reports
