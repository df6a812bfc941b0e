#include "app/core/widgets/flow_layout.h"

#include <QStyle>
#include <QWidget>
#include <vector>

namespace pos {

FlowLayout::FlowLayout(QWidget* parent, int spacing)
    : ItemsLayout(parent) {
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items())
        size = size.expandedTo(item->minimumSize());
    return size;
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const {
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    // Each line's items and where they start, placed once the line's height is known.
    std::vector<std::pair<QLayoutItem*, QRect>> line;
    int y = rect.y();
    int lineHeight = 0;
    const auto placeLine = [&] {
        for (auto& [item, at] : line) {
            if (onBottom_)
                at.moveTop(y + lineHeight - at.height());
            item->setGeometry(QStyle::visualRect(direction, rect, at));
        }
        line.clear();
    };
    int x = rect.x();
    for (QLayoutItem* item : items()) {
        const QSize size = item->sizeHint().expandedTo(item->minimumSize());
        if (x + size.width() > rect.right() + 1 && lineHeight > 0) {
            if (place)
                placeLine();
            line.clear();
            x = rect.x();
            y += lineHeight + spacing();
            lineHeight = 0;
        }
        line.emplace_back(item, QRect(QPoint(x, y), size));
        x += size.width() + spacing();
        lineHeight = std::max(lineHeight, size.height());
    }
    if (place)
        placeLine();
    return y + lineHeight - rect.y();
}

} // namespace pos
