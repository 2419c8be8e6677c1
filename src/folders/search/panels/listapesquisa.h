#pragma once
// The drop-down list of a registry on the folder search panels.
#include "ui_common/listarestrita.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QKeyEvent;
class QWheelEvent;

namespace lavrix::folders {

// How wide a list opens: as Qt lays it out, widened to its longest entry
// (AjustaLarguraLookup), or exactly as wide as the control.
enum class LarguraLista { Natural, Ajustada, Controle };

// A drop-down list of a registry: an empty first item, the key as item
// data. Only the values its rule permits are offered: the open list hides
// the others and the keys and wheel of the closed list pass over them (a
// value outside stays shown when it was already chosen).
class ListaPesquisa : public ui_common::ListaRestrita {
    Q_OBJECT
public:
    explicit ListaPesquisa(QWidget* parent = nullptr);
    // Reads the list (key, shown text); a table that is not there gives an
    // empty list.
    void carrega(const QString& sql);
    QVariant chave() const { return currentData(); }
    QString codigo() const { return currentData().toString(); }
    void limpa() { setCurrentIndex(0); }
    // The values the open list offers; nullopt: all.
    std::function<std::optional<QStringList>()> regra;
    // Whether a row is offered with the rule in force (for tests and the popup).
    bool oferecido(int linha) const;
    LarguraLista largura = LarguraLista::Natural;
    // Runs each time the list has opened.
    std::function<void()> aposAbrir;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    std::optional<QStringList> m_permitidos; // the rule's values while the list is open
    // After a key or the wheel moved the closed list from antes onto a row
    // the rule does not offer: on to the next offered row that way, else back.
    void pulaNaoOferecidos(int antes);
};

} // namespace lavrix::folders
