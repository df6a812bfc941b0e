#pragma once

#include "app/core/widgets/drop_down_button.h"
#include "app/models/public/restaurant_model.h"

#include <vector>

namespace pos {

// The branch drop-down of the lists' filters: the branches by name, showing the chosen one.
inline DropDownButtonWidget<RestaurantModel>*
branchPicker(const std::vector<RestaurantModel>& branches,
             const std::optional<RestaurantModel>& chosen,
             std::function<void(const RestaurantModel&)> onChanged, std::optional<int> width) {
    std::vector<DropDownItem<RestaurantModel>> items;
    for (const RestaurantModel& branch : branches)
        items.push_back({branch, branch.name.value_or(QString())});
    return new DropDownButtonWidget<RestaurantModel>({.value = chosen,
                                                      .items = std::move(items),
                                                      .onChanged = std::move(onChanged),
                                                      .caption = QStringLiteral("الفرع"),
                                                      .width = width});
}

} // namespace pos
