#pragma once
// "Duplicar Contas a Pagar e Receber": N copies of the current payable or
// receivable of its screen, shifted by days, months or years and numbered
// by a step. Created for each use by name ("TForm_Duplic", with
// createScreenWith) and entered through Inicia, shown modally and freed when
// it closes.
#include "payables/rules/duplicacaocpr.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::payables {

class TForm_Duplic : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Duplic(QWidget* parent = nullptr);

    // The record copied; false when it does not exist.
    bool Inicia(int cprIdent);
    // "&Copiar".
    void BitBtn1Click();
    // The keys of the copies written.
    const QList<int>& copias() const { return m_copias; }

    QLineEdit* Edit3 = nullptr;   // "Núm. de Cópias"
    QLineEdit* Edit2 = nullptr;   // "Núm. de Doc."
    QLineEdit* Edit1 = nullptr;   // "Data"
    QRadioButton* rbDias = nullptr;
    QRadioButton* rbMeses = nullptr;
    QRadioButton* rbAnos = nullptr;
    QLineEdit* edtTipo = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtVencimento = nullptr;
    QCheckBox* Aceite1 = nullptr;
    QCheckBox* chbAtualiza = nullptr;
    QCheckBox* chbRateio = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    PerfilDuplicacaoCPR m_perfil;
    int m_cprIdent = 0;
    QString m_tipo;
    QList<int> m_copias;
};

// Registers the dialog by name.
void registraTelaDuplic();

} // namespace lavrix::payables
