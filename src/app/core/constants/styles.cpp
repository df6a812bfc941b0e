#include "app/core/constants/styles.h"

#include <QGuiApplication>

namespace pos {

QFont TextStyle::font() const {
    return font(QGuiApplication::font());
}

QFont TextStyle::font(QFont base) const {
    base.setPointSizeF(size);
    base.setWeight(weight);
    return base;
}

} // namespace pos
