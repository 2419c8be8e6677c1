#pragma once
// "Formulários Dinâmicos Lavweb": the designer of the portal's web forms.
// The search over the forms, the form's record, the tree of its pages and
// fields with the buttons that add, edit, move and delete them, the preview
// of the form as a web page, and the status buttons that activate, publish,
// modify and retire it and create its answer table.
#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextBrowser;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::integrations {

enum class BotaoStatus;

class TfrmFormsLavweb : public QWidget {
    Q_OBJECT
public:
    explicit TfrmFormsLavweb(QWidget* parent = nullptr);

    QTabWidget* pgcPrincipal;
    QWidget* tsPesquisa;
    QWidget* tsFormulario;
    QWidget* tsCamposFormulario;
    QLineEdit* edPesqID;
    QLineEdit* edPesqDescricao;
    QLineEdit* edPesqVersao;
    QLineEdit* edPesqGrupo;
    QPushButton* Btprocura;
    QPushButton* BtOk;
    QPushButton* btnInserir;
    QPushButton* btnEditar;
    QPushButton* btnApagar;
    QLineEdit* edbIdentificador;
    QLineEdit* edbDescricao;
    QLineEdit* edbVersao;
    QComboBox* dbcbxGrupo;
    QLineEdit* edbGrupo;
    QPushButton* btOkFormulario;
    QPushButton* btnCancelar;
    QPushButton* btnGravar;
    QPushButton* Btup;
    QPushButton* Btdown;
    QPushButton* btnAddPagina;
    QPushButton* btnAddCampo;
    QPushButton* btnEditPagCampo;
    QPushButton* btnDelPagCampo;
    ui_common::Grid* dxDBTreeList;
    QComboBox* chbPreVisual;
    QPushButton* SB_Expandir;
    QTextBrowser* WebBrowser;
    QPushButton* btOkCamposFormulario;
    QPushButton* btnCampoModelo;
    QPushButton* btnAtivarForm;
    QPushButton* btnInativarForm;
    QPushButton* btnPublicarForm;
    QPushButton* btnModificarForm;
    QPushButton* btnClonarForm;
    QPushButton* btnCriarTabela;
    QTableView* GridForms;
    db::RecordSet* qryFormulario;
    db::RecordSet* qryFormularioCampos;

    // The current form's id (empty without one, or while inserting).
    QString formularioAtual() const;
    int statusAtual() const;
    // The preview page last written (empty when none).
    QString paginaPrevia() const { return m_paginaPrevia; }

    void BtprocuraClick();
    void btnInserirClick();
    void btnEditarClick();
    void btnApagarClick();
    void btnGravarClick();
    void btnCancelarClick();
    void BtupClick() { move(true); }
    void BtdownClick() { move(false); }
    void btnAddPaginaClick();
    void btnAddCampoClick();
    void btnEditPagCampoClick();
    void btnDelPagCampoClick();
    void btnCampoModeloClick();
    void btnCriarTabelaClick();
    void SB_ExpandirClick();
    void status(BotaoStatus botao);

    void CarregaEstrutura(const QString& formularioId);
    void AtualizaPreVisualizacao();
    void HabilitaBotoes();

private:
    QWidget* montaPesquisa();
    QWidget* montaFormulario();
    QWidget* montaCampos();
    QWidget* montaPrevia();
    QWidget* montaBotoesStatus();
    void formularioMudou();
    void habilitaBotoesCampos(bool camposVisiveis);
    void move(bool subir);
    // The current tree row: its page and field (0 on a page row).
    int paginaDaLinha() const;
    int campoDaLinha() const;
    QString modeloDaLinha() const;
    void vaiParaPagina(int paginaId);
    void recarrega();

    QString m_formularioCarregado;
    QString m_paginaPrevia;
    bool m_atualizando = false;
};

} // namespace lavrix::integrations
