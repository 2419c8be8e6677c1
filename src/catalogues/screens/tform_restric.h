#pragma once
// "Restrições": client information and restriction notes, kept by CPF/CNPJ
// (or a CNPJ root) for the staff of chosen areas. A child of the main
// window opened from "&H Informações e Restrições (CRM)".
#include "platform/dataset/recordset.h"
#include "platform/report/bandedreport.h"
#include "ui_common/tform_obsger.h"

#include <QList>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace lavrix::catalogues {

class TForm_Restric : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Restric(QWidget* parent = nullptr);

    db::RecordSet* qryRestric;

    void btnProcuraClick();
    void BtnInserirClick();
    void BtnGravarClick();
    void BtnOkClick();
    void BtnCancelaClick();
    void BtnApagarClick();
    void BtnDesativarClick();
    void BtnAtivarClick();
    void BtnInsereClick();
    void BtnTodasClick();
    void SBLimpaUnidadeClick();
    void SBLimpaUnidadePesqClick();
    void SBClienteClick();
    void SBFornecedorClick();
    // Leaving the code box: false (focus back) when the code is refused.
    bool DBEditCPFExit();
    std::unique_ptr<report::BandedReport> relatorio() const;

    QTabWidget* PageControl1;
    QComboBox* indiceB;
    QLineEdit* edtNumero;
    QLineEdit* edtUsuario;
    QLineEdit* edtCPF;
    QLineEdit* edtUnidadePesq;
    QComboBox* cbRestricao;
    QWidget* pnlRegistro;
    QLineEdit* DBEditCPF;
    QLabel* lblNome;
    QList<QCheckBox*> areas;
    QLineEdit* DBEditUnidade;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void defineCampos();
    void montaPesquisa(QWidget* aba);
    void montaRegistro(QWidget* aba);
    void aoMudarLinha();
    void ajustaBotoes();
    void antesGravar(db::RecordSet& rs);
    void grava();
    void preencheDaPesquisa(const QString& resultado);

    QTableView* DBGrid1;
    QPushButton* BtnOk;
    QPushButton* BtnCancela;
    QPushButton* BtnGravar;
    QPushButton* BtnInserir;
    QPushButton* BtnApagar;
    QPushButton* BtnDesativar;
    QPushButton* BtnAtivar;
    QWidget* navegador;
    bool m_pesquisou = false;
};

} // namespace lavrix::catalogues
