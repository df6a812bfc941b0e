#include "app/models/inventory/product_detail_model.h"

#include "app/models/reading/fields.h"

ProductDetailModel ProductDetailModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    ProductDetailModel m{f.requiredRecord<MealModel>("product"), {}, {}, {}, {}, {}};
    m.stock = f.requiredList<InventoryTransactionDetailModel>("stock");
    m.sales = f.requiredList<OrderDetailsLine>("sales");
    m.totalSales = f.textForm("total_sales");
    m.periodSales = f.textForm("period_sales");
    m.todaySales = f.textForm("today_sales");
    return m;
}

ReceiptCostModel ReceiptCostModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    ReceiptCostModel m;
    (void)f.integerOr("id", 0);
    m.posItemId = f.integerOr("pos_item_id", 0);
    m.invItemId = f.integerOr("inv_item_id", 0);
    (void)f.textOr("pos_product", {});
    (void)f.textOr("inv_product", {});
    (void)f.textOr("unit", {});
    m.unitId = f.integerOr("unit_id", 0);
    m.qty = f.numberOr("qty", 0);
    (void)f.lenientDecimal("cost");
    const QString epoch = QStringLiteral("1970-01-01T00:00:00.000000Z");
    (void)f.requiredDateTime("created_at", epoch);
    (void)f.requiredDateTime("updated_at", epoch);
    return m;
}
