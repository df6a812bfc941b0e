#pragma once

#include <QString>
#include <optional>

enum class OrderTypes { delivery, takeaway, pos };

struct OrderTypesX {
    // The wire text: "delivery", "take_away", "pos".
    static QString value(OrderTypes type);
    // The text shown: pos reads "صالة" in restaurant mode and "ماركت" in market mode, as the mode
    // is at the call.
    static QString title(OrderTypes type);
};

// The order models read every text other than "delivery" and "take_away" as pos.
OrderTypes orderTypeFromWire(const QString& text);
