#pragma once
// The deadline reminder shown over the main window, as the registries
// install it; the agenda's timer calls it with the number of the user's
// unread deadlines.
#include <QString>

class QWidget;

namespace lavrix::core {

class LembretePrazos {
public:
    virtual ~LembretePrazos() = default;
    // Creates the reminder once (or reuses the open one), sets its count and
    // places it at the main window's lower right corner.
    virtual void mostra(QWidget* janelaPrincipal, int quantidade) = 0;
};

} // namespace lavrix::core
