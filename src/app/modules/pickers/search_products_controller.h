#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/menue/category_model.h"
#include "app/models/menue/meal_model.h"
#include "app/models/public/restaurant_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The state and requests of the product picker: the vendor's products narrowed by category,
// branch and text, or found by barcode. The picked product goes to the host through onSelect and
// nowhere else.
class SearchProductsController : public QObject {
    Q_OBJECT
public:
    // `onSelect` receives each product the user taps or scans, once per tap or scan.
    explicit SearchProductsController(std::function<void(const MealModel&)> onSelect,
                                      QObject* parent = nullptr);

    // The categories, then the branches, the first of which becomes the chosen one; then the
    // focus goes to the search input. No product is asked for until the first search. When the
    // categories cannot be read, nothing further is loaded.
    QCoro::Task<> start();

    void chooseCategory(const CategoryModel& category);
    void chooseBranch(const RestaurantModel& branch);
    // What the user typed in the search input: the key of every later search, also once the
    // input has been emptied by a search.
    void setSearchText(const QString& text);
    // The products of the chosen category and branch matching the search text. The latest
    // search's reply fills the table; an older one is dropped without ending the newer one's
    // loading. A failed latest search ends the loading and keeps the rows shown.
    QCoro::Task<> search();
    // The user tapped a row of the table.
    void pick(int row);
    // The product with that barcode in the chosen branch (1 without one) goes to onSelect; the
    // table does not change. The barcode input is emptied once the back-end has answered; after
    // a failure it keeps the code. Lookups are never dropped: each scan is answered.
    QCoro::Task<> lookUpBarcode(QString code);

    const std::optional<QString>& searchText() const { return searchText_; }

    pos::Observable<std::vector<CategoryModel>> categories;
    pos::Observable<std::vector<RestaurantModel>> restaurants;
    pos::Observable<std::vector<MealModel>> meals;
    pos::Observable<std::optional<CategoryModel>> selectedCategory{std::nullopt};
    pos::Observable<std::optional<RestaurantModel>> selectedRestaurant{std::nullopt};
    // Shown selected in the table where its row is (by id); the product form edits it.
    pos::Observable<std::optional<MealModel>> selectedMeal{std::nullopt};
    pos::Observable<bool> isLoading{false};

    pos::TextController barcodeInput;
    pos::TextController searchInput;
    pos::FocusNode searchFocus;

private:
    std::function<void(const MealModel&)> onSelect_;
    std::optional<QString> searchText_;
    pos::LatestLoad starts_{{.failureMessage = QStringLiteral("تعذر تحميل الفئات والفروع")}};
    pos::LatestLoad searches_{
        {.failureMessage = QStringLiteral("تعذر تحميل المنتجات"), .isLoading = &isLoading}};
};
