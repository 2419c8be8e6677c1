#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::ui {

namespace {

QPointer<TFrm_NFSe_Mensagem> g_window;
int g_closeDelay = 1000;
std::function<void(int)> g_aguarda;

// Timers and paint events run, input does not.
void esperaPintando(int ms)
{
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void paintNow()
{
    if (!g_window) return;
    g_window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TFrm_NFSe_Mensagem& window()
{
    if (!g_window) {
        g_window = new TFrm_NFSe_Mensagem;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *g_window;
}

void centre(QWidget& w)
{
    w.adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        w.move(r.center() - QPoint(w.width() / 2, w.height() / 2));
    }
}

} // namespace

TFrm_NFSe_Mensagem::TFrm_NFSe_Mensagem(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Frm_NFSe_Mensagem"));
    setWindowModality(Qt::ApplicationModal);
    auto* lay = new QVBoxLayout(this);
    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    Lbl_Mens_Centro = new QLabel(this);
    Lbl_Mens_Centro->setObjectName(QStringLiteral("Lbl_Mens_Centro"));
    Lbl_Mens_Centro->setAlignment(Qt::AlignCenter);
    Lbl_processo = new QLabel(this);
    Lbl_processo->setObjectName(QStringLiteral("Lbl_processo"));
    Lbl_processo->setAlignment(Qt::AlignCenter);
    Lbl_processo->setWordWrap(true);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setVisible(false);
    lay->addWidget(lblTitulo);
    lay->addWidget(Lbl_Mens_Centro);
    lay->addWidget(Lbl_processo);
    lay->addWidget(Gauge);
    setMinimumWidth(420);
    AjustarTela(1);
}

void TFrm_NFSe_Mensagem::AjustarTela(int layout)
{
    m_layout = layout;
    QFont bold = font();
    bold.setBold(layout != 0);
    Lbl_processo->setFont(bold);
    lblTitulo->setVisible(layout == 2 || layout == 3 || layout == 4);
    lblTitulo->setStyleSheet(layout == 2 ? QStringLiteral("background: #c0c0c0;") : QString());
    lblTitulo->setText(layout == 3   ? QStringLiteral("** SISTEMA Lavrix **")
                       : layout == 4 ? QStringLiteral(" -> FATURAMENTO")
                                     : QString());
    Lbl_Mens_Centro->setVisible(layout == 0);
    setMinimumWidth(layout == 2 || layout == 3 || layout == 4 ? 560 : 420);
}

void MostraMensagem(const QString& text, int layout)
{
    TFrm_NFSe_Mensagem& w = window();
    w.Lbl_processo->setText(text);
    w.AjustarTela(layout);
    centre(w);
    w.show();
    w.raise();
    paintNow();
}

void MaximoMensagem(int maximum)
{
    if (g_window) g_window->Gauge->setMaximum(maximum);
}

void ProgressoMensagem(int position, const QString& text)
{
    if (!g_window) return;
    g_window->Gauge->setVisible(true);
    g_window->Gauge->setValue(position);
    g_window->Lbl_processo->setText(text);
    if (position <= 1) g_window->Lbl_processo->repaint();
    g_window->AjustarTela(99);
    paintNow();
}

void FechaMensagem(const QString& text)
{
    if (!g_window) return;
    g_window->Lbl_processo->setText(text);
    paintNow();
    esperaPintando(g_closeDelay);
    if (g_window) delete g_window.data();
}

void MostraMensagemCentro(const QString& text)
{
    TFrm_NFSe_Mensagem& w = window();
    w.Lbl_Mens_Centro->setText(text);
    w.AjustarTela(0);
    centre(w);
    w.show();
    w.raise();
    paintNow();
}

void EscondeMensagem()
{
    if (g_window) g_window->hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TFrm_NFSe_Mensagem* janelaMensagem() { return g_window.data(); }

void setCloseDelay(int ms) { g_closeDelay = ms; }

void Aguarda(int ms)
{
    if (g_aguarda) {
        g_aguarda(ms);
        return;
    }
    paintNow();
    esperaPintando(ms);
}

void setAguarda(std::function<void(int)> aguarda) { g_aguarda = std::move(aguarda); }

} // namespace lavrix::ui
