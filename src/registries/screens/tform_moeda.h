#pragma once
// The registry of currencies, indexes and factors "Tipos de Moedas"
// (Rirod_Moeda): the record panel above a read-only list, the symbol-change
// warning, the delete of a currency with its values and the listing.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class TForm_Moeda : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Moeda(QWidget* parent = nullptr);
    ~TForm_Moeda() override;
    // Shows the registry modally.
    void inicia();

    db::RecordSet* Tmoeda;
    QTableView* DBGrid1;
    QLineEdit* edtCodigo;
    QLineEdit* edtSimbolo;
    QLineEdit* edtDescricao;
    QLineEdit* edtDescricaoPlural;
    QGroupBox* rgTipo;
    QComboBox* cbTipo;
    QGroupBox* gbJuros;
    QComboBox* cbJuros;
    QLineEdit* edtJuros;
    QGroupBox* rgPeriodo;
    QComboBox* cbPeriodo;
    QComboBox* cbPeriodoFator;
    QGroupBox* rgCalculoCorrecao;
    QComboBox* cbCalculoCorrecao;
    QPushButton* BtOk;
    QPushButton* BTcancel;
    QPushButton* BTgrava;
    QPushButton* BTinsere;
    QPushButton* Btapaga;
    QPushButton* BtImprime;
    QCheckBox* chkFrenteVerso;

    // Saves a pending edit; false when the save did not happen.
    bool grava();
    void apaga();
    void imprime();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void estado();
    // The record panel's rules (kind, interest, period, correction).
    void regrasPainel();
    bool m_simboloTrocado = false;
};

} // namespace lavrix::registries
