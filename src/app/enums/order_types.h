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

    // Whether the system runs as a restaurant now: the one thing the captions ask of the sign-in.
    // The signed-in state answers it as it is made; unanswered, the system is a restaurant.
    static inline bool (*restaurantMode)() = nullptr;
};

// The order models read every text other than "delivery" and "take_away" as pos.
OrderTypes orderTypeFromWire(const QString& text);
