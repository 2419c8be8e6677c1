#pragma once
// The audit viewer "Auditoria no sistema": an administrator searches the
// audit rows (Rirod_AUDIT) by user, table, operation, parameters, value and
// date, and exports the result. A maximised child window of the main
// window; its menu item stays disabled while it exists.
//
// "Grid simplificado" (kept per workstation, ticked by default) shows the
// result in a plain view that fetches rows as they are scrolled to, without
// sorting, filters, customisation or footer; unticked, the grid tools load
// every row and show the footer.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QTabWidget;
class QTableView;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class TForm_Audit : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Audit(QWidget* parent = nullptr);
    ~TForm_Audit() override;

    // The date modes of "Usar Data", in their order.
    enum ModoData { MaiorIgual = 0, MenorIgual = 1, Entre = 2, NaoUsar = 3 };

    // "&Procura": the setting written, the rows selected, tab "Dados" shown.
    // A date the mode needs that cannot be read throws (the global error
    // dialog shows it); the previous result is already closed.
    void ProcuraClick();
    // The search's condition and order, as the filters stand.
    db::SqlCondition condicao() const;
    QString ordem() const;
    // Rows in the result (the plain view fetches the rest first).
    int quantidadeResultado();

    ui_common::Grid* grid() const { return gridAuditoria; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void modoDataClick();
    void exportaExcel();
    void carregaCompleto();
    QString selecao() const;

    QTabWidget* PageControl1;
    QLineEdit* edtUsuario;
    QLineEdit* edtArquivo;
    QCheckBox* chkContenha;
    QLineEdit* edtOperacao;
    QLineEdit* edtPar1;
    QLineEdit* edtPar2;
    QLineEdit* edtPar3;
    QLineEdit* edtPar4;
    QLineEdit* edtPar5;
    QButtonGroup* rgData;
    QLabel* lblDataIni;
    QLabel* lblDataFim;
    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    QComboBox* cmbOrdem;
    QCheckBox* chkGridSimplificado;
    QPushButton* btnInfoGrid;
    QPushButton* btnProcura;
    QPushButton* btnSair;
    QPushButton* btnExportar;
    ui_common::Grid* gridAuditoria;
    QTableView* gridSimples;
    QSqlQueryModel* modeloSimples;
    db::RecordSet* qryAudit;
    bool m_mostrado = false;
    QString m_sql; // the last search, for the export of the plain view's rows
    db::Params m_params;
};

} // namespace lavrix::shell
