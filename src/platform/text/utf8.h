#pragma once
// Text from a UTF-8 literal (every source file is UTF-8). The sources bring
// it in with a using-declaration instead of a helper of their own, so the
// files of one unity batch do not define it twice.
#include <QString>

namespace lavrix::text {

inline QString s(const char* t) { return QString::fromUtf8(t); }
inline QString u(const char* t) { return QString::fromUtf8(t); }

} // namespace lavrix::text
