#pragma once

#include "app/core/functions/latest_load.h"
#include "app/data/online/barcode_data_feature.h"
#include "app/models/menue/category_model.h"
#include "app/models/menue/meal_model.h"
#include "app/models/public/restaurant_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

// Gives a branch's products their barcodes: the user picks a product from a category's list,
// scans or types its code, and saves; a product's barcode can be removed too.
class ProductsBarcodeInitController : public QObject {
    Q_OBJECT
public:
    explicit ProductsBarcodeInitController(QObject* parent = nullptr);

    // Starts getData without waiting for it.
    void onInit();
    // The branches and the categories, then the first category's sub-categories and products.
    // The products wait for the branches, so the first list is already the chosen branch's.
    QCoro::Task<> getData();
    QCoro::Task<> getRestaurants();
    QCoro::Task<> getCategoryFood(qint64 categoryId = 0);
    QCoro::Task<> getSubCategories(qint64 id);
    void onCategorySelected(qint64 id);
    void onMealSelected(MealModel meal) { selectedMeal.set(std::move(meal)); }
    void onBarcodeScanned(const QString& code);
    // The field "باركود" changed by the user.
    void barcodeTyped(const QString& text);
    // Highlights "الكل"; the list follows when the search is submitted.
    void searchChanged(const QString& text);
    void searchSubmitted();
    // Sets the filter and lists category 0 again.
    void setBarcoded(bool value);
    void chooseRestaurant(RestaurantModel restaurant) {
        selectedRestaurant.set(std::move(restaurant));
    }
    QCoro::Task<> saveBarCode();
    // Asks first; "نعم" removes.
    void askRemoveBarcode(qint64 productId);
    QCoro::Task<> removeBarcode(qint64 productId);

    pos::Observable<std::optional<QString>> scannedBarcode{std::nullopt};
    pos::Observable<std::vector<CategoryModel>> categories;
    pos::Observable<std::vector<CategoryModel>> subCategories;
    pos::Observable<std::vector<MealModel>> meals;
    pos::Observable<OptInt> subCategoriesParentId{std::nullopt};
    OptText searchKey;
    pos::Observable<OptInt> selectedCategoryId{std::nullopt};
    pos::Observable<std::optional<MealModel>> selectedMeal{std::nullopt};
    pos::Observable<bool> isMealsLoading{false};
    std::unique_ptr<BarcodeData> barcodeData = std::make_unique<BarcodeDataFeature>();
    pos::Observable<std::vector<RestaurantModel>> restaurants;
    pos::Observable<std::optional<RestaurantModel>> selectedRestaurant{std::nullopt};
    pos::TextController barcodeController;
    pos::Observable<bool> barcoded{true};
    pos::Observable<bool> saving{false};

private:
    // A second "نعم" while a removal runs sends nothing.
    bool removing_ = false;
    pos::LatestLoad mealsLoad_{{.failureMessage = QStringLiteral("تعذر تحميل المنتجات"),
                                .isLoading = &isMealsLoading,
                                .onFailure = pos::FailedLoad::keepsLoading}};
    pos::LatestLoad subCategoriesLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الأقسام")}};
};
