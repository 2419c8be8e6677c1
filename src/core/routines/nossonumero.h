#pragma once
// The bank number ("nosso número") an invoice or a receivable takes when no
// bank account issues slips: the date and time of the moment, and for most
// installations a mod-11 check digit. Two numbers made within the same
// second are equal (the callers keep that).
#include <QDateTime>
#include <QString>

namespace lavrix::core {

// The mod-11 check digit of a digit text: the digits from the rightmost
// leftwards times 2, 3, ... 9, 2, 3 ...; r the sum modulo 11, the digit is
// 11 - r when r is above 1, else 0. "0" for a text that is not all digits.
QString DigitoNossoNumero(const QString& digitos);
// "ddmmyyhhmmss" for the installations Norvik and Tessar; else
// "ddmmyyyyhhmmss" followed by its check digit.
QString NossoNumeroUlmo(const QString& instalacao, const QDateTime& momento);
// The same at the current moment, for the running installation.
QString NossoNumeroUlmo();

} // namespace lavrix::core
