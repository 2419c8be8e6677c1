#include "shell/errors/t_thread_reconect.h"

#include "core/routines/log.h"
#include "platform/ui/failure.h"

#include <QMutexLocker>

namespace lavrix::shell {

namespace {
void logReconect(const QString& line) { core::GravaLog(QString(), QString(), line); }
} // namespace

T_Thread_Reconect::T_Thread_Reconect(const db::ConnectionParameters& parametros, TFrm_Reconectar_BD::Sonda sonda,
                                     QObject* parent)
    : QThread(parent), m_parametros(parametros), m_sonda(std::move(sonda))
{
    // The thread's name for debuggers.
    setObjectName(QStringLiteral("Thr_Reconect"));
}

T_Thread_Reconect::~T_Thread_Reconect() { wait(); }

void T_Thread_Reconect::AtualizaMensagem(const QString& texto)
{
    {
        QMutexLocker lock(&m_mutex);
        m_mensagem = texto;
    }
    emit mensagemMudou(texto);
}

QString T_Thread_Reconect::mensagem() const
{
    QMutexLocker lock(&m_mutex);
    return m_mensagem;
}

void T_Thread_Reconect::run()
{
    emit iniciou();
    logReconect(QStringLiteral("ThreadExec-> Tentando restabelecer conexão com o banco de dados"));
    QString falha;
    try {
        if (m_sonda) m_sonda(m_parametros);
    } catch (const std::exception& e) {
        falha = ui::exceptionText(e);
        if (falha.isEmpty()) falha = QStringLiteral("Falha ao conectar.");
    }
    if (!falha.isEmpty()) {
        logReconect(QStringLiteral("ThreadExec->Erro ao conectar no BD, não foi possível restabelecer"));
        logReconect(falha);
        emit falhou(falha);
        return;
    }
    emit conectou();
}

} // namespace lavrix::shell
