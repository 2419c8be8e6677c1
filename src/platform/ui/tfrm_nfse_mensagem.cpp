#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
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
    setWindowTitle(QStringLiteral("Mensagem NFSe"));
    setWindowModality(Qt::ApplicationModal);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    p_topo = new QWidget(this);
    p_topo->setObjectName(QStringLiteral("p_topo"));
    p_topo->setFixedHeight(28);
    p_topo->setAutoFillBackground(true);
    p_topo->setStyleSheet(QStringLiteral("#p_topo { background: rgb(24, 137, 220); } QLabel { color: white; font-weight: bold; }"));
    auto* lt = new QHBoxLayout(p_topo);
    lt->setContentsMargins(6, 0, 6, 0);
    lblTitulo = new QLabel(p_topo);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    Lbl_processo = new QLabel(QStringLiteral("Processo da NFSe"), p_topo);
    Lbl_processo->setObjectName(QStringLiteral("Lbl_processo"));
    Lbl_processo->setAlignment(Qt::AlignCenter);
    Lbl_processo->setStyleSheet(QStringLiteral("color: aqua; font-weight: bold; font-size: 12px;"));
    lt->addWidget(lblTitulo);
    lt->addWidget(Lbl_processo, 1);
    p_corpo = new QWidget(this);
    p_corpo->setObjectName(QStringLiteral("p_corpo"));
    p_corpo->setAutoFillBackground(true);
    auto* lc = new QVBoxLayout(p_corpo);
    lc->setContentsMargins(8, 0, 8, 4);
    p_tarja_cinza_superior = new QWidget(p_corpo);
    p_tarja_cinza_superior->setObjectName(QStringLiteral("p_tarja_cinza_superior"));
    p_tarja_cinza_superior->setFixedHeight(4);
    p_tarja_cinza_superior->setStyleSheet(QStringLiteral("background: silver;"));
    Lbl_Mens_Fixo = new QLabel(QStringLiteral("Aguarde, processando os dados...."), p_corpo);
    Lbl_Mens_Fixo->setObjectName(QStringLiteral("Lbl_Mens_Fixo"));
    Lbl_Mens_Centro = new QLabel(QStringLiteral("COMUNICANDO COM O SERVIDOR DA PREFEITURA..."), p_corpo);
    Lbl_Mens_Centro->setObjectName(QStringLiteral("Lbl_Mens_Centro"));
    Lbl_Mens_Centro->setAlignment(Qt::AlignCenter);
    Lbl_Mens_Centro->setWordWrap(true);
    lc->addWidget(p_tarja_cinza_superior);
    lc->addWidget(Lbl_Mens_Fixo);
    lc->addWidget(Lbl_Mens_Centro, 1);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setFixedHeight(18);
    Gauge->setTextVisible(false);
    Gauge->setStyleSheet(QStringLiteral("QProgressBar { background: white; } QProgressBar::chunk { background: rgb(24, 137, 220); }"));
    Gauge->setVisible(false);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(4);
    Panel1->setStyleSheet(QStringLiteral("background: rgb(180, 180, 180);"));
    lay->addWidget(p_topo);
    lay->addWidget(p_corpo, 1);
    lay->addWidget(Gauge);
    lay->addWidget(Panel1);
    AjustarTela(1);
}

void TFrm_NFSe_Mensagem::AjustarTela(int layout)
{
    m_layout = layout;
    const QString texto = Lbl_processo->text();
    lblTitulo->clear();
    Lbl_Mens_Fixo->setText(QStringLiteral("Aguarde, processando os dados...."));
    Lbl_Mens_Fixo->setVisible(false);
    p_tarja_cinza_superior->setVisible(false);
    QFont centro = font();
    centro.setPointSize(8);
    QString fundo = QStringLiteral("#p_corpo { background: white; }");
    QString corCentro;
    int largura = 400, altura = 95, corpo = 50;
    Qt::Alignment alinhamentoTitulo = Qt::AlignCenter;
    switch (layout) {
    case 0:
        largura = 565, altura = 120, corpo = 87;
        p_topo->setVisible(true);
        Lbl_processo->setVisible(true);
        Lbl_processo->setText(QStringLiteral("COMUNICANDO COM O SERVIDOR DA PREFEITURA..."));
        Lbl_Mens_Centro->setText(texto);
        break;
    case 2:
        largura = 500, altura = 120;
        p_topo->setVisible(false);
        p_tarja_cinza_superior->setVisible(true);
        centro.setBold(true);
        Lbl_Mens_Centro->setText(texto);
        break;
    case 3:
    case 4:
        largura = 500, altura = layout == 3 ? 80 : 110, corpo = layout == 3 ? 50 : 70;
        p_topo->setVisible(true);
        Lbl_processo->setVisible(false);
        lblTitulo->setText(layout == 3 ? QStringLiteral("** SISTEMA Lavrix **") : QStringLiteral(" -> FATURAMENTO"));
        if (layout == 4) alinhamentoTitulo = Qt::AlignLeft | Qt::AlignVCenter;
        centro.setBold(layout == 4);
        fundo = QStringLiteral("#p_corpo { background: #e3e3e3; }");
        corCentro = QStringLiteral("color: white;");
        Lbl_Mens_Centro->setText(QStringLiteral("\n  ") + texto);
        break;
    default:
        p_topo->setVisible(false);
        Lbl_processo->setVisible(false);
        p_tarja_cinza_superior->setVisible(true);
        centro.setBold(true);
        Lbl_Mens_Centro->setText(texto);
        break;
    }
    lblTitulo->setAlignment(alinhamentoTitulo);
    lblTitulo->setVisible(!lblTitulo->text().isEmpty());
    Lbl_Mens_Centro->setFont(centro);
    Lbl_Mens_Centro->setStyleSheet(corCentro);
    p_corpo->setStyleSheet(fundo);
    p_corpo->setFixedHeight(corpo);
    setFixedSize(largura, altura);
    if (layout != 0) repaint();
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
    w.Lbl_processo->setText(text);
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
