#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

namespace pos {

// How a painted text breaks into lines.
enum class TextWrap { none, atWords, anywhere };

// A text a widget painted itself: the whole text its place shows, what was drawn of it (the same,
// or cut to end in an ellipsis), and the room it was laid out in.
struct PaintedText {
    QString text;
    QString shown;
    QRectF room;
    QFont font;
    Qt::Alignment alignment = Qt::AlignCenter;
    TextWrap wrap = TextWrap::none;
    // How far its glyphs may reach before they are cut or run into a neighbour: the room when
    // empty.
    QRectF bounds{};
};

// Where the widgets that lay out their own texts (table cells, tiles, chart labels) tell what
// they laid out, so that a check of the screens reads those texts as it reads a label's. Nothing
// is kept while recording is off, which it is unless a check turns it on.
namespace painted_texts {

void setRecording(bool on);
bool recording();
// Notes a text drawn by `painter` on a widget, its room in the painter's coordinates. A text
// noted again in the same room replaces the earlier one.
void note(const QPainter& painter, const PaintedText& text);
// What was noted for `widget` since the last clear(), its rooms in the widget's coordinates.
std::vector<PaintedText> of(const QWidget* widget);
void clear();

// Draws `shown` in `room` as QPainter::drawText does with `flags`, and notes it; `whole` is the
// text the place shows when `shown` is it cut short.
void drawText(QPainter& painter, const QRectF& room, int flags, const QString& shown,
              const QString& whole = {});

} // namespace painted_texts

} // namespace pos
