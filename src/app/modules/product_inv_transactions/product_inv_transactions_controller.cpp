/*
 * Loads one product's movements for an optional date range and turns the reply into texts and
 * chart bars. The date setters store a day and load nothing; getData reads both when it starts and
 * gives the request to detailLoad_, which passes a good reply to productDetail. The bars and
 * openOrder read productDetail, which is empty until a first reply, so each checks it before use.
 */
#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"

#include "app/data/online/inventory_remote_datasource.h"
#include "app/models/reading/iso_date_time.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"

#include <QLocale>

namespace product_movements {
namespace {

// A line without a created_at gives nullopt, which the text functions below turn into an empty
// string.
std::optional<QDateTime> createdAt(const OrderDetailsLine& line) {
    return line.createdAt ? reading::parseIsoDateTime(*line.createdAt) : std::nullopt;
}

// The locale is fixed so that digits and AM/PM do not follow the machine's language: 14:05 under
// "hh:mm AP" reads "02:05 PM".
QString enUsText(const std::optional<QDateTime>& moment, const QString& format) {
    return moment ? QLocale(QLocale::English, QLocale::UnitedStates).toString(*moment, format)
                  : QString();
}

} // namespace

QString saleTime(const OrderDetailsLine& line) {
    return enUsText(createdAt(line), QStringLiteral("yyyy-MM-dd hh:mm AP"));
}

QString saleDay(const OrderDetailsLine& line) {
    return enUsText(createdAt(line), QStringLiteral("yyyy-MM-dd"));
}

// A missing price counts as 0; a price of 12.5 with 4 available gives 50.
QString valueAtPrice(const MealModel& product) {
    return pos::decimalText(product.price.value_or(0.0) * product.availableQty.toDouble());
}

} // namespace product_movements

ProductInvTransactionsController::ProductInvTransactionsController(int productId, QObject* parent)
    : QObject(parent)
    , productId(productId) {}

void ProductInvTransactionsController::onInit() {
    pos::launch(getData(), "product movements");
}

QString ProductInvTransactionsController::dateFormat(const QDateTime& moment) const {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(moment, QStringLiteral("yyyy-MM-dd"));
}

QCoro::Task<> ProductInvTransactionsController::getData() {
    // The texts are made before the wait, so a date changed during the load does not touch the
    // request under way. An unset date goes as nullopt.
    const OptText from = fromDate() ? OptText(dateFormat(*fromDate())) : std::nullopt;
    const OptText to = toDate() ? OptText(dateFormat(*toDate())) : std::nullopt;
    auto show = [this](ProductDetailModel detail) { productDetail.set(std::move(detail)); };
    co_await detailLoad_.run(
        InventoryRemoteDatasource().getProductTransactionDetails(from, productId, to), show);
}

void ProductInvTransactionsController::setFromDate(std::optional<QDate> day) {
    fromDate.set(day ? std::optional<QDateTime>(day->startOfDay()) : std::nullopt);
}

void ProductInvTransactionsController::setToDate(std::optional<QDate> day) {
    // The start of the day is just a carrier for the date: getData sends the day without its time.
    toDate.set(day ? std::optional<QDateTime>(day->startOfDay()) : std::nullopt);
}

// The row is an index into the reply's sales. A row outside them, or a line without an order id,
// opens nothing.
void ProductInvTransactionsController::openOrder(int row) const {
    if (!productDetail() || row < 0 || size_t(row) >= productDetail()->sales.size())
        return;
    if (const OptInt order = productDetail()->sales[size_t(row)].orderId)
        openOrderDetails(int(*order));
}

std::vector<ProductInvTransactionsController::Bar>
ProductInvTransactionsController::salesBars() const {
    std::vector<Bar> bars;
    if (!productDetail())
        return bars;
    bars.reserve(productDetail()->sales.size());
    // Each line gets its own bar and days are not summed: two lines of one day at 10 and 15 make
    // two bars with the same label. A missing price draws as 0.
    for (const OrderDetailsLine& line : productDetail()->sales)
        bars.push_back({product_movements::saleDay(line), line.price.value_or(0.0)});
    return bars;
}

std::vector<ProductInvTransactionsController::Bar>
ProductInvTransactionsController::stockBars() const {
    std::vector<Bar> bars;
    if (!productDetail())
        return bars;
    bars.reserve(productDetail()->stock.size());
    // A movement without a head keeps its bar, under an empty label.
    for (const InventoryTransactionDetailModel& line : productDetail()->stock)
        bars.push_back({line.head ? (*line.head)->date : QString(), line.qtyEnd});
    return bars;
}
