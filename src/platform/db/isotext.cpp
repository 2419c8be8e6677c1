/*
 * Writes dates and times as fixed-width decimal digits into a buffer the caller owns; each
 * function returns the position after its last character, so calls chain and the length is end
 * minus start. No terminating zero is written.
 */
#include "platform/db/isotext.h"

namespace lavrix::db::detail {

char* isoDigits(char* w, int n, int width)
{
    // Filled from the right: 7 in width 2 gives "07". Digits beyond width are dropped.
    for (int i = width - 1; i >= 0; --i) {
        w[i] = char('0' + n % 10);
        n /= 10;
    }
    return w + width;
}

char* isoDate(char* w, const QDate& d)
{
    int y = 0, m = 0, dia = 0;
    d.getDate(&y, &m, &dia);
    w = isoDigits(w, y, 4);
    *w++ = '-';
    w = isoDigits(w, m, 2);
    *w++ = '-';
    return isoDigits(w, dia, 2);
}

bool isoPlainYear(const QDate& d) { return d.isValid() && d.year() >= 1 && d.year() <= 9999; }

char* isoDateTime(char* w, const QDateTime& dt)
{
    const QTime t = dt.time();
    w = isoDate(w, dt.date());
    *w++ = ' ';
    w = isoDigits(w, t.hour(), 2);
    *w++ = ':';
    w = isoDigits(w, t.minute(), 2);
    *w++ = ':';
    w = isoDigits(w, t.second(), 2);
    if (t.msec()) {
        *w++ = '.';
        w = isoDigits(w, t.msec(), 3);
    }
    return w;
}

} // namespace lavrix::db::detail
