#pragma once
// The classic registry window shared by the legal-vocabulary registries and
// the small stand-alone code registries: a column of buttons (OK, Cancela,
// Gravar, Inserir, Apagar, the listing with "Imprime Frente/Verso?"), a
// search area (a "Pesquisa" tab or a "Procura por :" group), one result view
// over one live query of the registry's table (an editable data grid, a
// read-only table grid edited on a data tab, or the code tree keyed on the
// parent group of the code), the button states following the query, and the
// hooks a member fills: defaults of a new row, validation before saving,
// the parent-group check, the rename of a changed code through TrocaCodigo,
// work inside the save's transaction, guards before deleting and the
// listing.
//
// A member derives, fills the configuration in its constructor's call to
// the base, adds its search inputs, data controls and result columns with
// the helpers, and ends its constructor with inicia().
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/sqlcondition.h"
#include "registries/screens/coderegistryscreen.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

// An editable model over a record set for the data grids: typing into a
// cell edits the current row (a browsing record set goes into edit first).
// colunaEditavel, when set, may refuse a column (by field name) in the
// record set's current state.
class GradeDadosModel : public db::RecordSetModel {
    Q_OBJECT
public:
    explicit GradeDadosModel(db::RecordSet* rs, QObject* parent = nullptr);
    std::function<bool(const QString& campo)> colunaEditavel;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};

class ClassicRegistryWindow : public QDialog {
    Q_OBJECT
public:
    enum class Resultado { GradeDados, GradeTabela, ArvoreCodigos };
    enum class AreaPesquisa { Nenhuma, Aba, Grupo };
    enum class Busca { Inicio, Contem };

    struct Config {
        QString objectName;     // the screen class ("TForm_Fasep")
        QString titulo;         // window caption
        QString tabela;         // the registry's table
        QStringList chave;      // key columns of updates and deletes
        QString campoCodigo = QStringLiteral("Codigo"); // tree key, rename and parent check; empty: none
        QString campoDescricao = QStringLiteral("Descricao");
        Resultado resultado = Resultado::GradeDados;
        AreaPesquisa pesquisa = AreaPesquisa::Aba;
        QString abaDados;       // caption of the data tab; empty: none
        QString selecao;        // the select part of the search; empty: "SELECT * FROM <tabela>"
        QString ordemPadrao;    // ORDER BY when no order choice is made; empty: campoCodigo
        bool imprime = true;    // print button and "Imprime Frente/Verso?"
        bool navegador = false; // first, prior, next, last
        QString textoCancela = QStringLiteral("&Cancela");
        bool enterAvanca = true; // Enter moves to the next control
        bool altGAvanca = false; // Gravar first moves the focus on (commits the value typed)
        QString procedimentoTroca;    // rename of a changed code on save; empty: none
        bool trocaTextoSimples = false;
        bool verificaGrupo = false;   // parent-group check of hierarchical codes
        bool abreAoMostrar = false;   // open the query on every show instead of at creation
        bool regrasTela = true;       // AplicaRegrasTela at the end of creation
        bool personalizaInstalacao = false; // installation wording before opening the query
    };

    ClassicRegistryWindow(const Config& config, QWidget* parent = nullptr);
    ~ClassicRegistryWindow() override;

    const Config& config() const { return m_cfg; }

    // Components (objectNames as named).
    db::RecordSet* qry;              // "qryCadastro"
    QTabWidget* pgcPrincipal;        // "pgcPrincipal" (null without tabs)
    QWidget* tsPesquisa = nullptr;   // "tsPesquisa" (Aba)
    QGroupBox* grpProcura = nullptr; // "grpProcura" (Grupo, "Procura por :")
    QWidget* tsDados = nullptr;      // "tsDados" (abaDados)
    ui_common::Grid* grade = nullptr; // "grdCadastro" (table grid) or "arvCadastro" (code tree)
    QTableView* dbgDados = nullptr;   // "dbgDados" (data grid)
    GradeDadosModel* modeloDados = nullptr;
    QPushButton* btnOK;
    QPushButton* btnCancela;
    QPushButton* btnGravar;
    QPushButton* btnInserir;
    QPushButton* btnApagar;
    QPushButton* btnImprimir = nullptr;
    QCheckBox* chkFrenteVerso = nullptr;
    QWidget* navegador = nullptr;
    QPushButton* btnProcura = nullptr; // "btnProcura" ("&Procura", or the member's caption)

