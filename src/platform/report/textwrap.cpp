/*
 * Breaks text into lines for a column by filling each line with words while they fit. Widths come
 * from font metrics on a tiny image of fixed resolution, so the result does not depend on the
 * screen. A word too wide for a whole line is cut into pieces, and its last piece starts the line
 * that the next words join.
 */
#include "platform/report/textwrap.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

namespace lavrix::report {

QStringList wrapLines(const QString& text, const QFont& font, qreal widthMm)
{
    // Ten dots a millimetre: the metrics read in tenths of a millimetre.
    static const QImage scale = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(10000);
        i.setDotsPerMeterY(10000);
        return i;
    }();
    const QFontMetricsF fm(font, &scale);
    // Printed glyphs run a little wider than the metrics say: keep a margin.
    const qreal limit = widthMm * 10 * 0.92;
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines;
    for (const QString& paragraph : text.split(breaks)) {
        QString line;
        for (QString word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A column of 50 mm allows 50 * 10 * 0.92 = 460 dots.
            if (fm.horizontalAdvance(joined) <= limit) {
                line = joined;
                continue;
            }
            if (!line.isEmpty()) lines << line;
            while (fm.horizontalAdvance(word) > limit && word.size() > 1) {
                // Looks for the longest beginning that fits but takes at least one character, so
                // the loop ends even in a column narrower than a letter.
                int n = word.size() - 1;
                while (n > 1 && fm.horizontalAdvance(word.left(n)) > limit) --n;
                lines << word.left(n);
                word = word.mid(n);
            }
            line = word;
        }
        // Added even when empty: a blank paragraph keeps its line, and an empty text gives one
        // empty line.
        lines << line;
    }
    return lines;
}

} // namespace lavrix::report
