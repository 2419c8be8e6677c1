#pragma once
// "Gera Tarifas Bancárias": posts a bank fee in one step (a numbered payable
// already settled and its payment on the account that paid it) and lists
// the fees of a date.
#include "finance_reports/rules/condicoesfinanceiras.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace lavrix::finance_reports {

class TForm_tarifas : public QDialog {
    Q_OBJECT
public:
    explicit TForm_tarifas(QWidget* parent = nullptr);

    void Button1Click(); // "&Gerar"
    void Button2Click(); // "&Procurar"
    void EditBancoExit();

    QLineEdit* EditData;
    QLineEdit* EditBanco;
    QToolButton* SpeedButton1;
    QComboBox* TipoBox;
    QLineEdit* Edit1;   // "Valor"
    QLineEdit* Edit2;   // "Banco (CGC)"
    QToolButton* SpeedButton2;
    QTableWidget* DBGrid1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void carregaTipos();
    ContasPermitidas m_contas;
};

} // namespace lavrix::finance_reports
