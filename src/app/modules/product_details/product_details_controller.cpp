#include "app/modules/product_details/product_details_controller.h"

#include "app/core/functions/number_input.h"
#include "app/data/online/consumption_rate_remote_data_sources.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/data/online/receipt_cost_remote_datasource.h"
#include "platform/core/clock.h"
#include "platform/core/task_launcher.h"

#include <QDebug>
#include <QLocale>
#include <QPointer>

namespace {

constexpr qint64 kWeekSeconds = 604800;

QString queryDate(const QDateTime& moment) {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(moment.date(), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

ProductDetailsController::ProductDetailsController(int productId, pos::Clock& clock,
                                                   QObject* parent)
    : QObject(parent)
    , productId_(productId)
    , clock_(clock) {}

void ProductDetailsController::onInit() {
    pos::launch(getData(), "the product's details");
}

QCoro::Task<> ProductDetailsController::getData() {
    QPointer<ProductDetailsController> self(this);
    std::vector<MasterCodeModel> all =
        co_await InventoryRemoteDatasource().getMasterData(MasterDataKeys::units);
    if (!self)
        co_return;
    units.set(std::move(all));
    pos::launch(getDailySales(), "the product's daily consumption");
    pos::launch(getReceiptCost(), "the recipe lines");
}

QCoro::Task<> ProductDetailsController::getDailySales() {
    QPointer<ProductDetailsController> self(this);
    const QDateTime now = clock_.now();
    ConsumptionRateRemoteDataSources::DailyQuery query{.startDate =
                                                           queryDate(now.addSecs(-kWeekSeconds)),
                                                       .endDate = queryDate(now),
                                                       .foodId = productId_};
    std::vector<ConsumptionRateDailyModel> rows =
        co_await ConsumptionRateRemoteDataSources().getConsumptionRateDailyReports(query);
    if (self)
        self->dailyConsumption.set(std::move(rows));
}

QCoro::Task<> ProductDetailsController::getReceiptCost() {
    QPointer<ProductDetailsController> self(this);
    try {
        std::vector<ReceiptCostModel> lines =
            co_await ReceiptCostRemoteDatasource().getReceiptCost();
        if (self)
            self->receiptCosts.set(std::move(lines));
    } catch (const std::exception& error) {
        qWarning() << "the recipe lines could not be read:" << error.what();
    }
}

std::vector<MasterCodeModel> ProductDetailsController::saleUnits() const {
    std::vector<MasterCodeModel> offered;
    if (!saleProduct())
        return offered;
    const MealModel& product = *saleProduct();
    for (const MasterCodeModel& unit : units()) {
        if (unit.id == product.unitId || unit.id == product.subUnitId)
            offered.push_back(unit);
    }
    return offered;
}

void ProductDetailsController::chooseSaleProduct(const MealModel& product) {
    saleProduct.set(product);
    if (selectedUnit()) {
        bool stillOffered = false;
        for (const MasterCodeModel& unit : saleUnits())
            stillOffered = stillOffered || unit.id == selectedUnit()->id;
        if (!stillOffered)
            selectedUnit.set(std::nullopt);
    }
}

void ProductDetailsController::chooseInventoryProduct(const MealModel& product) {
    inventoryProduct.set(product);
}

std::vector<ProductDetailsController::Bar> ProductDetailsController::chartBars() const {
    const QDate today = clock_.now().date();
    std::vector<Bar> bars;
    for (const ConsumptionRateDailyModel& row : dailyConsumption()) {
        const std::optional<Number> quantity =
            pos::readNumberInput(row.totalQuantity.value_or(QString()));
        bars.push_back({row.formatedDate(today), quantity ? quantity->toDouble() : 0});
    }
    return bars;
}
