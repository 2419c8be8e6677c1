#pragma once
// Controls the agenda's screens and panels build alike.
#include <QString>

class QBoxLayout;
class QPushButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::agenda {

// A drop-down of a lookup list, named for the component rules.
ui_common::ListaRestrita* NovaListaAgenda(const QString& nome);
// A button with its hint, added to the row.
QPushButton* NovoBotaoAgenda(QBoxLayout* onde, const char* nome, const char* texto, const char* dica);

} // namespace lavrix::agenda
