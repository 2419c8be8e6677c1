#pragma once
// The window shared by the proposal identifiers and the proposal
// sub-statuses: rows of a dotted hierarchical code shown as a tree, a search
// tab, a data tab and the registry buttons. Each registry gives its table,
// captions and the noun of its duplicate message.
#include "platform/dataset/recordset.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

struct DefinicaoCodigoProposta {
    QString tabela;
    QString titulo;
    QString abaDados;
    QString colunaCodigo;
    QString listarPor;
    QString duplicado; // the message's opening, up to the code
    int tamanhoDescricao;
};

class JanelaCodigoProposta : public QDialog {
    Q_OBJECT
public:
    JanelaCodigoProposta(const DefinicaoCodigoProposta& def, QWidget* parent);

    void btnPesquisarClick();
    void btnOkClick();
    void btnCancelaClick();
    void btnGravarClick();
    void btnInserirClick();
    void btnApagarClick();
    void HabilitaBotoes();

    QTabWidget* pgcPrincipal = nullptr;
    QWidget* tbsPesquisa = nullptr;
    QWidget* tbsDados = nullptr;
    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QComboBox* cbxPesqStatus = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QRadioButton* rbDescricao = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QCheckBox* chkAtivo = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancela = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnApagar = nullptr;
    ui_common::Grid* tlCodigos = nullptr;
    db::RecordSet* qry = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void antesDeGravar(db::RecordSet& ds);
    DefinicaoCodigoProposta m_def;
};

} // namespace lavrix::registries
