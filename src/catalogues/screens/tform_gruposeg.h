#pragma once
// "Grupos de Segurança": security groups (users gathered under one name for
// the folder workflow permissions, the contract workflow recipients and
// owners with their deadline roulette, and the shell's access rules), their
// members and a report of groups by member. Modal, from the main menu.
#include "platform/dataset/recordset.h"
#include "platform/report/bandedreport.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::catalogues {

class TForm_GrupoSeg : public QDialog {
    Q_OBJECT
public:
    explicit TForm_GrupoSeg(QWidget* parent = nullptr);
    ~TForm_GrupoSeg() override;

    db::RecordSet* qryStatus;
    db::RecordSet* qryGrupos;
    db::RecordSet* qryUsuarios;
    db::RecordSet* qryMembros;
    db::RecordSet* qryRelatorio;

    // The save checks 1 to 4; false (after its message) when the group must
    // not be saved.
    bool ValidaGravacao();
    void BtnInserirClick();
    void BtnGravarClick();
    void BtnOkClick();
    void BtnCancelaClick();
    void BtnApagarClick();
    void BtnAdicionaClick();
    void BtnRemoveClick();
    void CarregaRelatorio();
    std::unique_ptr<report::BandedReport> relatorio() const;
    // The shared type-ahead text of the two user grids.
    const QString& textoBusca() const { return m_busca; }
    QTimer* TimerBusca;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void defineCampos();
    QWidget* montaGrupos();
    QWidget* montaUsuarios();
    QWidget* montaRelatorio();
    QTableView* gradeGrupos(QWidget* parent, const char* nome);
    void ajustaBotoes();
    void aoMudarAba(int aba);
    void carregaMembros();
    void aoMarcarInativo();
    void grava();
    int grupoAtual() const;

    QTabWidget* PageControl1;
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QComboBox* cbStatusWorkflow;
    QCheckBox* chkParticipaRoleta;
    QCheckBox* chkInativo;
    QCheckBox* chkFrenteVerso;
    QPushButton* BtnOk;
    QPushButton* BtnCancela;
    QPushButton* BtnGravar;
    QPushButton* BtnInserir;
    QPushButton* BtnApagar;
    QWidget* navegador;
    QTableView* gridDisponiveis;
    QTableView* gridMembros;
    ui_common::Grid* gridRelatorio;
    QLabel* lblContagem;
    QString m_busca;
    QString m_descricaoLembrada;
    bool m_verificandoInativo = false;
};

} // namespace lavrix::catalogues
