#pragma once
// "Enviar E-mail": the program's one screen for sending an e-mail with the
// sender configuration of the logged user and business unit, and for
// keeping those configurations (tab "Configuração", for administrators).
// Every screen reaches it through mail::EnviaEmailGeral. The SMTP exchange
// runs on a worker thread; the history row of every attempt is written on
// the window's thread once the worker ends.
#include "mail/mailhelpers.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class QStandardItemModel;

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::integrations {

struct ItemLista;

class TFrm_EnviarEmail : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_EnviarEmail(QWidget* parent = nullptr);
    ~TFrm_EnviarEmail() override;

    // Fills the screen with a request and loads the configuration that
    // applies (the opening).
    void inicia(const mail::PedidoEmail& pedido);
    // Opens the screen modally for the request (in batch mode: sends at
    // once without ever showing it) and answers whether the mail went.
    bool executa(const mail::PedidoEmail& pedido);
    // Whether the last send went.
    bool enviado() const { return m_enviado; }
    // Whether a send is running on the worker.
    bool enviando() const { return m_enviando; }

    void reject() override;

signals:
    // A send ended (sent or not).
    void envioTerminado();

private:
    void montaEnvio(QWidget* aba);
    void montaConfiguracao(QWidget* aba);

    // Loads the configuration for a user ("-1": all users; empty: the
    // session user) and unit, or the one of a code.
    void CarregarConfig(const QString& usuario, const QString& unidade, int codigo);
    void preencheCampos(const mail::EmailConfig& c);
    void selecionaUnidade(const QString& unidadeDada, const QString& unidadeLinha);
    void selecionaUsuario(const QString& usuario);
    void LimparCadastro();
    void TrataBotoes(bool editando);
    void abreGrade();
    // The configuration as the fields hold it; a blank password keeps the
    // stored one of the loaded row.
    mail::EmailConfig configCampos() const;
    mail::PedidoEmail pedidoCampos() const;
    void adicionaAnexo(const QString& caminho, const QString& rotulo, const QString& tipo);

    void Btn_EnviarClick();
    void terminaEnvio(const mail::PedidoEmail& pedido, const mail::EnvioSmtp& envio, bool excecao);
    void habilitaEnvio(bool on);
    void SB_AddAnexoClick();
    void SB_remover_anexoClick();
    void SB_Abrir_AnexoClick();

    void Btn_InserirClick();
    void Btn_EditarClick();
    void Btn_CancelarClick();
    void Btn_ExcluirClick();
    void Btn_SalvarClick();
    void Btn_TestarClick();
    void SB_Add_Texto_BoletoClick();
    bool ValidaCampos();
    int codigoGrade() const;

    mail::PedidoEmail m_pedido;
    QStringList m_anexos; // full paths, in the order of Lst_Anexo
    QStringList m_tipos;  // MIME types, same order
    std::optional<mail::EmailConfig> m_carregada;
    int m_codigoEdicao = 0; // the configuration being edited; 0 when inserting
    bool m_enviado = false;
    bool m_enviando = false;
    bool m_emLote = false;
    QList<QString> m_codUsuarios;
    QList<QString> m_codUnidades;

    QTabWidget* m_abas = nullptr;
    QWidget* m_abaConfig = nullptr;
    QWidget* m_painelEnvio = nullptr;
    QLineEdit* Edt_Emitente = nullptr;
    QLineEdit* Edt_Destinatario = nullptr;
    QLineEdit* Edt_Assunto = nullptr;
    QCheckBox* Chq_ConfimacaoEmail = nullptr;
    QComboBox* Cb_Unidade_Email = nullptr;
    QToolButton* SB_Limpar_Unidade_Envio = nullptr;
    QPlainTextEdit* Mm_Mensagem = nullptr;
    QListWidget* Lst_Anexo = nullptr;
    QPushButton* Btn_Enviar = nullptr;
    QPushButton* Btn_Fechar = nullptr;

    ui_common::Grid* cxGridEmail = nullptr;
    QStandardItemModel* m_modeloEmail = nullptr;
    QWidget* Pnl_Cadastro = nullptr;
    QLineEdit* Le_email = nullptr;
    QLineEdit* Le_smtp = nullptr;
    QLineEdit* Le_usuario = nullptr;
    QLineEdit* Le_senha = nullptr;
    QLineEdit* Le_porta = nullptr;
    QLineEdit* Le_nome_emitente = nullptr;
    QCheckBox* Chq_SSL = nullptr;
    QCheckBox* Chq_TLS = nullptr;
    QComboBox* Cb_usuario = nullptr;
    QComboBox* Cb_Unidade = nullptr;
    QPlainTextEdit* Mm_Mensagem_Boleto = nullptr;
    QPlainTextEdit* Mm_Mensa_Padrao = nullptr;
    QLineEdit* Edt_Assunto_Boleto = nullptr;
    QLineEdit* Edt_Email_Confirmacao = nullptr;
    QComboBox* Cb_Campo_Boleto = nullptr;
    QLineEdit* Le_email_dest_teste = nullptr;
    QLineEdit* Le_assunto_teste = nullptr;
    QPushButton* Btn_Inserir = nullptr;
    QPushButton* Btn_Editar = nullptr;
    QPushButton* Btn_Excluir = nullptr;
    QPushButton* Btn_Cancelar = nullptr;
    QPushButton* Btn_Salvar = nullptr;
    QPushButton* Btn_Testar = nullptr;
};

} // namespace lavrix::integrations
