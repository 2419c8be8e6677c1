#pragma once
// "Relatório de Contingência": the filters of the tax lawsuits, the layout
// and the movement options, and the print.
#include "case_utilities/data/contingenciadados.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::case_utilities {

class TfrmRelContingencia : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelContingencia(QWidget* parent = nullptr);

    void Button1Click(); // "Imprimir"
    void edtClienteChange();
    void edtSetorChange();
    void cbxValorChange();
    // The account list while dropped down: the typed client's accounts only.
    void dblProjetoContaDropDown();
    void dblProjetoContaCloseUp();
    // The filters as the reads take them (the value numbers not included).
    FiltroContingencia filtro() const;

    QLineEdit* edtCliente;
    QToolButton* btnCliente;
    QLabel* lblCliente;
    QComboBox* dblEsfera;
    QLineEdit* edtAcao;
    QLineEdit* edtNumero;
    QComboBox* dblTribunal;
    QComboBox* dblVara;
    QLineEdit* edtAssunto;
    QComboBox* cbxValor;
    QLineEdit* edtValor1;
    QLabel* lblE;
    QLineEdit* edtValor2;
    QComboBox* dblPSucesso;
    QLineEdit* edtData;
    QComboBox* dblComarca;
    QComboBox* dblProjetoConta;
    QLineEdit* edtPasta;
    QLineEdit* edtSetor;
    QToolButton* btnSetor;
    QLabel* lblSetor;
    QComboBox* dblGrupoEconomico;
    QCheckBox* chbIdentificadora;
    QRadioButton* rdbJudicial;
    QRadioButton* rdbAdministrativo;
    QCheckBox* chbInterna;
    QCheckBox* chbFinanceira;
    QCheckBox* chkBoxFrenteVerso;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    QComboBox* lista(QWidget* pai, class QGridLayout* g, int linha, int coluna, const char* nome, const char* rotulo,
                     const ListaContingencia& itens);
    void preencheContas(const QString& cliente);
    bool m_mostrada = false;
};

} // namespace lavrix::case_utilities
