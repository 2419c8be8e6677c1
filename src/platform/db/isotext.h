#pragma once
// The ISO texts the connection binds for dates and times ("yyyy-MM-dd",
// "yyyy-MM-dd HH:mm:ss", ".zzz" only when there are milliseconds), written
// digit by digit into a caller's buffer: batches bind thousands of them.
#include <QDate>
#include <QDateTime>

namespace lavrix::db::detail {

// n in `width` digits, zeros in front; returns the end.
char* isoDigits(char* w, int n, int width);
// A date whose year has four digits (isoPlainYear): 10 characters.
char* isoDate(char* w, const QDate& d);
// The date-time's own date and time: up to 23 characters.
char* isoDateTime(char* w, const QDateTime& dt);
// Valid, with a year from 1 to 9999 (the others take Qt's own text).
bool isoPlainYear(const QDate& d);

} // namespace lavrix::db::detail
