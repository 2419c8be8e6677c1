#pragma once
// The class names the screen registry holds (sorted): what the assembled
// program offers to its menu and to the other subsystems' openers.
#include <QStringList>

namespace lavrix::ui_common {

QStringList registeredScreens();

} // namespace lavrix::ui_common
