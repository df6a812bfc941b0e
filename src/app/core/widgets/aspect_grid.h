#pragma once

#include "app/core/widgets/items_layout.h"

namespace pos {

// Lays its items out in reading order on a grid of equal cells: a fixed number a row sharing
// the width, each cell as high as its width divided by `aspectRatio` (width to height).
class AspectGrid : public ItemsLayout {
public:
    AspectGrid(int columns, qreal aspectRatio, int spacing, QWidget* parent = nullptr);

    void setColumns(int columns);
    int columns() const { return columns_; }

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

    // A cell's size when the grid is `width` wide.
    QSize cellSize(int width) const;

private:
    int columns_;
    qreal aspectRatio_;
};

} // namespace pos
