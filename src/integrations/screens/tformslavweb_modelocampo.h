#pragma once
// "Modelo de Campo": the registry of the field templates of the web forms
// (type, caption, hint, mandatory flag) and of the items of the choice
// types. A template already used by a form is changed only after a
// confirmation and is never deleted. Opened by the form designer.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::integrations {

class TFormsLavweb_ModeloCampo : public QDialog {
    Q_OBJECT
public:
    explicit TFormsLavweb_ModeloCampo(QWidget* parent = nullptr);

    QTabWidget* pgcPrincipal;
    QWidget* tsPesquisa;
    QWidget* tsCadastro;
    QWidget* tsItens;
    QLineEdit* edPesqID;
    QLineEdit* edPesqNome;
    QLineEdit* edPesqDescricao;
    QLineEdit* edPesqTipo;
    QPushButton* Btprocura;
    QPushButton* BtOk;
    QPushButton* btnInserir;
    QPushButton* btnEditar;
    QPushButton* btnApagar;
    QLineEdit* edbIdentificador;
    QLineEdit* edbNome;
    QLineEdit* edbDescricao;
    QComboBox* edbTipo;
    QCheckBox* chbObrigatorio;
    QPushButton* btOkFormulario;
    QPushButton* btnCancelar;
    QPushButton* btnGravar;
    QLineEdit* edbOrdemItem;
    QLineEdit* edbValorItem;
    QLineEdit* edbDescricaoItem;
    QCheckBox* chbPadrao;
    QPushButton* btnNovoItem;
    QPushButton* btnGravaItem;
    QPushButton* btnCancelaItem;
    QPushButton* btnApagaItem;
    QPushButton* btOkItens;
    QTableView* GridItens;
    QTableView* GridCampos;
    db::RecordSet* qryCampos;
    db::RecordSet* qryItens;

    void BtprocuraClick();
    void btnInserirClick();
    void btnEditarClick();
    void btnApagarClick();
    void btnGravarClick();
    void btnCancelarClick();
    void btnNovoItemClick();
    void btnGravaItemClick();
    void btnCancelaItemClick();
    void btnApagaItemClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QWidget* montaPesquisa();
    QWidget* montaCadastro();
    QWidget* montaItens();
    void ligaCampos();
    void abreItens();
    void atualizaBotoes();
    QString modeloAtual() const;
    bool emUsoConfirmado(const QString& pergunta);

    bool m_abrindoItens = false;
};

} // namespace lavrix::integrations
