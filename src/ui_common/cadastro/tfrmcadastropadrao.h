#pragma once
// The registry base windows. A registry screen derives from one of the three,
// sets its table, key, title and access codes in its constructor, puts its
// search edits on tbsPesquisa and its data controls (bound to qryPadrao) on
// tbsDados, and calls FormCreate() at the end of its constructor. Handlers
// are virtual: an heir that extends one calls the base handler first.
#include "platform/dataset/recordset.h"

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTabWidget;
class QTableView;
class QGroupBox;

namespace lavrix::ui_common {

class TfrmCadastroPadrao : public QWidget {
    Q_OBJECT
public:
    enum class Variante { Padrao, Cx, DX };

    explicit TfrmCadastroPadrao(QWidget* parent = nullptr) : TfrmCadastroPadrao(Variante::Padrao, parent) {}
    ~TfrmCadastroPadrao() override;

    Variante variante() const { return m_variante; }

    // Set by the heir before FormCreate().
    QString Tabela;          // the registry's table (an identifier)
    QStringList Chave;       // its key columns (default "id")
    QString Titulo;          // window title
    QString AcessoGravar, AcessoInserir, AcessoApagar, AcessoEditar, AcessoOk;
    QWidget* FormCadastro;   // the window that receives the title and that OK closes (this)

    // Components (objectName as named here).
    QWidget* pnlTopo;
    QTabWidget* pgcPadrao;
    QWidget* tbsPesquisa;
    QWidget* tbsDados;
    QWidget* tbsConfiguracoes;
    QPushButton* btnProcura;
    QWidget* pnlBotoes;
    QPushButton* btnConfiguraGravar;
    QPushButton* btnConfiguraCancelar;
    QWidget* Panel9;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnGravar;
    QPushButton* btnInserir;
    QPushButton* btnEditar;
    QPushButton* btnApagar;
    QPushButton* btnRelatorio;
    // The result grid: dbgPadrao (plain and DX) or dbgPadraoCx (Cx).
    QTableView* grid;
    // The registry query on the program's connection; its SQL is the heir's.
    db::RecordSet* qryPadrao;

    // Handlers.
    virtual void FormCreate();
    virtual void btnProcuraClick();
    virtual void btnInserirClick();
    virtual void btnEditarClick();
    virtual void btnGravarClick();
    virtual void btnCancelarClick();
    virtual void btnApagarClick();
    virtual void btnOkClick();
    virtual void btnRelatorioClick();
    // The required-field check, run before every post of qryPadrao.
    virtual void qryPadraoBeforePost(db::RecordSet& ds);
    virtual void dsPadraoStateChange();
    // The button rule.
    void HabilitaCamposPadrao();

    // Search helpers for heirs' btnProcuraClick: after the base handler has
    // set "SELECT * FROM Tabela WHERE 1 = 1", each adds one "AND …" line with
    // its value bound (never pasted into the text).
    void filtra(const QString& condition, const QString& param, const QVariant& value);
    // "AND fold(column) LIKE fold(:p)" with "%text%" (case- and
    // accent-insensitive).
    void filtraContendo(const QString& column, const QString& text);
    // "AND column = :p".
    void filtraIgual(const QString& column, const QVariant& value);
    // Opens qryPadrao with the built search.
    void abrePesquisa();

    // The required-field check without a window (the rule alone): the first
    // field that fails, or nullptr.
    static db::Field* campoObrigatorioVazio(const db::RecordSet& ds, bool textoEmBrancoFalha);

protected:
    TfrmCadastroPadrao(Variante variante, QWidget* parent);
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Prints the registry: the standard listing of what the grid shows under
    // the window's caption. Heirs that print show btnRelatorio; an heir with
    // a listing of its own overrides this.
    virtual void imprime();

private:
    Variante m_variante;
    int m_filtros = 0;
};

class TfrmCadastroPadraoCx : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmCadastroPadraoCx(QWidget* parent = nullptr) : TfrmCadastroPadrao(Variante::Cx, parent) {}
};

class TfrmCadastroPadraoDX : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmCadastroPadraoDX(QWidget* parent = nullptr) : TfrmCadastroPadrao(Variante::DX, parent) {}
};

} // namespace lavrix::ui_common
