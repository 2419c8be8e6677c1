#pragma once
// The worker of one reconnection attempt. A connection belongs to the thread
// that opened it, so the worker only probes: it opens a connection of its
// own with the session's target and credentials, closes it and reports to
// the dialog on the GUI thread, which alone replaces the program's
// connection and touches the controls.
#include "platform/db/lostconnection.h"
#include "shell/errors/tfrm_reconectar_bd.h"

#include <QMutex>
#include <QThread>

namespace lavrix::shell {

class T_Thread_Reconect : public QThread {
    Q_OBJECT
public:
    T_Thread_Reconect(const db::ConnectionParameters& parametros, TFrm_Reconectar_BD::Sonda sonda,
                      QObject* parent = nullptr);
    ~T_Thread_Reconect() override;

    // Keeps the text and shows it in the dialog's label (on the GUI thread).
    void AtualizaMensagem(const QString& texto);
    QString mensagem() const;

signals:
    void iniciou();
    void conectou();
    void falhou(const QString& mensagem);
    void mensagemMudou(const QString& texto);

protected:
    void run() override;

private:
    db::ConnectionParameters m_parametros;
    TFrm_Reconectar_BD::Sonda m_sonda;
    mutable QMutex m_mutex;
    QString m_mensagem;
};

} // namespace lavrix::shell
