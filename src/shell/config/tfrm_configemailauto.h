#pragma once
// "Configuração de Envio Automático de Email": the sender accounts the mail
// service sends the system's own mails with, and the sending points that
// say which account serves each kind of automatic mail. Passwords are
// stored sealed and never shown; a blank password keeps the stored one.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class TFrm_ConfigEmailAuto : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_ConfigEmailAuto(QWidget* parent = nullptr);
    ~TFrm_ConfigEmailAuto() override;

    db::RecordSet* contas() const { return qryConfig; }
    db::RecordSet* envios() const { return qryEnvio; }

    void btnProcurarClick();
    void btnInserirClick();
    void btnEditarClick();
    void btnGravarClick();
    void btnCancelaClick();
    void btnApagarClick();
    void btnNovoEnvioClick();
    void btnGravarEnvioClick();
    void btnCancelaEnvioClick();
    void btnApagarEnvioClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void abreEnvios();
    void atualizaBotoes();
    void mostraSenha();

    QTabWidget* PageControl1;
    QWidget* tsEnvios;
    QLineEdit* edtPesqEmail;
    QLineEdit* edtNome;
    QLineEdit* edtEmail;
    QLineEdit* edtUsuario;
    QLineEdit* edtSenha;
    QComboBox* cbTipo;
    QLineEdit* edtSmtp;
    QLineEdit* edtPorta;
    QCheckBox* chkSSL;
    QCheckBox* chkTLS;
    QComboBox* cbSSLMode;
    QComboBox* cbSSLMethod;
    QCheckBox* chkAtivo;
    QLineEdit* edtId;
    QLineEdit* edtDescricao;
    QCheckBox* chkAtivoEnvio;
    QPushButton* btnProcurar;
    QPushButton* btnInserir;
    QPushButton* btnEditar;
    QPushButton* btnGravar;
    QPushButton* btnCancela;
    QPushButton* btnApagar;
    QPushButton* btnNovoEnvio;
    QPushButton* btnGravarEnvio;
    QPushButton* btnCancelaEnvio;
    QPushButton* btnApagarEnvio;
    ui_common::Grid* gridContas;
    ui_common::Grid* gridEnvios;
    db::RecordSet* qryConfig;
    db::RecordSet* qryEnvio;
    QStringList m_sensiveis;
    bool m_mostrado = false;
};

} // namespace lavrix::shell
