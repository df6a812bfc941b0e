#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/menue/category_model.h"
#include "app/models/public/restaurant_model.h"
#include "app/modules/products/product_rows.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <map>
#include <qcoro/qcorotask.h>
#include <vector>

// One change of a listed product's values: only the edited one is given.
struct PriceChange {
    OptNumber price = {};
    OptNumber wholeSalePrice = {};
    OptNumber minWholeSaleQty = {};
    OptNumber qty = {};
};

// The product list, page by page, with the filters the user sets and the in-place changes. A
// filter change only records the filter: the list follows at the next "بحث".
class ProductsController : public QObject {
    Q_OBJECT
public:
    explicit ProductsController(bool inventory, QObject* parent = nullptr);

    bool inventory() const { return isInventory; }

    // Starts getData without waiting for it.
    void onInit();
    QCoro::Task<> getData();
    QCoro::Task<> getMeals();
    QCoro::Task<> getMoreMeals();
    // The next page's products after the listed ones, each id once.
    void appendMeals(std::vector<MealModel> list);
    // One request at a time for each cell: a value typed while its cell's request runs goes when
    // that returns, the latest only. A refused or failed latest value is told; a stock count
    // turns the cell read-only only once the back-end has taken it.
    QCoro::Task<> updatePrice(qint64 id, PriceChange change);
    // The switch moves at once and comes back when the back-end refuses.
    QCoro::Task<> updateStatus(qint64 id, bool value);
    // Asks first; "نعم" deletes.
    void askDelete(qint64 id);
    // The product's delete button takes no press until the deletion and the list read again
    // after it end.
    QCoro::Task<> deleteProduct(qint64 id);

    void chooseRestaurant(RestaurantModel restaurant) {
        selectedRestaurant.set(std::move(restaurant));
    }
    // None: every category.
    void chooseCategory(std::optional<CategoryModel> category) {
        selectedCategory.set(std::move(category));
    }
    void chooseStatus(OptInt value) { status.set(value); }
    void chooseStockInitiated(OptInt value) { stockInitiated.set(value); }
    void chooseBarcoded(OptInt value) { barcoded.set(value); }

    const bool isInventory;
    pos::Observable<std::vector<CategoryModel>> categories;
    ProductRows meals;
    pos::Observable<OptInt> status{std::nullopt};
    pos::Observable<OptInt> stockInitiated{std::nullopt};
    pos::Observable<OptInt> barcoded{std::nullopt};
    pos::TextController searchController;
    pos::Observable<std::optional<CategoryModel>> selectedCategory{std::nullopt};
    pos::Observable<std::optional<RestaurantModel>> selectedRestaurant{std::nullopt};
    pos::Observable<std::vector<RestaurantModel>> restaurants;
    int page = 1;
    pos::Observable<bool> isLoading{true};
    // Whether any product is listed ("المزيد" shows only then).
    pos::Observable<bool> hasMeals{false};
    // Set while a first page, respectively a next page, is on its way: its button waits.
    pos::Observable<bool> isSearching{false};
    pos::Observable<bool> isLoadingMore{false};

Q_SIGNALS:
    // A product's stock cell changed from an input to text.
    void updated();

private:
    enum class Cell { price, wholeSalePrice, minWholeSaleQty, qty };
    struct CellState {
        bool running = false;
        std::optional<PriceChange> next;
    };

    QCoro::Task<std::vector<MealModel>> products(int pageNumber);
    QCoro::Task<> sendCell(qint64 id, Cell cell, PriceChange change);
    void mealsChanged();

    pos::LatestLoad mealsLoad_{{.failureMessage = QStringLiteral("تعذر تحميل المنتجات"),
                                .isLoading = &isLoading,
                                .onFailure = pos::FailedLoad::keepsLoading,
                                .isRunning = &isSearching}};
    pos::LatestLoad moreLoad_{
        {.failureMessage = QStringLiteral("تعذر تحميل المنتجات"), .isRunning = &isLoadingMore}};
    std::map<std::pair<qint64, Cell>, CellState> cells_;
};
