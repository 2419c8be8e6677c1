#pragma once
// A drop-down list whose offered rows are restricted only while the list is
// open: the restriction is worked out when the list drops down and lifted
// when it closes, so the value a record already holds keeps its caption.
#include <QComboBox>
#include <functional>

namespace lavrix::ui_common {

class ListaRestrita : public QComboBox {
public:
    using Filtro = std::function<bool(int linha)>;
    explicit ListaRestrita(QWidget* parent = nullptr) : QComboBox(parent) {}

    // The rows the open list offers; none set offers every row.
    void setFiltro(Filtro f) { m_filtro = std::move(f); }
    // Run once each time the list drops down, before the filter is asked
    // (to read what the filter needs, such as the user's allowed codes).
    void setPreparo(std::function<void()> p) { m_preparo = std::move(p); }
    // Whether the row is offered now (the filter in force while open).
    bool oferecida(int linha) const { return !m_filtro || m_filtro(linha); }
    // The keys (item data) of the rows the list would offer when opened.
    QStringList chavesOferecidas();
    // Their captions.
    QStringList textosOferecidos();

    void showPopup() override;
    void hidePopup() override;

private:
    void mostraTodas();
    Filtro m_filtro;
    std::function<void()> m_preparo;
};

// While dropped down the list offers only the active business units the
// user's rule allows (items keyed by unit code; an item without a key stays).
void restringeUnidadesAtivas(ListaRestrita* lista);

} // namespace lavrix::ui_common
