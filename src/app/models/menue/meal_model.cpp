#include "app/models/menue/meal_model.h"

#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/reading/fields.h"

MealModel MealModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    // "code" and "unit" are checked where they come, and not kept.
    MealModel m{
        .id = f.integer("id"),
        .name = ((void)f.text("code"), f.text("name")),
        .description = f.text("description"),
        .image = f.text("image"),
        .qty = f.integer("qty"),
        .categoryId = ((void)f.text("unit"), f.integer("category_id")),
        .availableQty = f.strictNumberOrZero("available_qty"),
        .stockInitiated = f.booleanOr("stock_initiated", false),
        .subCategoryId = f.integer("sub_category_id"),
        .unitId = f.integer("unit_id"),
        .subUnitId = f.integer("sub_unit_id"),
        .wholeSalePrice = f.number("whole_sale_price"),
        .wholeSaleQty = f.number("whole_sale_qty"),
        .categoryIds = f.tolerantList<CategoryIds>("category_ids"),
        .variations = f.tolerantList<Variations>("variations"),
        .addOns = f.tolerantList<AddOns>("add_ons"),
        .attributes = f.text("attributes"),
        .choiceOptions = f.text("choice_options"),
        .price = f.lenientDecimal("price"),
        .cost = f.lenientDecimal("cost"),
        .tax = f.integer("tax"),
        .taxType = f.text("tax_type"),
        .discount = f.integer("discount"),
        .discountType = f.text("discount_type"),
        .availableTimeStarts = f.text("available_time_starts"),
        .availableTimeEnds = f.text("available_time_ends"),
        .veg = f.integer("veg"),
        .status = f.integer("status"),
        .restaurantId = f.integer("restaurant_id"),
        .createdAt = f.text("created_at"),
        .updatedAt = f.text("updated_at"),
        .orderCount = f.integer("order_count"),
        .avgRating = f.integer("avg_rating"),
        .ratingCount = f.integer("rating_count"),
        .recommended = f.integer("recommended"),
        .slug = f.text("slug"),
        .maximumCartQuantity = f.integer("maximum_cart_quantity"),
        .tags = f.tolerantList<Tags>("tags"),
        .restaurantName = f.text("restaurant_name"),
        .restaurantStatus = f.integer("restaurant_status"),
        .restaurantDiscount = f.integer("restaurant_discount"),
        .restaurantOpeningTime = f.text("restaurant_opening_time"),
        .restaurantClosingTime = f.text("restaurant_closing_time"),
        .scheduleOrder = f.boolean("schedule_order"),
        .minDeliveryTime = f.integer("min_delivery_time"),
        .maxDeliveryTime = f.integer("max_delivery_time"),
        .freeDelivery = f.integer("free_delivery"),
        .barcode = f.text("barcode"),
        .cuisines = f.tolerantList<Cuisines>("cuisines"),
        .translations = f.tolerantList<Translations>("translations"),
    };
    // The stock line is checked only: the product does not keep it.
    f.checkRecord<InventoryTransactionDetailModel>("stock");
    return m;
}
