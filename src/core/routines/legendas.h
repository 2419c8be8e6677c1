#pragma once
// The installation's caption entries: the pairs (old caption, new caption)
// of the file Label.txt in the installation folder, read by the start
// sequence at every login and applied to the menus and to every screen the
// form preparation runs on.
#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::core {

using EntradasLegenda = QList<QPair<QString, QString>>;

// The entries of the session, in the file's order.
EntradasLegenda& entradasLegenda();

} // namespace lavrix::core
