#pragma once
// A drop-down list whose offered rows are restricted only while the list is
// open: the restriction is worked out when the list drops down and lifted
// when it closes, so the value a record already holds keeps its caption.
#include <QComboBox>
#include <functional>

namespace lavrix::agenda {

class ListaRestrita : public QComboBox {
public:
    using Filtro = std::function<bool(int linha)>;
    explicit ListaRestrita(QWidget* parent = nullptr) : QComboBox(parent) {}

    // Runs when the list drops down, before the filter is worked out (a
    // list that reloads its rows first).
    void setAoAbrir(std::function<void()> f) { m_aoAbrir = std::move(f); }
    // The rows the open list offers; none set offers every row.
    void setFiltro(Filtro f) { m_filtro = std::move(f); }
    // Whether the row is offered now (the filter in force while open).
    bool oferecida(int linha) const { return !m_filtro || m_filtro(linha); }
    // The rows the list would offer when opened.
    QStringList chavesOferecidas() const;

    void showPopup() override;
    void hidePopup() override;

private:
    void mostraTodas();
    Filtro m_filtro;
    std::function<void()> m_aoAbrir;
};

} // namespace lavrix::agenda
