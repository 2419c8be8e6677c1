#pragma once
// "Classificação de Outra Parte": the classifications of opposing parties
// (Rirod_Tipo_OutraParte) with the three flags that decide where a party is
// offered. Opened modally from the menu, from the party registry and from
// the labour rule editor.
#include "platform/dataset/recordset.h"
#include "platform/report/bandedreport.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;

namespace lavrix::folders_quick {

class TFrmTipoOutraParte : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTipoOutraParte(QWidget* parent = nullptr);

    db::RecordSet* qryTipo;

    // "&Procura": descriptions containing the text, by description.
    void SpeedButton1Click();
    // "&Pesquisar": code, description and the ticked kinds (any of them).
    void btnPesquisarClick();
    void BtnInserirClick();
    void BtnGravarClick();
    void BtnOkClick();
    void BtnCancelaClick();
    void BtnApagarClick();
    // "Listagem de Classificação de Outra Parte" of the list.
    std::unique_ptr<report::BandedReport> relatorio() const;

private:
    void ajustaBotoes();
    void abre(const QString& sql, const db::Params& params);

    QTabWidget* PageControl1;
    QLineEdit* Edit1;
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QListWidget* CheckListBox1;
    QLineEdit* DBEdit2;
    QTableView* DBGrid1;
    QPushButton* BtnOk;
    QPushButton* BtnGravar;
    QPushButton* BtnCancela;
    QPushButton* BtnInserir;
    QPushButton* BtnApagar;
};

} // namespace lavrix::folders_quick
