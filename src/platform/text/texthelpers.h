#pragma once
// Small text helpers most sources share. The sources bring them in with a
// using-declaration instead of a helper of their own, so the files of one
// unity batch do not define them twice.
#include <QString>
#include <QVariant>

namespace lavrix::text {

// Text from a UTF-8 literal (every source file is UTF-8).
inline QString s(const char* t) { return QString::fromUtf8(t); }
inline QString u(const char* t) { return QString::fromUtf8(t); }

// A value as text; empty when null.
inline QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace lavrix::text
