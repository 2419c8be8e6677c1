#pragma once
// A layout that places its items in a row and continues on the next row
// when the width runs out (a screen's button bar): narrower than its
// widest item it never gets, so every button stays whole and in view.
#include <QLayout>
#include <QList>

namespace lavrix::ui_common {

class LayoutFluxo : public QLayout {
public:
    explicit LayoutFluxo(QWidget* pai = nullptr, int espaco = 6);
    ~LayoutFluxo() override;

    void addItem(QLayoutItem* item) override;
    // Puts the control at the position (at the end when out of range).
    void insertWidget(int indice, QWidget* w);
    int count() const override { return int(m_itens.size()); }
    QLayoutItem* itemAt(int indice) const override { return m_itens.value(indice); }
    QLayoutItem* takeAt(int indice) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override { return arruma(QRect(0, 0, largura, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& r) override;

private:
    // Places the items in r (or only measures them); returns the height used.
    int arruma(const QRect& r, bool coloca) const;

    QList<QLayoutItem*> m_itens;
    int m_espaco;
};

} // namespace lavrix::ui_common
