#pragma once
// "Acessos de Segurança": the rules of one registered control. Each rule
// targets a user, a security group, a cost sector, a lawyer group, a unit,
// an access pattern, a client profile or everybody, and says whether the
// control is visible, editable and mandatory, and under which caption.
// Reached from the rule editing popup; only administrators work here.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {

class TFrm_Secacesso : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Secacesso(QWidget* parent = nullptr);

    // Prepares the editor for the registered control and shows it modally;
    // nothing is shown when the control is not registered or the user is
    // not an administrator.
    void inicia(const QString& form, const QString& componente, int idForm, const QString& campo);
    // The preparation alone (tests drive the editor without the modal
    // loop): false when nothing is to be shown.
    bool prepara(const QString& form, const QString& componente, int idForm, const QString& campo);

    int secId() const { return m_secId; }

    // Target kinds in the radio's order and their texts.
    static const QList<int>& tipos();
    static QString textoTipo(int tipo);

    QLabel* pnlTitulo;
    QTableView* cxGrid1;
    QWidget* pnlEdicao;
    QGroupBox* rgTipoAcesso;
    QList<QRadioButton*> rbTipos;
    QComboBox* cbValor;
    QLineEdit* edtConteudo;
    QPushButton* btnSetor;
    QLineEdit* edtLabel;
    QCheckBox* chkEditavel;
    QCheckBox* chkVisivel;
    QCheckBox* chkObrigatorio;
    QPushButton* btnInserir;
    QPushButton* btnEditar;
    QPushButton* btnGravar;
    QPushButton* btnApagar;
    QPushButton* btnCancela;
    QPushButton* btnFechar;
    db::RecordSet* qrySecacesso;

    void btnInserirClick();
    void btnEditarClick();
    void btnGravarClick();
    void btnApagarClick();
    void btnCancelaClick();
    void btnSetorClick();
    void rgTipoAcessoClick(int tipo);

protected:
    void done(int r) override;

private:
    int tipoEscolhido() const;
    void marcaTipo(int tipo);
    void preparaValor(int tipo, bool esvaziar);
    void preencheLista(int tipo);
    void habilitaBotoes();
    void FormClose();

    int m_secId = 0;
    bool m_fechado = false;
};

} // namespace lavrix::ui_common
