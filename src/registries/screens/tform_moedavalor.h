#pragma once
// "Valores de Moedas": the dated values of one currency, index or factor
// (Rirod_ValorMoeda) with their accumulated values, the spreadsheet import
// and export, and the recalculation of the lawsuit objects the index
// corrects.
#include "platform/spreadsheet/spreadsheetreader.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class TForm_MoedaValor : public QDialog {
    Q_OBJECT
public:
    explicit TForm_MoedaValor(QWidget* parent = nullptr);
    ~TForm_MoedaValor() override;
    // Shows the screen modally.
    void inicia();

    db::RecordSet* Tvalor;
    QComboBox* DBLookupComboBox1;
    QPushButton* BtLocaliza;
    QTableView* DBGrid1;
    QLineEdit* edtData;
    QLineEdit* edtValor;
    QPushButton* btnPrimeiro;
    QPushButton* btnAnterior;
    QPushButton* btnProximo;
    QPushButton* btnUltimo;
    QPushButton* BtOk;
    QPushButton* BTcancel;
    QPushButton* BTgrava;
    QPushButton* BTinsere;
    QPushButton* Btapaga;
    QPushButton* BtAtualizaObjetos;
    QLabel* lblObjetos;
    QLabel* lblProcessando;
    QGroupBox* gbImportar;
    QLineEdit* edtPlanilha;
    QPushButton* BtSelecionaPlanilha;
    QPushButton* BtImportar;
    QPushButton* BtExportar;
    QProgressBar* ProgressBar1;
    QLabel* lblInfoImportacao;

    // The chosen currency (empty and 0 until "&Localizar" loads one).
    QString simbolo() const { return m_simbolo; }
    int codigo() const { return m_codigo; }

    bool localiza();
    // Saves a pending edit; false when the save did not happen.
    bool grava();
    void apaga();
    void selecionaPlanilha();
    void importa();
    void exporta();
    void atualizaObjetos();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void estado();
    void releMoedas();

    QString m_simbolo;
    int m_codigo = 0;
    std::optional<spreadsheet::Sheet> m_planilha;
};

} // namespace lavrix::registries
