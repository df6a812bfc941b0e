#include "app/models/order/master_data.h"

#include "app/models/reading/fields.h"

MasterData MasterData::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {
        .id = f.integer("id"),
        .key = f.text("key"),
        .name = f.text("name"),
        .value = f.text("value"),
        .isAvailable = f.boolean("is_available"),
        .orderId = f.integer("order_id"),
    };
}
