#pragma once
// "Impressão de Cheque": fills a bank's pre-printed cheque on a dot-matrix
// printer (raw, to the queue or file of the installation's settings) or,
// without direct printing, through the report preview in a fixed-pitch
// font. Created and freed by its caller; the same cheque may be printed
// several times.
#include "payables/rules/linhascheque.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::payables {

class TForm_cheque : public QDialog {
    Q_OBJECT
public:
    explicit TForm_cheque(QWidget* parent = nullptr);

    // What the settlement passes: payee, amount, date (null: today) and the
    // payable's authorisation.
    void preenche(const QString& nominal, Currency valor, const QDate& data = {}, const QString& autorizacao = {});
    // The cheque the dialog would print now; nullopt (told) when the date
    // is not a date.
    std::optional<DadosCheque> cheque() const;

    QLineEdit* Nominala;
    QLineEdit* valor;
    QLineEdit* Data;
    QLineEdit* Auto;
    QLineEdit* Pracai;
    QComboBox* ChequeBox;
    QCheckBox* chbDireto;
    QCheckBox* Chq_Fonte_Draft;
    QPushButton* btnConfigura;
    QPushButton* btnCancela;
    QPushButton* btnImprime;

    void Imprime();
    void Configura();

private:
    bool imprimeDireto(const QStringList& linhas);
    void imprimeRelatorio(const QStringList& linhas);

    AjusteCheque m_ajuste;
    Currency m_valor;
};

} // namespace lavrix::payables
