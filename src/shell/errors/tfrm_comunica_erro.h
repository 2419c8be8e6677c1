#pragma once
// The global error dialog ("Comunicado de situação inesperada "): every
// error no screen handled ends here. IdentificaObj logs where the error
// arose and classifies it (ErroTratado); a known error is told in a short
// message (or not at all) and the dialog is closed without being shown.
// Only an unknown error shows the dialog, from which the user sends a
// support report by e-mail, opens a ticket in the support program or
// reconnects to the database.
//
// The calling protocol (comunica): create, IdentificaObj, then close at
// once when FecharSemMostrar is set, otherwise show modally. A new dialog
// for every error; it frees itself when closed.
#include "shell/errors/errotratado.h"
#include "shell/errors/relatorioerro.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <exception>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::shell {

class TFrm_Comunica_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Comunica_Erro(QWidget* parent = nullptr);
    ~TFrm_Comunica_Erro() override;

    // The latest dialog, while it exists.
    static TFrm_Comunica_Erro* atual();

    // Identifies, logs and classifies one error; sets FecharSemMostrar.
    void IdentificaObj(QObject* sender, const std::exception& e, const QString& extra);

    // The protocol for one error (the dialog shown only when unknown).
    // minimizar: DesabilitaMinimizar applies (MostraComunicaErro).
    static void comunica(QObject* sender, const std::exception& e, const QString& extra, bool minimizar = false);

    bool FecharSemMostrar = false;
    QString ClasseFormulario;
    QString ComponenteErro;
    QString OutrasInformacoes;
    QPointer<QWidget> FormularioErro;
    // The rule that handled the error (0: none, the dialog is shown).
    int regra() const { return m_regra; }

    // What the dialog shows and sends, as it stands.
    DadosComunicado dados() const;

    QPlainTextEdit* Mm_Mensagem;
    QLineEdit* Le_usuario;
    QLineEdit* Le_maquina;
    QLineEdit* Le_nome_responsavel;
    QLineEdit* Le_telefone_contato;
    QLineEdit* Le_email_contato;
    QPlainTextEdit* Mm_desc_erro;
    QPushButton* Btn_fechar;
    QPushButton* Btn_Reconectar;
    QPushButton* Btn_enviar;
    QPushButton* Btn_AbrirChamado;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void Btn_ReconectarClick();
    void Btn_enviarClick();
    void Btn_AbrirChamadoClick();
    void log(const QString& line) const;

    int m_regra = 0;
    bool m_mostrado = false;
};

// Installs the dialog as the program's error path (ui::setErrorReporter and
// MostraComunicaErro).
void registerErrorDialog();

} // namespace lavrix::shell
