#pragma once

#include "app/models/menue/selected_meal_model.h"
#include "platform/core/list_model.h"

#include <memory>
#include <optional>

// A line of the cart. The options sheet edits a line in place and the tables remove a line by
// identity, so two lines of the same product stay apart even when they read alike.
using CartLine = std::shared_ptr<SelectedMealModel>;

// The cart's lines, in the order they were added, as the one store both tills show. Every change
// names its row: a line added is one row inserted, a line removed one row removed, a new quantity
// one row changed, so each view redraws that line alone and keeps its selection, current row and
// open editor. Only a whole reload (an order opened for editing, the cart emptied) resets. Its
// one column is the product's name; each till's view shows its own columns over the rows.
class CartRows : public pos::ListModel<CartLine> {
public:
    explicit CartRows(QObject* parent = nullptr);

    bool empty() const { return rows().empty(); }
    // The row of that very line; none when it is not, or no longer, in the cart.
    std::optional<int> rowOf(const CartLine& line) const;
};
