/*
 * Fits short texts into a room by breaking them into lines, stacking the lines by their glyphs'
 * extent and shrinking the face until they hold. laidOut() measures one try, fitTightly() repeats
 * it at smaller sizes, and drawTightly() paints the result. TightText uses the same steps for its
 * size hints and its painting, and keeps no fit between calls, so a change only has to ask for a
 * repaint or a new layout. Widgets joined by shrinkAlike() share one list and read each other's
 * fits when painting.
 */
#include "app/core/widgets/tight_text.h"

#include "platform/ui/painted_texts.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace pos {

namespace {

// The gap between two lines, as a part of the face's line height.
constexpr qreal kTightGapOfLine = 0.12;
// The least face a tight text shrinks to.
constexpr qreal kTightLeastPoints = 9;

// Only blanks are break points: a word wider than `width` stays whole and makes the line too wide,
// which fitTightly() answers with a smaller face. Each line is trimmed because the layout counts
// the blank at a wrap as part of the line before it.
QStringList brokenAtBlanks(const QString& paragraph, const QFont& font, qreal width,
                           const QPaintDevice* device) {
    QTextLayout layout(paragraph, font, const_cast<QPaintDevice*>(device));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // An empty paragraph still counts as one line.
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

// Letters that reach as high and as low as the interface's texts do: a steady line's ink is
// taken to reach as far as theirs.
const QString kTightReach = QStringLiteral("أجي");

// `paragraphs` in `font`, each broken to `width` or, with no width, each one line.
TightLines laidOut(const QStringList& paragraphs, const QFont& font,
                   const std::optional<qreal>& width, const QPaintDevice* device, bool steady) {
    TightLines laid{.font = font};
    for (const QString& paragraph : paragraphs)
        laid.lines << (width ? brokenAtBlanks(paragraph, font, *width, device)
                             : QStringList{paragraph.trimmed()});
    const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(device));
    const QRectF reach = metrics.tightBoundingRect(kTightReach);
    for (const QString& line : laid.lines) {
        QRectF ink = metrics.tightBoundingRect(line);
        // Tops above the baseline are negative, so the smaller one reaches higher: ink from -8 and
        // a reach from -11 give -11.
        if (steady) {
            const qreal top = std::min(ink.top(), reach.top());
            ink.setBottom(std::max(ink.bottom(), reach.bottom()));
            ink.setTop(top);
        }
        // One ink for each line, in the same order: drawTightly() looks both up by one index.
        laid.inks.push_back(ink);
        laid.widest = std::max(laid.widest, metrics.horizontalAdvance(line));
    }
    laid.gap = metrics.height() * kTightGapOfLine;
    return laid;
}

QFont inPoints(QFont font, qreal points) {
    font.setPointSizeF(points);
    return font;
}

} // namespace

qreal TightLines::height() const {
    // With no lines the count of gaps is held at 0 instead of -1.
    qreal total = gap * qreal(std::max<qsizetype>(lines.size() - 1, 0));
    for (const QRectF& ink : inks)
        total += ink.height();
    return total;
}

TightLines fitTightly(const QStringList& paragraphs, const QFont& font, const QSizeF& room,
                      int maxLines, const QPaintDevice* device, bool steady) {
    const auto fits = [&](const TightLines& laid) {
        return laid.lines.size() <= maxLines && laid.widest <= room.width() &&
               laid.height() <= room.height();
    };
    // The face goes down a point at a time from its own size: 12 is tried at 12, 11, 10 and 9. The
    // font has to be sized in points, as pointSizeF() gives -1 for one sized in pixels.
    for (qreal points = font.pointSizeF(); points >= kTightLeastPoints; points -= 1) {
        TightLines laid = laidOut(paragraphs, inPoints(font, points), room.width(), device, steady);
        if (fits(laid))
            return laid;
    }
    // Reached when no size fitted. A face given below 9 points skips the loop and keeps its own
    // size here, so it is never enlarged.
    const QFont least = inPoints(font, std::min(kTightLeastPoints, font.pointSizeF()));
    TightLines laid = laidOut(paragraphs, least, room.width(), device, steady);
    // Too many lines are laid out again without a width, one for each paragraph; too few to need
    // that, they stay broken even if they overflow the room.
    return laid.lines.size() <= maxLines ? laid : laidOut(paragraphs, least, {}, device, steady);
}

