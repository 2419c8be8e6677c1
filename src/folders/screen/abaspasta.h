#pragma once
// The main tabs of the folder screen: a tab bar whose captions may be painted
// bold one by one, ending with a mark that keeps the bar scrolled by the last
// tab the user sees.
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

namespace lavrix::folders {

// The main tab bar, whose captions may be painted bold one by one.
class BarraAbasPasta : public QTabBar {
public:
    using QTabBar::QTabBar;
    void defineNegrito(int indice, bool negrito);

    // The last tab is the end mark of AbasPasta: no width, never drawn.
    bool ehFim(int indice) const { return m_comFim && indice == count() - 1; }
    void defineComFim(bool on) { m_comFim = on; }

protected:
    QSize tabSizeHint(int indice) const override;
    void paintEvent(QPaintEvent*) override;

private:
    QSet<int> m_negritos;
    bool m_comFim = false;
};

// The main tabs, ending with a mark: a tab of no width, always shown, that
// never stays current (the tab before comes back). Qt 6.4's tab bar scrolls by the end of the last tab of the
// list even when that tab is hidden (its place is empty, at 0): with the
// trailing tabs hidden by the settings, a current tab other than the first
// was pushed to the bar's right edge, the tabs after it out of sight, each
// time the bar was laid out (after every "Gravar"). The mark keeps the last
// tab shown, so the bar scrolls by the last tab the user sees.
class AbasPasta : public QTabWidget {
public:
    explicit AbasPasta(QWidget* pai);
    BarraAbasPasta* barra() const { return m_barra; }

protected:
    void tabInserted(int indice) override;

private:
    BarraAbasPasta* m_barra;
    QWidget* m_fim = nullptr;
    QPointer<QWidget> m_anterior;
    bool m_inserindoFim = false;
};

} // namespace lavrix::folders
