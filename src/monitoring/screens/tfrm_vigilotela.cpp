#include "monitoring/screens/tfrm_vigilotela.h"

#include "core/session.h"
#include "monitoring/data/chavevigilostore.h"
#include "platform/text/texthelpers.h"

#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

TFrm_VigiloTela::TFrm_VigiloTela(folders::ComandoVigilo comando, QWidget* parent) : QDialog(parent), m_comando(std::move(comando))
{
    setObjectName(s("TFrm_VigiloTela"));
    setWindowTitle(s("Vigilo"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    auto* l = new QVBoxLayout(this);
    auto* titulo = new QLabel(s(" Consulta de processo, sempre verifique se o número do processo está de acordo com o "
                                "tribunal . . . . ..........."),
                              this);
    titulo->setObjectName(s("lblTitulo"));
    titulo->setStyleSheet(s("background: #1f3b63; color: white; padding: 4px;"));
    auto* painel = new QLabel(s("Aguarde, executando o Vigilo.  .   .   .  . . . . . . . . . . "), this);
    painel->setObjectName(s("pnlVigilo"));
    painel->setAlignment(Qt::AlignCenter);
    painel->setMinimumSize(520, 160);
    l->addWidget(titulo);
    l->addWidget(painel, 1);
    m_processo = new QProcess(this);
    m_processo->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_processo, &QProcess::finished, this, [this](int, QProcess::ExitStatus) { accept(); });
    connect(m_processo, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) accept();
    });
}

void TFrm_VigiloTela::abreDistribuicao(qlonglong dCodigo)
{
    const ContextoChaveVigilo c = LeContextoChaveVigilo(core::database(), dCodigo).value_or(ContextoChaveVigilo{});
    m_comando = folders::ComandoConsultaVigilo(c.chave, c.numero);
}

void TFrm_VigiloTela::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_chamado) return;
    m_chamado = true;
    // Started once the window is up, so that it shows while the program runs.
    QTimer::singleShot(0, this, [this] {
        m_processo->start(m_comando.programa, m_comando.argumentos);
        m_iniciou = m_processo->waitForStarted();
    });
}

} // namespace lavrix::monitoring
