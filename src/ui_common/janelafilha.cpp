#include "ui_common/janelafilha.h"
#include "ui_common/comunicaerro.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMargins>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace lavrix::ui_common {

namespace {

// Keeps a frame at least at its screen's minimum when the screen's layout
// grows after opening (a row or panel shown later): a frame in the work
// area is no window, so nothing else enlarges it and its layout would cut
// what no longer fits.
class MinimoJanelaFilha : public QObject {
public:
    explicit MinimoJanelaFilha(QMdiSubWindow* sub) : QObject(sub), m_sub(sub) { sub->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The minimum is the layout's anew; the frame's own handling then
        // lays the screen out in the size it has.
        if (o == m_sub && e->type() == QEvent::LayoutRequest) acompanha();
        return false;
    }

private:
    void acompanha()
    {
        // A maximized frame too: the area sized it by the minimum it had then.
        if (!m_sub || m_sub->isMinimized()) return;
        const QSize tamanho = m_sub->size().expandedTo(m_sub->minimumSizeHint());
        if (tamanho != m_sub->size()) m_sub->resize(tamanho);
    }

    QPointer<QMdiSubWindow> m_sub;
};

// The least size the window's layout (or its own explicit minimum) allows.
QSize minimoDe(QWidget* w)
{
    if (QLayout* l = w->layout()) l->activate();
    return w->minimumSizeHint().expandedTo(w->minimumSize());
}

bool excede(const QSize& minimo, const QSize& cabe)
{
    return minimo.width() > cabe.width() || minimo.height() > cabe.height();
}

// The window a top-level one opened over: its parent's window, or else the
// program's main window.
QWidget* donoDe(QWidget* janela)
{
    if (QWidget* p = janela->parentWidget()) return p->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != janela && w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

// Where a top-level window may lie: the available part of the display, below
// the main window's menu bar when that leaves room for a window at all.
QRect regiaoDe(QWidget* janela, QWidget* dono)
{
    QScreen* tela = dono ? dono->screen() : janela->screen();
    if (!tela) tela = QGuiApplication::primaryScreen();
    if (!tela) return {};
    QRect regiao = tela->availableGeometry();
    if (auto* principal = qobject_cast<QMainWindow*>(dono)) {
        QMenuBar* barra = principal->menuWidget() ? qobject_cast<QMenuBar*>(principal->menuWidget()) : nullptr;
        if (barra && barra->isVisible()) {
            const int abaixo = barra->mapToGlobal(QPoint(0, barra->height())).y();
            if (abaixo > regiao.top() && regiao.bottom() - abaixo >= regiao.height() / 2) regiao.setTop(abaixo);
        }
    }
    return regiao;
}

// Places every top-level window as it is shown.
class EnquadramentoJanelas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || qobject_cast<QMainWindow*>(w)) return false;
        const Qt::WindowType tipo = w->windowType();
        if (tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Sheet) EnquadraJanela(w);
        return false;
    }
};

} // namespace

QMdiSubWindow* MostraJanelaFilha(QMdiArea* area, QWidget* tela, Qt::WindowFlags flags)
{
    tela->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area->addSubWindow(tela, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    DesabilitaMinimizar(sub);
    // The frame closes once its screen is gone; queued, so a frame being
    // freed itself (with its screen) is not closed from its own destructor.
    QObject::connect(tela, &QObject::destroyed, sub,
                     [sub] { QMetaObject::invokeMethod(sub, [sub] { sub->close(); }, Qt::QueuedConnection); });
    // The size the screen was given when made, or else what its layout asks
    // for (a screen that never set one would open as a bare frame); never
    // below its layout's minimum, which a child's resize does not enforce
    // (the layout would cut its labels and squeeze its buttons).
    const QSize pedido = tela->testAttribute(Qt::WA_Resized) ? tela->size() : tela->sizeHint();
    sub->show();
    // A screen whose layout cannot shrink into the visible area scrolls
    // inside its frame, so its buttons stay within reach.
    const QSize moldura = sub->size() - tela->size();
    if (excede(minimoDe(tela), area->viewport()->size() - moldura)) RolaConteudo(tela);
    const QSize tamanho = pedido.expandedTo(tela->minimumSizeHint());
    // The screen's size plus the frame; the work area bounds it below.
    if (tamanho.isValid() && sub->widget() == tela && !sub->isMaximized())
        sub->resize(tamanho + (sub->size() - tela->size()));
    if (OcupaAreaDeTrabalhoMarcada(tela) && !sub->isMaximized())
        sub->setGeometry(QRect(QPoint(0, 0), area->viewport()->size().expandedTo(sub->minimumSizeHint())));
    area->setActiveSubWindow(sub);
    EnquadraJanelaFilha(sub);
    new MinimoJanelaFilha(sub);
    return sub;
}

void OcupaAreaDeTrabalho(QWidget* tela) { tela->setProperty("lavrixOcupaArea", true); }

bool OcupaAreaDeTrabalhoMarcada(const QWidget* tela) { return tela && tela->property("lavrixOcupaArea").toBool(); }

void EnquadraJanelaFilha(QMdiSubWindow* sub)
{
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized()) return;
    const QSize visivel = area->viewport()->size();
    if (visivel.isEmpty()) return;
    const QSize tamanho = sub->size().boundedTo(visivel).expandedTo(sub->minimumSizeHint());
    if (tamanho != sub->size()) sub->resize(tamanho);
    const QRect g = sub->geometry();
    const int x = qMax(0, qMin(g.x(), visivel.width() - g.width()));
    const int y = qMax(0, qMin(g.y(), visivel.height() - g.height()));
    if (x != g.x() || y != g.y()) sub->move(x, y);
}

