#pragma once

#include "platform/core/document/document.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QTextLayout;

namespace pos::document {

// A text as laid out: its box, and the lines inside it.
struct PlacedText {
    QRectF rect;
    QString text;
    qreal size = 0;
    Align align = Align::start;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    std::shared_ptr<const QTextLayout> layout;
};

struct PlacedLine {
    QLineF line;
    qreal width = 0;
};

// A rectangle's outline, its corners rounded at `radius`.
struct PlacedFrame {
    QRectF rect;
    qreal radius = 0;
    qreal width = 0;
};

struct PlacedPicture {
    QRectF rect;
    QImage image;
};

// A laid-out page in points, its top left corner at the origin: what a printer or a PDF writer
// paints, and what tests read.
struct Page {
    QSizeF size;
    std::vector<PlacedText> texts;
    std::vector<PlacedLine> lines;
    std::vector<PlacedFrame> frames;
    std::vector<PlacedPicture> pictures;
};

} // namespace pos::document
