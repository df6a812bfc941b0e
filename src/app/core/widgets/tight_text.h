#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace pos {

// Lines stacked by their glyphs' real extent with a small gap between them, not by the face's
// line height, which is far taller than a line of the interface's faces needs: two lines fit
// where the face's line height leaves room for one.
struct TightLines {
    QFont font;
    QStringList lines;
    // Each line's glyphs, from the start of its baseline.
    std::vector<QRectF> inks;
    qreal gap = 0;
    qreal widest = 0;

    qreal height() const;
};

// Each of `paragraphs` broken at blanks into lines no wider than `room`, at most `maxLines` in
// all, in `font`; where they do not fit `room` in it, in the largest face down to 9 points that
// holds them. In that least face when none does, each paragraph on one line if they are still
// more than `maxLines`: drawTightly cuts what is then too wide.
TightLines fitTightly(const QStringList& paragraphs, const QFont& font, const QSizeF& room,
                      int maxLines, const QPaintDevice* device);

// Draws `lines` centred across and down `room`, each cut to an ellipsis where it is wider than
// the room, and notes each for the layout check as reaching as far as `bounds`.
void drawTightly(QPainter& painter, const QRectF& room, const TightLines& lines,
                 const QRectF& bounds);

// A short text in tightly stacked lines (see TightLines), centred in its rectangle, in a face
// that shrinks where its rectangle is too small for the face it was given.
class TightText : public QWidget {
public:
    TightText(const QString& text, const QFont& font, int maxLines = 1, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QFont font_;
    int maxLines_;
};

} // namespace pos