void PreparaAreaFilhas(QMdiArea* area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool RolaConteudo(QWidget* tela)
{
    QLayout* layout = tela->layout();
    if (!layout || tela->property("lavrixRolaConteudo").toBool()) return false;
    auto* conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("conteudoRolavel"));
    // The controls the screen shows stay shown in their new parent (Qt would
    // show them only once the event loop runs).
    QList<QPointer<QWidget>> mostrados;
    for (QWidget* w : tela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->isHidden()) mostrados << w;
    // Takes the layout, and the controls it places, from the screen.
    conteudo->setLayout(layout);
    auto* rolagem = new QScrollArea(tela);
    rolagem->setObjectName(QStringLiteral("areaRolagem"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    auto* novo = new QVBoxLayout(tela);
    novo->setContentsMargins(0, 0, 0, 0);
    novo->addWidget(rolagem);
    rolagem->show();
    for (QWidget* w : mostrados)
        if (w && w->parentWidget() == conteudo) w->show();
    tela->setProperty("lavrixRolaConteudo", true);
    // The screen's least size is the scroll area's from now on.
    novo->activate();
    tela->updateGeometry();
    return true;
}

void EnquadraJanela(QWidget* janela)
{
    if (!janela || !janela->isWindow()) return;
    QWidget* dono = donoDe(janela);
    const QRect regiao = regiaoDe(janela, dono);
    if (regiao.isEmpty()) return;
    // Before its first showing a window's frame is not known yet: its
    // opener's stands in for it.
    const bool semMoldura = janela->frameGeometry() == janela->geometry();
    const auto margens = [](QWidget* w) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    const QMargins m = semMoldura && dono ? margens(dono) : margens(janela);
    const QSize moldura(m.left() + m.right(), m.top() + m.bottom());
    const QSize cabe = regiao.size() - moldura;
    if (excede(minimoDe(janela), cabe)) {
        RolaConteudo(janela);
        // An explicit minimum beyond the display would keep it cut.
        if (excede(janela->minimumSize(), cabe)) janela->setMinimumSize(janela->minimumSize().boundedTo(cabe));
        if (QLayout* l = janela->layout()) l->activate();
    }
    const QSize tamanho = janela->size().boundedTo(cabe).expandedTo(janela->minimumSize());
    if (tamanho != janela->size()) janela->resize(tamanho);
    // Centred over its opener unless the code placed it; kept inside the region.
    const bool colocada = janela->testAttribute(Qt::WA_Moved) && !janela->property("lavrixCentrada").toBool();
    const QSize total = tamanho + moldura;
    QPoint canto = janela->frameGeometry().topLeft() - (semMoldura ? QPoint(m.left(), m.top()) : QPoint());
    if (!colocada && dono) canto = dono->frameGeometry().center() - QPoint(total.width() / 2, total.height() / 2);
    canto.setX(qMax(regiao.left(), qMin(canto.x(), regiao.right() + 1 - total.width())));
    canto.setY(qMax(regiao.top(), qMin(canto.y(), regiao.bottom() + 1 - total.height())));
    // A window whose frame is not known yet is moved by its contents' corner.
    const QPoint destino = semMoldura ? canto + QPoint(m.left(), m.top()) : canto;
    if (destino != janela->pos()) {
        // Moved, so a dialog does not centre itself again over the whole
        // display; marked, so it is placed anew when shown again.
        janela->move(destino);
        janela->setProperty("lavrixCentrada", !colocada);
    }
}

void InstalaEnquadramentoJanelas()
{
    static QPointer<QObject> instalado;
    if (instalado || !qApp) return;
    instalado = new EnquadramentoJanelas(qApp);
    qApp->installEventFilter(instalado);
}

} // namespace lavrix::ui_common
