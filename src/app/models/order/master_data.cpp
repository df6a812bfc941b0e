#include "app/models/order/master_data.h"

#include "app/models/reading/fields.h"

MasterData MasterData::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    MasterData m;
    m.id = f.integer("id");
    m.key = f.text("key");
    m.name = f.text("name");
    m.value = f.text("value");
    m.isAvailable = f.boolean("is_available");
    m.orderId = f.integer("order_id");
    return m;
}
