#pragma once

#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/order/order_details_model.h"
#include "platform/core/json/value_fwd.h"

#include <QDateTime>

// A product's stock movements and sales over a period.
struct ProductDetailModel {
    MealModel product;
    std::vector<InventoryTransactionDetailModel> stock;
    std::vector<OrderDetailsLine> sales;
    // The totals as the reply prints them ("null" when missing).
    QString totalSales;
    QString periodSales;
    QString todaySales;

    static ProductDetailModel fromJson(const reading::Value& json);
};

// A recipe line: how much of a stock product one product sold at the point of sale consumes.
struct ReceiptCostModel {
    qint64 posItemId = 0;
    qint64 invItemId = 0;
    // The unit of the consumed quantity.
    qint64 unitId = 0;
    Number qty;

    static ReceiptCostModel fromJson(const reading::Value& json);
};
