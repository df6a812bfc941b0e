#include "app/modules/stock/stock_controller.h"

#include "app/data/config/settings.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/data_parser_staff.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/http/query_string.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"
#include "platform/core/url_opener.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// Stands for the id of a product that has none.
constexpr qint64 kStockNoId = std::numeric_limits<qint64>::min();

qint64 stockIdKey(const MealModel& product) {
    return product.id.value_or(kStockNoId);
}

} // namespace

QString stockValueText(const Number& quantity, const OptDecimal& unitValue) {
    if (!unitValue)
        return quantity.isInteger() ? pos::integerText(0) : pos::decimalText(0.0);
    return pos::decimalText(quantity.toDouble() * *unitValue);
}

StockController::StockController(QObject* parent)
    : QObject(parent) {}

void StockController::onInit() {
    pos::launch(getData(), "stock filters");
}

QCoro::Task<> StockController::getData() {
    isLoading.set(true);
    auto showBranches = [this](std::vector<RestaurantModel> list) {
        branches.set(std::move(list));
        if (!branches().empty())
            selectedBranch.set(branches().front());
    };
    if (!co_await filtersLoad_.run(DataParser().getRestaurants(), showBranches))
        co_return;
    auto showCategories = [this](std::vector<CategoryModel> list) {
        categories.set(std::move(list));
    };
    if (!co_await filtersLoad_.run(CategoryRemoteDatasource().getCategories(), showCategories))
        co_return;
    pos::launch(getProducts(), "stock page");
    isLoading.set(false);
}

void StockController::endFilters() {
    isLoading.set(false);
    isWaitingForFirstPage.set(false);
}

StockQuery StockController::query(int pageNumber) const {
    StockQuery q;
    q.restaurantId = selectedBranch() ? selectedBranch()->id : std::nullopt;
    q.categoryId = selectedCategory() ? selectedCategory()->id : std::nullopt;
    q.key = key;
    q.page = pageNumber;
    q.isOrderByQty = orderByQty();
    return q;
}

QCoro::Task<> StockController::getProducts() {
    // The next page of an earlier search no longer belongs to the rows this one brings.
    moreLoad_.dropRunning();
    auto show = [this](std::vector<MealModel> list) {
        page = 1;
        replaceProducts(std::move(list));
        isWaitingForFirstPage.set(false);
    };
    co_await productsLoad_.run(InventoryRemoteDatasource().getInventoryStock(query(1)), show);
}

QCoro::Task<> StockController::getMoreProducts() {
    // One page at a time, and none while a search would replace the rows it adds to.
    if (moreLoad_.isRunning() || productsLoad_.isRunning())
        co_return;
    const int next = page + 1;
    auto show = [this, next](std::vector<MealModel> list) {
        page = next;
        appendProducts(std::move(list));
    };
    co_await moreLoad_.run(InventoryRemoteDatasource().getInventoryStock(query(next)), show);
}

void StockController::replaceProducts(std::vector<MealModel> list) {
    listedIds_.clear();
    listedIds_.reserve(list.size());
    for (const MealModel& product : list)
        listedIds_.insert(stockIdKey(product));
    products.set(std::move(list));
}

void StockController::appendProducts(std::vector<MealModel> list) {
    std::vector<MealModel> fresh;
    for (MealModel& product : list)
        if (listedIds_.insert(stockIdKey(product)).second)
            fresh.push_back(std::move(product));
    if (fresh.empty())
        return;
    products.edit([&fresh](std::vector<MealModel>& rows) {
        rows.insert(rows.end(), std::make_move_iterator(fresh.begin()),
                    std::make_move_iterator(fresh.end()));
    });
}

void StockController::exportToExcel() {
    if (branches().empty() || isOpeningReport())
        return;
    const OptInt first = branches().front().id;
    const nlohmann::ordered_json params{
        {"restaurant_id", first ? pos::integerText(*first).toStdString() : std::string()}};
    const QByteArray address =
        Settings::website().toUtf8() + "stock-report?" + pos::http::queryString(params);
    pos::UrlOpener::instance()->openUrl(QUrl::fromEncoded(address));
    isOpeningReport.set(true);
    QTimer::singleShot(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this,
                       [this] { isOpeningReport.set(false); });
}

void StockController::openProduct(int row) const {
    if (row < 0 || size_t(row) >= products().size())
        return;
    openProductInvTransactions(int(products()[size_t(row)].id.value_or(0)));
}
