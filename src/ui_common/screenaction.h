#pragma once
// Runs a screen handler from a Qt signal: exceptions never cross Qt's
// dispatch. A silent abort ends the handler quietly; anything else goes to
// the program's error path (ui::reportException) with the screen as sender.
#include <QObject>
#include <functional>

namespace lavrix::ui_common {

void executa(QObject* sender, const std::function<void()>& handler);

// Connects a signal to a handler through executa.
template <class Sender, class Signal>
void conecta(Sender* source, Signal signal, QObject* screen, std::function<void()> handler)
{
    QObject::connect(source, signal, screen, [screen, handler] { executa(screen, handler); });
}

} // namespace lavrix::ui_common
