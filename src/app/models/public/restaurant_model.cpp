/*
 * Reads a branch but keeps only its id, name and two store ids. The other listed keys are read
 * just so that a value of the wrong kind throws. Equality compares the kept members, so branches
 * that differ only elsewhere count as equal.
 */
#include "app/models/public/restaurant_model.h"

#include "app/models/reading/fields.h"

RestaurantModel RestaurantModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    RestaurantModel m;
    m.id = f.integer("id");
    m.name = f.text("name");
    m.stockId = f.integer("stock_id");
    m.damageStockId = f.integer("damage_stock_id");
    // The rest of the branch is checked for its kind and not kept.
    for (const char* key :
         {"phone", "email", "address", "opening_time", "closeing_time", "cover_photo"})
        (void)f.text(key);
    for (const char* key :
         {"minimum_order", "status", "vendor_id", "tax", "zone_id", "veg", "non_veg"})
        (void)f.integer(key);
    // A missing key passes, but 1 or 0 in place of true or false throws.
    for (const char* key :
         {"schedule_order", "free_delivery", "delivery", "take_away", "food_section", "pos_system"})
        (void)f.boolean(key);
    return m;
}
