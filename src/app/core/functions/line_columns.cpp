#include "app/core/functions/line_columns.h"

#include "platform/core/number_text.h"

pos::TableColumns<std::shared_ptr<SelectedMealModel>> pricedLineColumns() {
    using Line = const std::shared_ptr<SelectedMealModel>&;
    return {{QStringLiteral("الوحدة"), [](Line l) { return l->unit ? l->unit->name : QString(); }},
            {QStringLiteral("سعر الوحدة"), [](Line l) { return pos::decimalText(l->price); }},
            {QStringLiteral("الإجمالي"),
             [](Line l) { return pos::decimalText(l->price * l->quantity.toDouble()); }}};
}
