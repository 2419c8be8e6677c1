#pragma once
// The running program's identity, shown in the window caption and the about
// box, written into audit rows and compared by the version control.
#include <QString>

namespace lavrix::shell {

inline QString programVersion() { return QStringLiteral(LAVRIX_VERSION); }
inline QString productName() { return QStringLiteral("Lavrix"); }


} // namespace lavrix::shell
