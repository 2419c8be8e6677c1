#pragma once
// A column whose text wraps inside its width: the row's text broken into
// lines once (wrapLines) and printed one element a line, so the band can
// grow with the row (heightOf) and the text never runs into the next column.
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::report {

class WrappedText {
public:
    WrappedText(Expression text, const QFont& font, qreal widthMm, int maxLines);
    // The row's lines, at most maxLines (the last then ending in "...").
    const QStringList& lines(const Context& c) const;
    // At least 1, so an empty text keeps its row.
    int lineCount(const Context& c) const;
    const QFont& font() const { return m_font; }
    int maxLines() const { return m_max; }

private:
    Expression m_text;
    QFont m_font;
    qreal m_width;
    int m_max;
    mutable const DataSource* m_data = nullptr;
    mutable int m_row = -1;
    mutable QStringList m_lines;
};

// maxLines elements in the band, the first at first and each next one
// lineHeight lower, printing the text's lines.
void addWrappedLines(Band& band, const std::shared_ptr<WrappedText>& text, const QRectF& first, qreal lineHeight,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace lavrix::report
