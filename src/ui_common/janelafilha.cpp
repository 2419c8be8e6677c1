#include "ui_common/janelafilha.h"
#include "ui_common/comunicaerro.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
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
    const QSize tamanho = pedido.expandedTo(tela->minimumSizeHint());
    sub->show();
    // The screen's size plus the frame; the work area bounds it below.
    if (tamanho.isValid() && sub->widget() == tela && !sub->isMaximized())
        sub->resize(tamanho + (sub->size() - tela->size()));
    area->setActiveSubWindow(sub);
    EnquadraJanelaFilha(sub);
    new MinimoJanelaFilha(sub);
    return sub;
}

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

} // namespace lavrix::ui_common
