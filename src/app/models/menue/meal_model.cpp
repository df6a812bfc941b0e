#include "app/models/menue/meal_model.h"

#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/reading/fields.h"

MealModel MealModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    MealModel m;
    m.id = f.integer("id");
    (void)f.text("code");
    m.name = f.text("name");
    m.description = f.text("description");
    m.image = f.text("image");
    m.qty = f.integer("qty");
    (void)f.text("unit");
    m.categoryId = f.integer("category_id");
    m.availableQty = f.strictNumberOrZero("available_qty");
    m.stockInitiated = f.booleanOr("stock_initiated", false);
    m.subCategoryId = f.integer("sub_category_id");
    m.unitId = f.integer("unit_id");
    m.subUnitId = f.integer("sub_unit_id");
    m.wholeSalePrice = f.number("whole_sale_price");
    m.wholeSaleQty = f.number("whole_sale_qty");
    m.categoryIds = f.tolerantList<CategoryIds>("category_ids");
    m.variations = f.tolerantList<Variations>("variations");
    m.addOns = f.tolerantList<AddOns>("add_ons");
    m.attributes = f.text("attributes");
    m.choiceOptions = f.text("choice_options");
    m.price = f.lenientDecimal("price");
    m.cost = f.lenientDecimal("cost");
    m.tax = f.integer("tax");
    m.taxType = f.text("tax_type");
    m.discount = f.integer("discount");
    m.discountType = f.text("discount_type");
    m.availableTimeStarts = f.text("available_time_starts");
    m.availableTimeEnds = f.text("available_time_ends");
    m.veg = f.integer("veg");
    m.status = f.integer("status");
    m.restaurantId = f.integer("restaurant_id");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    m.orderCount = f.integer("order_count");
    m.avgRating = f.integer("avg_rating");
    m.ratingCount = f.integer("rating_count");
    m.recommended = f.integer("recommended");
    m.slug = f.text("slug");
    m.maximumCartQuantity = f.integer("maximum_cart_quantity");
    m.tags = f.tolerantList<Tags>("tags");
    m.restaurantName = f.text("restaurant_name");
    m.restaurantStatus = f.integer("restaurant_status");
    m.restaurantDiscount = f.integer("restaurant_discount");
    m.restaurantOpeningTime = f.text("restaurant_opening_time");
    m.restaurantClosingTime = f.text("restaurant_closing_time");
    m.scheduleOrder = f.boolean("schedule_order");
    m.minDeliveryTime = f.integer("min_delivery_time");
    m.maxDeliveryTime = f.integer("max_delivery_time");
    m.freeDelivery = f.integer("free_delivery");
    m.barcode = f.text("barcode");
    m.cuisines = f.tolerantList<Cuisines>("cuisines");
    m.translations = f.tolerantList<Translations>("translations");
    // The stock line is checked only: the product does not keep it.
    (void)f.record<InventoryTransactionDetailModel>("stock");
    return m;
}
