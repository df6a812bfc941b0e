#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/menue/category_model.h"
#include "app/models/menue/meal_model.h"
#include "app/models/public/restaurant_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <unordered_set>
#include <vector>

struct StockQuery;

// Every product's stock and its value at the selling price and at cost, page by page under the
// category, branch and search filters. A filter changes nothing until the next "بحث"; "المزيد"
// adds the next page under the filters as they stand.
class StockController : public QObject {
    Q_OBJECT
public:
    explicit StockController(QObject* parent = nullptr);

    // Starts getData without waiting for it.
    void onInit();
    // The branches (the first one chosen), then the categories, then the first page, which it
    // does not wait for. A failed list is told and ends the loading without a page.
    QCoro::Task<> getData();
    // Page 1 under the filters replaces the rows. The latest press's reply wins, and a "المزيد"
    // on its way is dropped; a failed page keeps the rows.
    QCoro::Task<> getProducts();
    // The next page adds the products not yet listed, in reply order. Ignored while a page is on
    // its way; a failed page is not counted, so the next press asks for it again.
    QCoro::Task<> getMoreProducts();
    // Opens the back office's stock report for the first branch, whichever the filter shows;
    // nothing without branches. Once per press: for the system's double-click interval after it
    // opened the report it opens nothing, so a double click opens one.
    void exportToExcel();

    // The filters, read by the next "بحث" or "المزيد". None is "الكل".
    void setKey(const QString& text) { key = text; }
    void setCategory(std::optional<CategoryModel> category) {
        selectedCategory.set(std::move(category));
    }
    void setBranch(std::optional<RestaurantModel> branch) { selectedBranch.set(std::move(branch)); }
    void setOrderByQty(bool ordered) { orderByQty.set(ordered); }

    // Opens the movements of the product of that row (product 0 when it has no id).
    void openProduct(int row) const;

    // The rows of a first page, and the products of a further page that are not yet listed,
    // added in reply order.
    void replaceProducts(std::vector<MealModel> list);
    void appendProducts(std::vector<MealModel> list);

    pos::Observable<bool> isLoading{true};
    pos::Observable<bool> isLoadingMore{false};
    pos::Observable<std::vector<MealModel>> products;
    pos::Observable<std::vector<RestaurantModel>> branches;
    pos::Observable<std::optional<RestaurantModel>> selectedBranch{std::nullopt};
    pos::Observable<std::vector<CategoryModel>> categories;
    pos::Observable<std::optional<CategoryModel>> selectedCategory{std::nullopt};
    pos::Observable<bool> orderByQty{true};
    OptText key;
    int page = 1;

    // Until the first page has come or failed; the table shows an indicator meanwhile.
    pos::Observable<bool> isWaitingForFirstPage{true};
    // While a "بحث" is on its way; its button takes no press meanwhile.
    pos::Observable<bool> isSearching{false};
    // For the double-click interval after "استخراج" opened the report; its button takes no press
    // meanwhile.
    pos::Observable<bool> isOpeningReport{false};

private:
    StockQuery query(int pageNumber) const;
    void endFilters();

    // The ids of the listed products, so that a further page skips them without a pass over
    // the rows. A product without an id counts as one id of its own.
    std::unordered_set<qint64> listedIds_;
    // Both filter lists load as one step: a failure of either ends the loading, with no page.
    pos::LatestLoad filtersLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الفروع والفئات"),
                                  .onFailed = [this] { endFilters(); }}};
    pos::LatestLoad productsLoad_{{.failureMessage = QStringLiteral("تعذر تحميل المخزون"),
                                   .onFailed = [this] { isWaitingForFirstPage.set(false); },
                                   .isRunning = &isSearching}};
    pos::LatestLoad moreLoad_{{.failureMessage = QStringLiteral("تعذر تحميل المزيد من المنتجات"),
                               .isLoading = &isLoadingMore}};
};

// The value of a stock at a unit value: an integer quantity at no value stays the integer 0,
// anything else is the decimal product.
QString stockValueText(const Number& quantity, const OptDecimal& unitValue);
