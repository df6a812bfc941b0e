/*
 * Loads the choices that narrow the product list, runs the searches and hands picked or scanned
 * products to the host. start() brings the categories and branches; chooseCategory() and
 * chooseBranch() store a choice and launch search(), which reads both choices and searchText_ and
 * fills `meals`. pick() takes its product from that list, while lookUpBarcode() asks the back-end
 * directly and leaves the list alone.
 */
#include "app/modules/pickers/search_products_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/barcode_data_feature.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/data_parser_catalogue.h"
#include "app/data/online/data_parser_staff.h"
#include "platform/core/replace_freeing_on_pool.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcProductPicker, "pos.pickers.products")

// A lookup without a branch asks the first one.
constexpr qint64 kDefaultBranch = 1;

} // namespace

SearchProductsController::SearchProductsController(std::function<void(const MealModel&)> onSelect,
                                                   QObject* parent)
    : QObject(parent)
    , onSelect_(std::move(onSelect)) {}

QCoro::Task<> SearchProductsController::start() {
    auto showCategories = [this](std::vector<CategoryModel> list) {
        categories.set(std::move(list));
    };
    // A false result ends the start here, with the branches not asked for and the focus where it
    // was.
    if (!co_await starts_.run(CategoryRemoteDatasource().getCategories(), showCategories))
        co_return;
    auto showBranches = [this](std::vector<RestaurantModel> list) {
        restaurants.set(std::move(list));
        if (!restaurants().empty())
            selectedRestaurant.set(restaurants().front());
        searchFocus.requestFocus();
    };
    co_await starts_.run(DataParser().getRestaurants(), showBranches);
}

void SearchProductsController::chooseCategory(const CategoryModel& category) {
    // The choice is stored first because search() reads it when it builds the request.
    selectedCategory.set(category);
    pos::launch(search(), "product search");
}

void SearchProductsController::chooseBranch(const RestaurantModel& branch) {
    selectedRestaurant.set(branch);
    pos::launch(search(), "product search");
}

void SearchProductsController::setSearchText(const QString& text) {
    searchText_ = text;
}

QCoro::Task<> SearchProductsController::search() {
    // No category, or one without an id, is sent as 0. A missing branch stays empty here, unlike
    // in lookUpBarcode(), which falls back on branch 1.
    const qint64 categoryId = selectedCategory() ? selectedCategory()->id.value_or(0) : 0;
    const OptInt branchId = selectedRestaurant() ? selectedRestaurant()->id : std::nullopt;
    auto show = [this](std::vector<MealModel> found) {
        pos::replaceFreeingOnPool(meals, std::move(found));
        searchInput.clear();
    };
    co_await searches_.run(
        DataParser().getCategoryFood(categoryId, searchText_, branchId, {.status = 1}), show);
}

void SearchProductsController::pick(int row) {
    // An invalid model index has row -1, which ends here.
    if (row < 0 || size_t(row) >= meals().size())
        return;
    // A copy, since the host's callback may replace or destroy the list the product came from.
    const MealModel meal = meals()[size_t(row)];
    selectedMeal.set(meal);
    // The host may close the picker on a pick: nothing of it is touched after the call.
    const auto onSelect = onSelect_;
    onSelect(meal);
}

QCoro::Task<> SearchProductsController::lookUpBarcode(QString code) {
    QPointer<SearchProductsController> guard(this);
    const OptInt branchId = selectedRestaurant() ? selectedRestaurant()->id : std::nullopt;
    std::optional<MealModel> meal;
    try {
        meal =
            co_await BarcodeDataFeature().getBarcodedItem(code, branchId.value_or(kDefaultBranch));
    } catch (const std::exception& error) {
        qCWarning(lcProductPicker) << "barcode lookup failed:" << error.what();
        if (guard)
            renderError(QStringLiteral("تعذر البحث بالباركود"));
        co_return;
    }
    if (!guard)
        co_return;
    barcodeInput.clear();
    // A barcode without a product is not treated as a failure: the input is already emptied, and
    // neither an alert nor a pick follows.
    if (!meal)
        co_return;
    // Copied for the same reason as in pick(): the call may destroy this controller and its
    // onSelect_.
    const auto onSelect = onSelect_;
    onSelect(*meal);
}
