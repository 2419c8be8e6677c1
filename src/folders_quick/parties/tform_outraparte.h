#pragma once
// "Outra Parte": the registry of opposing parties, experts, judges,
// contacts and other non-clients (Rirod_Outra_Parte). The menu opens it;
// the case folder screen, the contact book and the non-client co-litigant
// screen fill a search field (Edit2 name, Edit3 unique code, Edit1
// CPF/CNPJ), run the search (SpeedButton3Click) and show it modally. "Ok"
// leaves the code of the current party in the property "codigoSelecionado".
#include "platform/dataset/recordset.h"
#include "platform/report/bandedreport.h"

#include <QDialog>
#include <QSet>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace lavrix::folders_quick {

// The access code of the registry by installation profile.
QString acessoCadastroOutraParte();

class TForm_OutraParte : public QDialog {
    Q_OBJECT
public:
    explicit TForm_OutraParte(QWidget* parent = nullptr);

    // Removes the minimise button when so configured and shows the screen modally.
    int inicia();
    // "&Procura": the list again with whatever the search fields hold.
    void SpeedButton3Click();
    void BtnInserirClick();
    void BtnGravarClick();
    void BtnOkClick();
    void BtnCancelaClick();
    void BtnApagarClick();
    void SpeedButton23Click();
    void SB_Cad_ClassificacaoClick();
    std::unique_ptr<report::BandedReport> relatorio() const;

    db::RecordSet* QOutraParte;
    db::RecordSet* qryTipos;
    QTabWidget* PageControl1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QCheckBox* cbxFonetica;
    QRadioButton* rbCodigo;
    QRadioButton* rbDescricao;

private:
    void Abre();
    void defineCampos();
    void montaDados(QWidget* aba);
    void ajustaBotoes();
    void ajustaAtuante();
    void antesGravar(db::RecordSet& rs);
    void abreTipos();

    QSet<int> m_tiposNaoCliente;
    bool m_renomeiaLitis = false;
    bool m_pesquisou = false;
    QTableView* DBGrid1;
    QComboBox* cbTipo;
    QComboBox* cbAtuante;
    QLabel* lblAtuante;
    QPushButton* BtnOk;
    QPushButton* BtnGravar;
    QPushButton* BtnCancela;
    QPushButton* BtnInserir;
    QPushButton* BtnApagar;
    QWidget* navegador;
};

} // namespace lavrix::folders_quick