    // The code shown when the row entered edit (rename on save).
    QString codigoLembrado;

    // Protocol (the button handlers; public for the screens that drive a
    // member and for tests).
    // Rebuilds the search from scratch and opens it.
    virtual void pesquisa();
    // Saves a pending edit or insert; true when saved or nothing pending.
    virtual bool grava();
    virtual void ok();
    virtual void cancela();
    virtual void insere();
    virtual void apaga();
    virtual void imprime();
    // Finds the row with the code again (case-insensitive).
    void localiza(const QString& codigo);
    // The parent-group check of the current code (true when it passes).
    bool verificaGrupoPai();
    // The current value of a field of the query (empty when closed).
    QVariant valor(const QString& campo) const;

    // Search inputs: a text edit matched on a column, a status choice
    // ("Todos", "Ativo", "Inativo" on a 1/0 column), the order choice.
    QLineEdit* pesquisaTexto(const QString& objectName, const QString& rotulo, const QString& coluna, Busca busca);
    QComboBox* pesquisaStatus(const QString& objectName, const QString& rotulo, const QString& coluna);
    void ordenacao(const QString& rotulo, const QList<QPair<QString, QString>>& opcoes); // caption, ORDER BY
    // Data controls on the data tab (a check box stores 1 or 0).
    QLineEdit* campoTexto(const QString& objectName, const QString& rotulo, const QString& campo, int linha, int col = 0,
                          int span = 1, int tamanho = 0);
    QCheckBox* campoMarca(const QString& objectName, const QString& rotulo, const QString& campo, int linha, int col = 1);
    // A result column (tree, table grid or data grid).
    void coluna(const QString& campo, const QString& titulo, int largura = 100);
    // A button under the standard ones in the button column.
    QPushButton* botaoExtra(const QString& objectName, const QString& texto);

protected:
    // Ends the member's construction: the result view, opening the query
    // (unless abreAoMostrar) and the screen rules.
    void inicia();

    // Hooks.
    // Defaults of a new row.
    virtual void novoRegistro(db::RecordSet&) {}
    // Before saving; false refuses (the member has shown its message).
    virtual bool validaGravacao(db::RecordSet&) { return true; }
    // Inside the save's transaction, right after the row was written
    // (audit rows); throwing undoes the save.
    virtual void depoisDeEscrever(db::RecordSet&) {}
    // After a successful save.
    virtual void depoisDeGravar() {}
    // Checks before the deletion question; false stops (message shown).
    virtual bool podeApagar() { return true; }
    // Inside the delete's transaction, after the row was deleted.
    virtual void depoisDeExcluir(const QVariantMap&) {}
    // Where a refused parent group puts the focus.
    virtual void focoGrupoRecusado();
    // Further search conditions of the member.
    virtual db::SqlCondition condicaoExtra() const { return {}; }
    // Button and control states after a state change of the query.
    virtual void estadoMudou();
    // The search's ORDER BY.
    QString ordemEscolhida() const;
    // The standard listing of the current query.
    void listagem(const QString& titulo, const QString& tituloJanela, const QList<ColunaListagem>& colunas,
                  bool total = true);
    // The data tab's layout.
    QGridLayout* dados = nullptr;
    // The search area's layout.
    QGridLayout* layoutPesquisa = nullptr;
    QVBoxLayout* colunaBotoes = nullptr;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    struct FiltroTexto {
        QLineEdit* edit;
        QString coluna;
        Busca busca;
    };
    struct FiltroStatus {
        QComboBox* combo;
        QString coluna;
    };
    void montaResultado();
    void antesDeGravar(db::RecordSet& rs);
    Config m_cfg;
    QList<FiltroTexto> m_textos;
    QList<FiltroStatus> m_status;
    QList<QPair<QRadioButton*, QString>> m_ordens;
    QList<QPair<QString, QPair<QString, int>>> m_colunas; // field, caption, width
    int m_linhaPesquisa = 0;
    bool m_mostrada = false;
};

} // namespace lavrix::registries
