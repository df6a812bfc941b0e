#pragma once

#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <memory>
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
    QStringList lines{};
    // Each line's glyphs, from the start of its baseline.
    std::vector<QRectF> inks{};
    qreal gap = 0;
    qreal widest = 0;

    qreal height() const;
};

// Each of `paragraphs` broken at blanks into lines no wider than `room`, at most `maxLines` in
// all, in `font`; where they do not fit `room` in it, in the largest face down to 9 points that
// holds them. In that least face when none does, each paragraph on one line if they are still
// more than `maxLines`: drawTightly cuts what is then too wide. `steady` lines are taken to reach
// as high and as low as any text of their face, so that their baseline does not move with their
// letters.
TightLines fitTightly(const QStringList& paragraphs, const QFont& font, const QSizeF& room,
                      int maxLines, const QPaintDevice* device, bool steady = false);

// Draws `lines` centred down `room` and placed across it by `across`, each cut to an ellipsis
// where it is wider than the room, and notes each for the layout check as reaching as far as
// `bounds`.
void drawTightly(QPainter& painter, const QRectF& room, const TightLines& lines,
                 const QRectF& bounds, Qt::Alignment across = Qt::AlignHCenter);

// A short text in tightly stacked lines (see TightLines), centred in its rectangle, in a face
// that shrinks where its rectangle is too small for the face it was given.
class TightText : public QWidget {
public:
    TightText(const QString& text, const QFont& font, int maxLines = 1, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    // Captions side by side: each line's baseline sits where any text of the face would put it,
    // whatever its letters' reach, so that the captions line up.
    void setSteadyBaseline(bool on);
    // Centred across by default.
    void setHorizontalAlignment(Qt::Alignment across);
    // Texts side by side that shrink alike: each draws in its face at the size of the one of
    // them that has to shrink the most, so that a row never mixes sizes of a face.
    static void shrinkAlike(const std::vector<TightText*>& texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A text of more than one line is as high as its lines at its width.
    bool hasHeightForWidth() const override { return maxLines_ > 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Its lines in its own room, in the largest size of its face that holds them.
    TightLines ownFit() const;
    // Its lines as drawn: at the least size any text that shrinks alike with it needs.
    TightLines fitted() const;
    // The others draw anew: what this one needs may have changed their size.
    void updateAlike();

    QString text_;
    QFont font_;
    int maxLines_;
    bool steady_ = false;
    Qt::Alignment across_ = Qt::AlignHCenter;
    std::shared_ptr<std::vector<QPointer<TightText>>> alike_;
};

} // namespace pos
