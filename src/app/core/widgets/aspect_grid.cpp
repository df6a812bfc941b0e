#include "app/core/widgets/aspect_grid.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace pos {

AspectGrid::AspectGrid(int columns, qreal aspectRatio, int spacing, QWidget* parent)
    : ItemsLayout(parent)
    , columns_(std::max(columns, 1))
    , aspectRatio_(aspectRatio) {
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

void AspectGrid::setColumns(int columns) {
    columns = std::max(columns, 1);
    if (columns == columns_)
        return;
    columns_ = columns;
    invalidate();
}

QSize AspectGrid::cellSize(int width) const {
    const int cell = std::max(1, (width - spacing() * (columns_ - 1)) / columns_);
    return {cell, std::max(1, int(std::lround(cell / aspectRatio_)))};
}

int AspectGrid::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const int rows = (count() + columns_ - 1) / columns_;
    const int cells = rows == 0
                          ? 0
                          : rows * cellSize(width - margins.left() - margins.right()).height() +
                                (rows - 1) * spacing();
    return cells + margins.top() + margins.bottom();
}

// The grid takes the width it is given: the cells shrink with it.
QSize AspectGrid::minimumSize() const {
    return {columns_, heightForWidth(columns_)};
}

QSize AspectGrid::sizeHint() const {
    constexpr int kHintWidth = 600;
    return {kHintWidth, heightForWidth(kHintWidth)};
}

void AspectGrid::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QSize cell = cellSize(area.width());
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    for (int i = 0; i < count(); ++i) {
        const QPoint at(area.x() + (i % columns_) * (cell.width() + spacing()),
                        area.y() + (i / columns_) * (cell.height() + spacing()));
        items()[size_t(i)]->setGeometry(QStyle::visualRect(direction, rect, QRect(at, cell)));
    }
}

} // namespace pos
