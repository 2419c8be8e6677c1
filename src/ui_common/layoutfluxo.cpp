#include "ui_common/layoutfluxo.h"

#include <QWidget>

namespace lavrix::ui_common {

LayoutFluxo::LayoutFluxo(QWidget* pai, int espaco) : QLayout(pai), m_espaco(espaco) {}

LayoutFluxo::~LayoutFluxo()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void LayoutFluxo::addItem(QLayoutItem* item) { m_itens.append(item); }

void LayoutFluxo::insertWidget(int indice, QWidget* w)
{
    addChildWidget(w);
    auto* item = new QWidgetItem(w);
    if (indice < 0 || indice > m_itens.size()) m_itens.append(item);
    else m_itens.insert(indice, item);
    invalidate();
}

QLayoutItem* LayoutFluxo::takeAt(int indice)
{
    if (indice < 0 || indice >= m_itens.size()) return nullptr;
    return m_itens.takeAt(indice);
}

QSize LayoutFluxo::minimumSize() const
{
    QSize s;
    for (const QLayoutItem* item : m_itens)
        if (!item->isEmpty()) s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize LayoutFluxo::sizeHint() const
{
    // All in one row.
    int largura = 0;
    int altura = 0;
    for (const QLayoutItem* item : m_itens) {
        if (item->isEmpty()) continue;
        largura += (largura ? m_espaco : 0) + item->sizeHint().width();
        altura = qMax(altura, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(largura + m.left() + m.right(), altura + m.top() + m.bottom());
}

void LayoutFluxo::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    arruma(r, true);
}

int LayoutFluxo::arruma(const QRect& r, bool coloca) const
{
    const QRect area = r.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int alturaLinha = 0;
    for (QLayoutItem* item : m_itens) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        if (x > area.x() && x + s.width() > area.right() + 1) {
            x = area.x();
            y += alturaLinha + m_espaco;
            alturaLinha = 0;
        }
        if (coloca) item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + m_espaco;
        alturaLinha = qMax(alturaLinha, s.height());
    }
    const QMargins m = contentsMargins();
    return y + alturaLinha - r.y() + m.bottom();
}

} // namespace lavrix::ui_common
