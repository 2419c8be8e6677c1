#pragma once
// Text broken into the printed lines of a column, measured as the report
// renderer measures it: at the spaces, a word longer than the column split
// where it ends; each paragraph (line break) starts a line.
#include <QFont>
#include <QString>
#include <QStringList>

namespace lavrix::report {

QStringList wrapLines(const QString& text, const QFont& font, qreal widthMm);

} // namespace lavrix::report
