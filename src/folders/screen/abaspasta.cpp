#include "folders/screen/abaspasta.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace lavrix::folders {

void BarraAbasPasta::defineNegrito(int indice, bool negrito)
{
    if (negrito == m_negritos.contains(indice)) return;
    if (negrito) m_negritos.insert(indice);
    else m_negritos.remove(indice);
    // A bold caption is wider: the tabs are measured again.
    setTabText(indice, tabText(indice));
    update();
}

QSize BarraAbasPasta::tabSizeHint(int indice) const
{
    QSize t = QTabBar::tabSizeHint(indice);
    if (ehFim(indice)) return {0, t.height()};
    if (!m_negritos.contains(indice)) return t;
    QFont negrito = font();
    negrito.setBold(true);
    const QString texto = tabText(indice);
    t.rwidth() += QFontMetrics(negrito).horizontalAdvance(texto) - fontMetrics().horizontalAdvance(texto);
    return t;
}

void BarraAbasPasta::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i) || ehFim(i)) continue;
        QStyleOptionTab opcao;
        initStyleOption(&opcao, i);
        p.drawControl(QStyle::CE_TabBarTabShape, opcao);
        QFont f = font();
        f.setBold(m_negritos.contains(i));
        p.setFont(f);
        p.drawControl(QStyle::CE_TabBarTabLabel, opcao);
    }
}

AbasPasta::AbasPasta(QWidget* pai) : QTabWidget(pai), m_barra(new BarraAbasPasta(this))
{
    setTabBar(m_barra);
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!m_fim || currentWidget() != m_fim) m_anterior = currentWidget();
        else if (m_anterior && indexOf(m_anterior) >= 0) setCurrentWidget(m_anterior);
    });
}

void AbasPasta::tabInserted(int indice)
{
    QTabWidget::tabInserted(indice);
    if (m_inserindoFim) return;
    if (!m_fim) {
        // After the first tab, so that one stays the current tab.
        m_inserindoFim = true;
        m_fim = new QWidget(this);
        m_fim->setObjectName(QStringLiteral("tsFimAbas"));
        addTab(m_fim, QString());
        m_barra->defineComFim(true);
        m_inserindoFim = false;
        return;
    }
    const int fim = indexOf(m_fim);
    if (fim >= 0 && fim != count() - 1) m_barra->moveTab(fim, count() - 1);
}

} // namespace lavrix::folders
