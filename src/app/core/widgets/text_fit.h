#pragma once

#include <QTextLayout>
#include <vector>

class QFont;

namespace pos {

// A word of a text and what follows it: the blanks' width, or a break to a new line.
struct MeasuredWord {
    qreal width = 0;
    qreal gapAfter = 0;
    bool lineEndsAfter = false;
};

// The least width that holds `words`, wrapped at the blanks as a text layout wraps them, on at
// most `lines` lines; the widest word when no width does.
qreal leastWidthInLines(const std::vector<MeasuredWord>& words, int lines);

// The words of `text` in `font`, the parts under `formats` in their own point size.
std::vector<MeasuredWord> measuredWords(const QString& text, const QFont& font,
                                        const QList<QTextLayout::FormatRange>& formats = {});

} // namespace pos
