/*
 * Reads laid-out pages back as lines of text, finds a text item and gives the page size in
 * millimetres. Lines are rebuilt from the positions of the text items, whatever order they were
 * added in.
 */
#include "platform/report/page.h"

#include <algorithm>

namespace lavrix::report {

QStringList Page::lines() const
{
    struct Piece {
        qreal y, x;
        QString text;
    };
    std::vector<Piece> pieces;
    for (const Item& item : items)
        if (const auto* t = std::get_if<TextItem>(&item))
            if (!t->text.trimmed().isEmpty())
                pieces.push_back({t->rect.center().y(), t->rect.left(), t->text.trimmed()});
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.y < b.y; });
    QStringList out;
    size_t i = 0;
    while (i < pieces.size()) {
        // The distance is measured from the line's first piece, not its neighbour: centres at
        // 10.0, 10.4 and 10.8 make two lines.
        size_t j = i + 1;
        while (j < pieces.size() && pieces[j].y - pieces[i].y <= 0.5) ++j;
        std::vector<Piece> line(pieces.begin() + i, pieces.begin() + j);
        std::stable_sort(line.begin(), line.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
        QStringList words;
        for (const Piece& p : line) words << p.text;
        out << words.join(QLatin1Char(' '));
        i = j;
    }
    return out;
}

// Matches the whole text untrimmed, unlike lines(). The result points into items, so it must not
// outlive the page.
const TextItem* Page::findText(const QString& text) const
{
    for (const Item& item : items)
        if (const auto* t = std::get_if<TextItem>(&item))
            if (t->text == text) return t;
    return nullptr;
}

QSizeF Document::pageSizeMm() const
{
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    // The stored size ignores orientation: A4, 210 by 297, becomes 297 by 210 in landscape.
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

QStringList Document::lines() const
{
    QStringList out;
    for (const Page& p : pages) out << p.lines();
    return out;
}

} // namespace lavrix::report
