/*
 * Breaks a row's text once and lets several elements of a band each print one line of it.
 * addWrappedLines() creates the largest number of elements beforehand, and printIf silences those
 * past the row's last line. Their callbacks hold the WrappedText through the shared pointer, so it
 * lives as long as they do.
 */
#include "platform/report/wrappedtext.h"

#include "platform/report/textwrap.h"

namespace lavrix::report {

WrappedText::WrappedText(Expression text, const QFont& font, qreal widthMm, int maxLines)
    : m_text(std::move(text)), m_font(font), m_width(widthMm), m_max(std::max(1, maxLines))
{
}

// The lines are kept under the data source and row number. The returned reference shows other
// lines once a different row is asked for, so it must not be held across rows.
const QStringList& WrappedText::lines(const Context& c) const
{
    // Every line element of a row asks in turn: the text is broken once a row.
    if (c.data != m_data || c.row != m_row || c.row < 0) {
        m_data = c.data;
        m_row = c.row;
        const QVariant v = m_text ? m_text(c) : QVariant();
        m_lines = v.isNull() ? QStringList() : wrapLines(v.toString(), m_font, m_width);
        while (!m_lines.isEmpty() && m_lines.last().trimmed().isEmpty()) m_lines.removeLast();
        // With a limit of 3, a text of five lines keeps the first three and the third ends in
        // "...". The constructor keeps the limit at 1 or more, so last() has a line to work on.
        if (m_lines.size() > m_max) {
            m_lines = m_lines.mid(0, m_max);
            m_lines.last() += QStringLiteral("...");
        }
    }
    return m_lines;
}

int WrappedText::lineCount(const Context& c) const { return std::max<int>(1, int(lines(c).size())); }

void addWrappedLines(Band& band, const std::shared_ptr<WrappedText>& text, const QRectF& first, qreal lineHeight,
                     Qt::Alignment align)
{
    for (int k = 0; k < text->maxLines(); ++k) {
        Element& e = band.computed(
            first.translated(0, k * lineHeight),
            [text, k](const Context& c) {
                const QStringList& l = text->lines(c);
                return k < l.size() ? QVariant(l[k]) : QVariant();
            },
            {}, align);
        e.font = text->font();
        e.printIf = [text, k](const Context& c) { return k < text->lines(c).size(); };
    }
}

} // namespace lavrix::report
