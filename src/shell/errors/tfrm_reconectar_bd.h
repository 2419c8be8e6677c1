#pragma once
// "Conexão com o Banco de Dados": the stay-on-top dialog of a lost
// connection. It closes every other window (but the main window and the
// wait window), lets a worker prove that the server answers again (the first
// attempt by itself 1.5 s after showing, the next ones at the user's
// request), then makes a new connection the program's and closes; before
// that it cannot be closed, and "Fechar" ends the program.
#include "platform/db/lostconnection.h"

#include <QDialog>
#include <QPointer>
#include <atomic>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace lavrix::shell {

class T_Thread_Reconect;

class TFrm_Reconectar_BD : public QDialog {
    Q_OBJECT
public:
    // Whether the server answers with these parameters: opens a connection
    // of its own in the calling thread (the worker's) and closes it; throws
    // DbError when it cannot.
    using Sonda = std::function<void(const db::ConnectionParameters&)>;

    // parametros: the session's connection target and credentials.
    explicit TFrm_Reconectar_BD(const db::ConnectionParameters& parametros, QWidget* parent = nullptr);
    ~TFrm_Reconectar_BD() override;

    // The one open instance, or nullptr.
    static TFrm_Reconectar_BD* instancia();
    // Shows the dialog modally for the program's connection (the rule of
    // lost connections of the error dialog).
    static void mostra();

    // The probe of every new worker (tests inject one); empty restores
    // opening a real connection.
    static void setSonda(Sonda sonda);
    static Sonda sonda();
    // What "Fechar" does. Default: the application is told to quit.
    static void setEncerraPrograma(std::function<void()> encerra);

    bool ConexaoRestabelecida() const { return m_restabelecida; }
    bool ReconexaoEmAndamento() const { return m_emAndamento; }
    int ContadorPontos() const { return m_pontos; }
    // The worker of the latest attempt (nullptr before the first).
    T_Thread_Reconect* trabalhador() const;

    void Timer1Timer();
    void Timer2Timer();
    void Btn_ReconectarClick();
    void Btn_FecharClick();

    // The worker's results, on the GUI thread.
    void inicioTrabalhador();
    void sucessoTrabalhador();
    void MostraFalha(const QString& mensagem);

    QLabel* Lbl_Msg_Conexao;
    QPushButton* Btn_Reconectar;
    QPushButton* Btn_Fechar;
    QTimer* Timer1;
    QTimer* Timer2;

    // The waiting texts.
    static QString textoAguarde();
    static QString textoRestabelecendo();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void done(int r) override;

private:
    // Closes the child windows and every other visible window.
    void fechaOutrasJanelas();
    void pintaMensagem(const QString& cor, const QString& texto);

    db::ConnectionParameters m_parametros;
    bool m_restabelecida = false;
    bool m_emAndamento = false;
    bool m_encerrando = false;
    int m_pontos = 0;
    QPointer<T_Thread_Reconect> m_trabalhador;
};

} // namespace lavrix::shell
