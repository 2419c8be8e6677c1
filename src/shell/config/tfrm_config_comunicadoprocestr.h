#pragma once
// "Configuração de comunicado Processo Estratégico": which events on case
// folders mail a notice, to which address and through which automatic
// e-mail account, and which deadlines they create. Every write asks the
// automatic-mail access code and leaves an audit row.
#include <QDialog>
#include <QHash>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class TFrm_Config_ComunicadoProcEstr : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Config_ComunicadoProcEstr(QWidget* parent = nullptr);

    void CarregaConfiguracao();
    void btnSalvarClick();
    void btnAjudaClick();
    void adicionaRegistro(const QString& tipo);
    void excluiRegistros(const QString& tipo);
    void btnAdicionarPrazoClick();
    void btnSalvarPrazoClick();
    void btnCancelarPrazoClick();
    void btnExcluirPrazoClick();

    db::RecordSet* prazos() const { return qryPrazos; }

    // Closing saves the user's layout of the deadline-rule grid.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void preencheLista(const QString& tipo);
    void limpaPainelPrazo();
    void abrePrazos();

    QTabWidget* pgcPrincipal;
    QTabWidget* pgcListas;
    QLineEdit* edtValorCausa;
    QLineEdit* edtValorArbitrado;
    QComboBox* cmbPossibilidadePerda;
    QLineEdit* edtEmail;
    QComboBox* cmbConfigEmail;
    QHash<QString, QTreeWidget*> m_listas;
    QHash<QString, QPushButton*> m_adicionar;
    QHash<QString, QPushButton*> m_excluir;
    ui_common::Grid* grdPrazos;
    QWidget* pnlBotoesPrazo;
    QGroupBox* pnlPrazo;
    QComboBox* cmbTipo;
    QComboBox* cmbMovimentacao;
    QComboBox* cmbResponsavel;
    QLineEdit* edtDias;
    db::RecordSet* qryPrazos;
    bool m_mostrado = false;
};

} // namespace lavrix::shell
