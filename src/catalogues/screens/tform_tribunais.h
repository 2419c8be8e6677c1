#pragma once
// The courts registry ("Locais"): the search, the record of the current
// court, the tree of every court under its group, the court's links to
// court-division types, states and cost sectors (when the court links are
// on), the code change across the whole database and the listing. It edits
// the live courts record set of TD_Process, whose save rules apply.
#include "platform/dataset/recordset.h"
#include "catalogues/data/td_process.h"
#include "catalogues/data/vinculoscatalogo.h"
#include "platform/report/bandedreport.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::catalogues {

class TForm_Tribunais : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Tribunais(QWidget* parent = nullptr);
    ~TForm_Tribunais() override;

    void SpeedButton3Click(); // "&Procura"
    void BtOkClick();
    void BTgravaClick();
    void BTcancelClick();
    void BtInsereClick();
    void BtapagaClick();
    void SpeedButton1Click(); // the "Limite" button
    void btnLimpaInstanciaClick();
    void btnLimpaComarcaClick();
    void btnLimpaSetorClick();
    void Btn_Trocar_CodigoClick();
    // The three link lists of a court (only while QrytipoVara is open).
    void ListaVinculoTipoVara(const QString& codigo);
    void ListaVinculoComarca(const QString& codigo);
    void ListaVinculoSetor(const QString& codigo);
    // The listing of the courts found (nullptr when none is listed).
    std::unique_ptr<report::BandedReport> relatorio() const;

    db::RecordSet* QrytipoVara = nullptr;
    db::RecordSet* TTipoVara = nullptr;
    db::RecordSet* TUF = nullptr;
    db::RecordSet* TSetor = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* montaPesquisa();
    QWidget* montaRegistro();
    QWidget* montaAbaVinculo(const char* nomeAba, const char* vincular, const QString& textoVincular,
                             const char* apagar, const char* grade, db::RecordSet* rs, TabelaVinculo vinculo,
                             const QString& modo);
    void FormShow();
    void ajustaEstado(db::DataSetState estado);
    void recarregaVinculos(const QString& codigo);
    void listaVinculo(db::RecordSet& rs, const QString& codigo);
    bool grava();
    bool grupoCadastrado();
    db::RecordSet& tribunais() const;

    QPointer<TD_Process> m_modulo;
    bool m_vinculoTribunais = false;
    bool m_preparado = false;
    bool m_robo = false;

    QTabWidget* Pg_Principal = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QComboBox* cbxOrdena = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* pnlDados = nullptr;
    QWidget* pnlRobo = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QComboBox* Cb_Lista_Siglas = nullptr;
    QList<QWidget*> m_ufSetor;   // "UF" and "Setor" of the record tab
    QList<QWidget*> m_marvik;    // instance, district, state, sector and judge controls
    ui_common::Grid* cxDBTreeListTribunal = nullptr;
    QList<ui_common::Grid*> m_grades;
    QPushButton* BtOk = nullptr;
    QPushButton* BTgrava = nullptr;
    QPushButton* Btapaga = nullptr;
    QPushButton* BTcancel = nullptr;
    QCheckBox* chkFrenteVerso = nullptr;
};

} // namespace lavrix::catalogues
