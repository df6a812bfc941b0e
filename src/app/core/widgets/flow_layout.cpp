#include "app/core/widgets/flow_layout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>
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

namespace {

// Widens the items of a line that may grow, alike, so that the line ends at `end`.
void fillFlowLine(std::vector<std::pair<QLayoutItem*, QRect>>& line, int end) {
    const auto grows = [](const std::pair<QLayoutItem*, QRect>& placed) {
        return placed.first->maximumSize().width() > placed.second.width();
    };
    const int growing = int(std::count_if(line.begin(), line.end(), grows));
    if (growing == 0 || line.empty())
        return;
    const int free = end - (line.back().second.right() + 1);
    int shift = 0;
    int grown = 0;
    for (auto& placed : line) {
        placed.second.translate(shift, 0);
        if (!grows(placed))
            continue;
        // The free width shared out whole pixels at a time, the remainder to the first.
        const int share = free * (grown + 1) / growing - free * grown / growing;
        ++grown;
        const int wider =
            std::min(share, placed.first->maximumSize().width() - placed.second.width());
        placed.second.setWidth(placed.second.width() + wider);
        shift += wider;
    }
}

} // namespace

int FlowLayout::arrange(const QRect& rect, bool place) const {
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    // Each line's items and where they start, placed once the line's height is known.
    std::vector<std::pair<QLayoutItem*, QRect>> line;
    int y = rect.y();
    int lineHeight = 0;
    const auto placeLine = [&] {
        if (filled_)
            fillFlowLine(line, rect.right() + 1);
        for (auto& [item, at] : line) {
            if (onBottom_)
                at.moveTop(y + lineHeight - at.height());
            item->setGeometry(QStyle::visualRect(direction, rect, at));
        }
        line.clear();
    };
    int x = rect.x();
    for (QLayoutItem* item : items()) {
        const QSize size =
            (filled_ ? item->minimumSize() : item->sizeHint()).expandedTo(item->minimumSize());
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
