/*
 * Splits a text into measured words and finds the narrowest width at which they wrap into a given
 * number of lines. measuredWords() takes the text apart, and leastWidthInLines() then tries widths
 * by counting lines with linesAt(). The search works on the stored widths alone, so no text is
 * measured again for a new width.
 */
#include "app/core/widgets/text_fit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace pos {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ');
}

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\n') || c == QChar::LineSeparator;
}

// How many lines `words` take when each line is at most `width` wide.
int linesAt(const std::vector<MeasuredWord>& words, qreal width) {
    int lines = 1;
    qreal used = 0;
    bool lineStart = true;
    for (size_t i = 0; i < words.size(); ++i) {
        const MeasuredWord& word = words[i];
        const qreal gap = lineStart ? 0 : words[i - 1].gapAfter;
        // The gap counts only when the word stays on the line: blanks at a wrap take no width.
        if (!lineStart && used + gap + word.width > width) {
            ++lines;
            used = word.width;
        } else {
            used += gap + word.width;
        }
        lineStart = false;
        // A break after the last word opens no further line.
        if (word.lineEndsAfter && i + 1 < words.size()) {
            ++lines;
            used = 0;
            lineStart = true;
        }
    }
    return lines;
}

// The first format over the position that sets a point size wins; one that sets none is passed
// over.
QFont fontAt(int position, const QFont& font, const QList<QTextLayout::FormatRange>& formats) {
    for (const QTextLayout::FormatRange& range : formats) {
        if (position >= range.start && position < range.start + range.length &&
            range.format.fontPointSize() > 0) {
            QFont sized = font;
            sized.setPointSizeF(range.format.fontPointSize());
            return sized;
        }
    }
    return font;
}

} // namespace

qreal leastWidthInLines(const std::vector<MeasuredWord>& words, int lines) {
    qreal widest = 0;
    qreal oneLine = 0;
    for (const MeasuredWord& word : words) {
        widest = std::max(widest, word.width);
        oneLine += word.width + word.gapAfter;
    }
    // Whole pixels are enough: the search keeps to them.
    int low = int(std::ceil(widest));
    int high = std::max(low, int(std::ceil(oneLine)));
    // Breaks in the text can force more lines than asked at any width.
    if (linesAt(words, high) > lines)
        return widest;
    // A wider line never takes more lines, so halving finds the least width. Words of 30, 50 and
    // 40 with gaps of 5, on two lines: the search starts with 50 to 130 and ends at 85, where 30 +
    // 5 + 50 just fits.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (linesAt(words, middle) <= lines)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

std::vector<MeasuredWord> measuredWords(const QString& text, const QFont& font,
                                        const QList<QTextLayout::FormatRange>& formats) {
    std::vector<MeasuredWord> words;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        const qsizetype start = i;
        while (i < size && !isBlank(text[i]) && !isLineEnd(text[i]))
            ++i;
        MeasuredWord word;
        if (i > start) {
            // The size at the word's first character is taken for the whole word.
            const QFontMetricsF metrics(fontAt(int(start), font, formats));
            word.width = metrics.horizontalAdvance(text.mid(start, i - start));
        }
        for (; i < size && (isBlank(text[i]) || isLineEnd(text[i])); ++i) {
            if (isLineEnd(text[i]))
                word.lineEndsAfter = true;
            else
                word.gapAfter +=
                    QFontMetricsF(fontAt(int(i), font, formats)).horizontalAdvance(text[i]);
        }
        // By now i is past the blanks too, so blanks or a break opening the text are kept as a
        // word of width 0.
        if (i > start)
            words.push_back(word);
    }
    return words;
}

} // namespace pos
