#include "app/modules/new_order/cart_rows.h"

#include <algorithm>

CartRows::CartRows(QObject* parent)
    : ListModel(
          {{QString(), [](const CartLine& line) { return line->meal.name.value_or(QString()); },
            Qt::Alignment()}},
          parent) {}

std::optional<int> CartRows::rowOf(const CartLine& line) const {
    if (!line)
        return std::nullopt;
    const auto found = std::find(rows().begin(), rows().end(), line);
    if (found == rows().end())
        return std::nullopt;
    return int(found - rows().begin());
}
