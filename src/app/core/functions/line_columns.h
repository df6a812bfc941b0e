#pragma once

#include "app/models/menue/selected_meal_model.h"
#include "platform/core/table_columns.h"

#include <memory>

// The columns a priced line shows after its product and quantity, where a table lists lines by
// unit (the market till's cart, the sales return): "الوحدة", "سعر الوحدة" and "الإجمالي", the
// unit's price times the quantity.
pos::TableColumns<std::shared_ptr<SelectedMealModel>> pricedLineColumns();
