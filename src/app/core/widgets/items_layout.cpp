#include "app/core/widgets/items_layout.h"

#include <QWidget>

namespace pos {

ItemsLayout::~ItemsLayout() {
    for (QLayoutItem* item : items_)
        delete item;
}

void ItemsLayout::addItem(QLayoutItem* item) {
    items_.push_back(item);
}

QLayoutItem* ItemsLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[size_t(index)] : nullptr;
}

QLayoutItem* ItemsLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[size_t(index)];
    items_.erase(items_.begin() + index);
    return item;
}

void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(layout->count() - 1)) {
        delete item->widget();
        delete item;
    }
}

} // namespace pos
