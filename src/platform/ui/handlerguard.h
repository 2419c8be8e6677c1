#pragma once
// The handler guard: every button and menu handler of a screen runs through
// executa, so no exception crosses Qt's signal dispatch. A silent abort
// (ui::Abort) ends the handler quietly; anything else goes to the program's
// error path (ui::reportException) with the screen as the sender.
//
//   ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
//   ui::conecta(chkAtivo, &QCheckBox::toggled, this, [this](bool on) { ... });
#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

namespace lavrix::ui {

// Runs a handler under the guard.
void executa(QObject* sender, const std::function<void()>& handler);

// Connects a signal to a handler run through executa. The handler takes the
// signal's arguments or none; screen is the connection's context (the
// handler stops with it) and the sender of what is reported.
template <class Source, class Signal, class Handler>
QMetaObject::Connection conecta(Source* source, Signal signal, QObject* screen, Handler handler)
{
    return QObject::connect(source, signal, screen, [screen, handler = std::move(handler)](auto&&... args) {
        executa(screen, [&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)&...>) handler(args...);
            else handler();
        });
    });
}

} // namespace lavrix::ui