void drawTightly(QPainter& painter, const QRectF& room, const TightLines& lines,
                 const QRectF& bounds, Qt::Alignment across) {
    painter.setFont(lines.font);
    const QFontMetricsF metrics(lines.font, painter.device());
    // Lines higher than the room stick out equally above and below it.
    qreal top = room.top() + (room.height() - lines.height()) / 2;
    for (qsizetype i = 0; i < lines.lines.size(); ++i) {
        const QRectF& ink = lines.inks[size_t(i)];
        const QString shown = metrics.elidedText(lines.lines[i], Qt::ElideRight, room.width());
        // The line's box, placed so that its ink starts at `top`.
        const QRectF line(room.left(), top - ink.top() - metrics.ascent(), room.width(),
                          metrics.height());
        // The text is drawn with its baseline one ascent below the box's top. With `top` 10, an
        // ink top of -8 and an ascent of 12, the box starts at 6, the baseline lies at 18 and the
        // ink begins at 10.
        painter.drawText(line, across | Qt::AlignTop | Qt::TextSingleLine, shown);
        painted_texts::note(painter, {.text = lines.lines[i],
                                      .shown = shown,
                                      .room = line,
                                      .font = lines.font,
                                      .alignment = across | Qt::AlignTop,
                                      .bounds = bounds});
        top += ink.height() + lines.gap;
    }
}

TightText::TightText(const QString& text, const QFont& font, int maxLines, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , font_(font)
    , maxLines_(maxLines) {
    setFont(font);
}

void TightText::setSteadyBaseline(bool on) {
    steady_ = on;
    updateGeometry();
    update();
}

void TightText::setHorizontalAlignment(Qt::Alignment across) {
    across_ = across;
    update();
}

void TightText::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    updateGeometry();
    update();
    // A longer or shorter text may need another size, which the texts joined with this one follow.
    updateAlike();
}

// All of `texts`, none of them null, share one list. It holds guarded pointers, which turn null
// when a widget is destroyed, so the others can outlive it.
void TightText::shrinkAlike(const std::vector<TightText*>& texts) {
    auto alike = std::make_shared<std::vector<QPointer<TightText>>>(texts.begin(), texts.end());
    for (TightText* text : texts) {
        text->alike_ = alike;
        text->update();
    }
}

void TightText::updateAlike() {
    if (!alike_)
        return;
    for (const QPointer<TightText>& other : *alike_) {
        if (other && other != this)
            other->update();
    }
}

QSize TightText::sizeHint() const {
    const TightLines laid = laidOut({text_}, font_, {}, this, steady_);
    // The pixel on top of the rounded width leaves some slack, since a room narrower than the text
    // would shrink its face.
    const QMargins margins = contentsMargins();
    return {int(std::ceil(laid.widest)) + 1 + margins.left() + margins.right(),
            int(std::ceil(laid.height())) + margins.top() + margins.bottom()};
}

int TightText::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // With practically no limit on height, only the width and the number of lines can shrink the
    // face.
    const QSizeF room(width - margins.left() - margins.right(), QWIDGETSIZE_MAX);
    const TightLines laid = fitTightly({text_}, font_, room, maxLines_, this, steady_);
    return int(std::ceil(laid.height())) + margins.top() + margins.bottom();
}

// Any width will do: the face shrinks, and at its least the text is cut to an ellipsis.
QSize TightText::minimumSizeHint() const {
    const TightLines laid = laidOut({text_}, inPoints(font_, kTightLeastPoints), {}, this, steady_);
    const QMargins margins = contentsMargins();
    return {1, int(std::ceil(laid.height())) + margins.top() + margins.bottom()};
}

TightLines TightText::ownFit() const {
    return fitTightly({text_}, font_, QRectF(contentsRect()).size(), maxLines_, this, steady_);
}

TightLines TightText::fitted() const {
    TightLines own = ownFit();
    if (!alike_)
        return own;
    // Shrunk by as many points as the one that shrinks the most, from each one's own face.
    const auto shrunk = [](const TightText& text, const TightLines& laid) {
        return text.font_.pointSizeF() - laid.font.pointSizeF();
    };
    qreal most = shrunk(*this, own);
    // Asks the others for ownFit(), not fitted(), which would call back here without end. Blank
    // texts have no say in the size.
    for (const QPointer<TightText>& other : *alike_) {
        if (other && other != this && !other->text_.trimmed().isEmpty())
            most = std::max(most, shrunk(*other, other->ownFit()));
    }
    if (most <= shrunk(*this, own))
        return own;
    // Points are taken off, not a common size set: if this face of 14 needs 12 and another of 12
    // needs 9, the most is 3 and this one draws at 11. The result stays at 9 or more, unless the
    // face itself is smaller.
    const qreal points =
        std::max(font_.pointSizeF() - most, std::min(kTightLeastPoints, font_.pointSizeF()));
    // Fitted anew because the lines may break elsewhere in the smaller face.
    return fitTightly({text_}, inPoints(font_, points), QRectF(contentsRect()).size(), maxLines_,
                      this, steady_);
}

void TightText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    drawTightly(painter, contentsRect(), fitted(), rect(), across_);
}

void TightText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // This widget's new room can change the size of the whole group, and the others get no resize
    // event of their own for it.
    updateAlike();
}

} // namespace pos
