/*
 * Recovers rows and ink edges from a page's flat list of placed texts. Rows come from the texts'
 * rectangles, while ink edges come from their laid-out lines, because a rectangle can be wider
 * than the words in it.
 */
#include "page_reading.h"

#include <QTextLayout>
#include <map>

namespace page_reading {

QList<QStringList> rowsOf(const pos::document::Page& page, qreal size) {
    // The maps sort rows by top and cells by left edge. Tops are keyed in hundredths of a point,
    // so 10.001 and 10.002 both become 1000 and share a row.
    std::map<qint64, std::map<qreal, QString>> rows;
    for (const auto& text : page.texts)
        if (qFuzzyCompare(text.size, size))
            rows[qRound64(text.rect.top() * 100)][text.rect.left()] = text.text;
    QList<QStringList> out;
    for (const auto& [top, cells] : rows) {
        QStringList row;
        for (const auto& [left, text] : cells)
            row << text;
        out << row;
    }
    return out;
}

namespace {

// Where the line's logical ends stand: its visual edges, whichever way it reads.
std::pair<qreal, qreal> edges(const QTextLine& line) {
    // In a right-to-left line the start lies to the right of the end, hence the minmax.
    const qreal start = line.cursorToX(line.textStart());
    const qreal end = line.cursorToX(line.textStart() + line.textLength());
    return std::minmax(start, end);
}

} // namespace

// Starts from the opposite edge, so a text without lines has no ink width.
qreal inkRight(const pos::document::PlacedText& text) {
    qreal right = text.rect.left();
    for (int i = 0; i < text.layout->lineCount(); ++i)
        right = std::max(right, text.rect.left() + edges(text.layout->lineAt(i)).second);
    return right;
}

qreal inkLeft(const pos::document::PlacedText& text) {
    qreal left = text.rect.right();
    for (int i = 0; i < text.layout->lineCount(); ++i)
        left = std::min(left, text.rect.left() + edges(text.layout->lineAt(i)).first);
    return left;
}

qreal printableRight(const pos::document::Page& page, qreal margin) {
    return page.size.width() - margin;
}

} // namespace page_reading
