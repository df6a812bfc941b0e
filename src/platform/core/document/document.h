#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace pos::document {

struct Page;

// Where the lines of a text, or a child narrower than its column, sit. Documents read right to
// left: the start is the right edge.
enum class Align { start, center, end };

// One element of a printed document, in points. Elements never change once made, so a document
// may share its parts.
class Element {
public:
    virtual ~Element();

    // The width it takes when nothing limits it.
    virtual qreal naturalWidth() const = 0;
    // Whether a column gives it the whole width (texts, rows, tables) or only its natural width.
    virtual bool fillsWidth() const { return true; }
    // Its share of a row's free width; 0 for an element that takes its own width.
    virtual int flex() const { return 0; }
    // Whether a row too narrow for its children may narrow it (a text then wraps).
    virtual bool shrinks() const { return false; }
    // Lays it out `width` wide with its top left corner at `origin`, adding what it paints to
    // `page`; returns the height it takes.
    virtual qreal place(QPointF origin, qreal width, Page& page) const = 0;
};

using Block = std::shared_ptr<const Element>;
using Blocks = std::vector<Block>;

// A text in the document font, wrapped to its width; "\n" starts a new line. It reads in the
// direction of its first strong character (right to left when it has none).
Block text(const QString& text, qreal size, Align align = Align::start);
// A text of runs, each reading in its own direction within the whole: a label and its value,
// so that a date or a Latin name after an Arabic label keeps its own order.
Block text(const QStringList& runs, qreal size, Align align = Align::start);
// Empty space of a fixed size.
Block gap(qreal width, qreal height);
// Space that takes a share of a row's free width.
Block flexible(int flex = 1);
// A child that takes a share of a row's free width instead of its own width.
Block expanded(Block child, int flex = 1);
// A 1 pt black line across the width, centred in a band 16 pt high.
Block divider();
// A picture scaled to fit inside a box of `box`, its proportions kept, centred in it.
Block picture(const QImage& image, QSizeF box);
// Children side by side from the right edge, top-aligned; texts shrink and wrap when the row is
// too narrow for them.
Block row(Blocks children);
// Children one under the other; those that do not fill the width sit where `align` says.
Block column(Blocks children, Align align = Align::start);
// The child inside a 1 pt outline with corners rounded at 10 pt, 5 pt of padding inside and
// 5 pt of free space above and below.
Block roundedBox(Block child);

// A grid with 0.5 pt black lines on every cell edge. Unlike rows, its columns run from the left
// edge to the right edge whatever the document's direction.
struct Table {
    // Each column's share of the width, from the left; none: each column in proportion to the
    // natural width of its widest cell.
    std::vector<qreal> shares;
    // One cell per column, from the left.
    std::vector<Blocks> rows;
    qreal padding = 3;
};
Block table(Table table);

// The single page of a document `width` wide: the content inside `margin` on every side, as
// tall as the content. The height is rounded up to whole points, as PDF pages are kept.
Page layOut(const Block& content, qreal width, qreal margin);

} // namespace pos::document
