#include "ui_common/janelafilha.h"
#include "ui_common/comunicaerro.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QWidget>

namespace lavrix::ui_common {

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
    // for (a screen that never set one would open as a bare frame).
    const QSize tamanho = tela->testAttribute(Qt::WA_Resized) ? tela->size() : tela->sizeHint();
    sub->show();
    // The screen's size plus the frame; the work area bounds it below.
    if (tamanho.isValid() && sub->widget() == tela && !sub->isMaximized())
        sub->resize(tamanho + (sub->size() - tela->size()));
    area->setActiveSubWindow(sub);
    EnquadraJanelaFilha(sub);
    return sub;
}

void EnquadraJanelaFilha(QMdiSubWindow* sub)
{
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized()) return;
    const QSize visivel = area->viewport()->size();
    if (visivel.isEmpty()) return;
    const QSize tamanho = sub->size().boundedTo(visivel).expandedTo(sub->minimumSizeHint().boundedTo(sub->size()));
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
