#pragma once
// The shape the code registries share (cost sectors, entry types, service
// types, expense types): a search tab and a record tab above the code tree
// of the registry, the buttons Inserir, OK, Gravar, Apagar, Cancela and the
// listing, following the record's state; Enter moves to the next control.
#include "platform/dataset/recordset.h"
#include "platform/db/sqlcondition.h"
#include "ui_common/reports/listagemregistro.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace lavrix::report {
class BandedReport;
}

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

// A push button that Enter does not press (the registries move the focus
// with Enter).
QPushButton* criaBotao(QWidget* parent, const QString& objectName, const QString& texto);

// Enter (without modifiers) in one of the fields moves the focus to the
// window's next control, as the registries' record panels do.
void EnterMoveFoco(QWidget* janela, const QList<QWidget*>& campos);

// A caption ("lbl" + the name without its three-letter prefix) and an edit
// in row `linha` of g from column `col` (the edit over `span` columns),
// bound to the record set's column when one is given; tamanho > 0 limits
// the text, and a code of a few characters (a state's UF) gets an edit as
// narrow as the code instead of the column's width.
QLineEdit* campoRotulado(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                         const QString& coluna, int linha, int col, int span = 1, int tamanho = 0);

// A caption in column 0 and, in column 1 of row `linha`, a label named
// `nome` that shows the record set's column (a value the user reads, never
// types: who registered the record, a status set elsewhere).
QLabel* valorRotulado(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                      const QString& coluna, int linha);

// One column of a registry listing.
using ColunaListagem = ui_common::ColunaListagem;

// A registry listing of the record set's rows (the firm's standard page
// header and footer, a "Total:" count when asked) shown by the report runner.
void ImprimeListagem(db::RecordSet* rs, bool duplex, const QString& titulo, const QString& tituloJanela,
                     const QList<ColunaListagem>& colunas, bool total);

class CodeRegistryScreen : public QDialog {
    Q_OBJECT
public:
    // A screen over table, keyed for updates on keyFields, its tree keyed
    // on codeField (the code column, "Codigo"). Without pesquisaPadrao the
    // search tab starts empty (the inputs below stay null) for a screen
    // with filters of its own.
    CodeRegistryScreen(const QString& objectName, const QString& table, const QStringList& keyFields,
                       QWidget* parent = nullptr, bool pesquisaPadrao = true);

    QTabWidget* pgcPrincipal;
    QWidget* tsPesquisa;
    QWidget* tsDados;
    ui_common::Grid* arvore;
    db::RecordSet* qry;

    // The search tab's inputs.
    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QComboBox* cbStatus = nullptr; // "Ativo", "Inativo", "Todos" (hidden when unused)
    QRadioButton* rbListarCodigo = nullptr;
    QRadioButton* rbListarDescricao = nullptr;
    QPushButton* btnProcurar = nullptr;
    QPushButton* btnLimpar = nullptr;

    QPushButton* btnInserir;
    QPushButton* btnOK;
    QPushButton* btnGravar;
    QPushButton* btnApagar;
    QPushButton* btnCancela;
    QPushButton* btnImprimir;
    QCheckBox* chkFrenteVerso;

    // The code when editing began (a new record: empty until saved).
    QString codigoInicial;

    // Runs the search (the base answers the statement and its values).
    virtual void pesquisa();
    // Saves the pending record; false when refused or failed (told).
    virtual bool grava();
    virtual void apaga();
    virtual void insere();
    void cancela();
    virtual void ok();
    // The guarded deletion of the sector and entry-type registries: users
    // without the delete right get recusaSemDireito; the right to change
    // administrative data; no column that holds the code may still hold it;
    // then the confirmed delete.
    void apagaCodigoGuardado(const QString& recusaSemDireito);
    // Finds the record with the code again (case-insensitive).
    void localiza(const QString& codigo);

protected:
    // The record tab's layout, where a screen puts its fields.
    QGridLayout* dados;
    // The search statement: SELECT * FROM table WHERE 1 = 1 + conditions +
    // ORDER BY the chosen column.
    void abrePesquisa(const db::SqlCondition& condicao);
    // The standard conditions of the search tab; descricaoInicio: the
    // description starts with the text (else contains it).
    db::SqlCondition condicoesPesquisa(bool descricaoInicio = false) const;
    // The status condition of cbStatus ("Ativo" / "Inativo" to a column).
    virtual db::SqlCondition condicaoStatus() const;
    // The buttons and controls follow the record's state.
    virtual void estadoMudou();
    // Adds a labelled field to the record tab.
    QLineEdit* campoTexto(const QString& objectName, const QString& rotulo, const QString& field, int row, int col = 0,
                          int span = 1);
    // The listing: the standard listing header with title; the screen adds
    // its columns.
    virtual void imprime() {}
    // The standard listing of the current list: the firm's header, the
    // title, one line per record with the columns, and the count after
    // "Total:" when asked; shown in the report runner.
    void listagem(const QString& titulo, const QString& tituloJanela, const QList<ColunaListagem>& colunas, bool total);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    // The first showing restores the user's saved layout of the tree, then
    // of the screen's other grids (restauraLayouts).
    void showEvent(QShowEvent* event) override;
    virtual void restauraLayouts();

    QString m_table;
    QVBoxLayout* m_raiz;
    QHBoxLayout* m_botoes;
    bool m_layoutRestaurado = false;
};

} // namespace lavrix::registries
