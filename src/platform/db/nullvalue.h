#pragma once
#include <QString>
#include <QVariant>

namespace lavrix::db {

// An empty text is stored as NULL (columns whose absence means "not given").
inline QVariant textoOuNulo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

} // namespace lavrix::db
