#pragma once
// The shared pickers (TForm_entrcad) and the observation dialog, reached by
// name through the screen registry: the picker is made with its entry
// ("Iniciacli(CLI,0)"), shown modally, and its result read from its
// property "resultado". While none is registered the user is told the
// function is not available and the starting value comes back.
#include <QString>

class QWidget;

namespace lavrix::ui_common {

QString escolheEmSeletor(QWidget* parent, const QString& operacao, const QString& inicial, const QString& argumentos = {});

} // namespace lavrix::ui_common
