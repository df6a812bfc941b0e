#pragma once

#include "app/models/inventory/master_code_model.h"
#include "app/models/inventory/product_detail_model.h"
#include "app/models/menue/meal_model.h"
#include "app/models/reports/report_rows.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace pos {
class Clock;
}

// One product's week of consumption, and the row where a recipe line is chosen: the sale
// product, the stock product it consumes, the unit and the quantity.
class ProductDetailsController : public QObject {
    Q_OBJECT
public:
    ProductDetailsController(int productId, pos::Clock& clock, QObject* parent = nullptr);

    // Starts getData without waiting for it.
    void onInit();
    // The units first, then the week's consumption and the recipe lines, side by side.
    QCoro::Task<> getData();
    // The last seven days up to today; any failure shows no rows.
    QCoro::Task<> getDailySales();
    // A failed read leaves the recipe lines empty.
    QCoro::Task<> getReceiptCost();

    // The units the sale product is sold in: its unit and its sub-unit, none without a product.
    std::vector<MasterCodeModel> saleUnits() const;
    // A unit chosen for another product no longer applies.
    void chooseSaleProduct(const MealModel& product);
    void chooseInventoryProduct(const MealModel& product);
    void chooseUnit(const MasterCodeModel& unit) { selectedUnit.set(unit); }

    // The chart's bars, in list order: the day under each, the quantity as its height (0 for a
    // quantity that is not a number).
    struct Bar {
        QString label;
        double value;
    };
    std::vector<Bar> chartBars() const;

    int productId() const { return productId_; }

    pos::Observable<std::vector<ConsumptionRateDailyModel>> dailyConsumption;
    pos::Observable<std::optional<MealModel>> saleProduct{std::nullopt};
    pos::Observable<std::optional<MealModel>> inventoryProduct{std::nullopt};
    pos::Observable<std::vector<MasterCodeModel>> units;
    pos::Observable<std::optional<MasterCodeModel>> selectedUnit{std::nullopt};
    pos::TextController quantityController;
    pos::Observable<std::vector<ReceiptCostModel>> receiptCosts;

private:
    int productId_;
    pos::Clock& clock_;
};
