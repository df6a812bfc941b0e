/*
 * Drives the screen that gives products their barcodes and takes them away. Start-up loads
 * branches and categories together, then the first category's sub-categories and products.
 * Choosing a category, submitting a search or switching the barcode filter launches a new product
 * request built from the current search text, branch and filter. Saving needs a branch, a product
 * and a code; removing goes through a confirmation and then reloads the list. Coroutines here that
 * touch members after a wait check a QPointer first, because the controller can be destroyed
 * meanwhile.
 */
#include "app/modules/products_barcode_init/products_barcode_init_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/data_parser_catalogue.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QDebug>
#include <QPointer>
#include <QScopeGuard>

ProductsBarcodeInitController::ProductsBarcodeInitController(QObject* parent)
    : QObject(parent) {}

void ProductsBarcodeInitController::onInit() {
    pos::launch(getData(), "the barcode screen's lists");
}

QCoro::Task<> ProductsBarcodeInitController::getData() {
    QPointer<ProductsBarcodeInitController> self(this);
    // A QCoro task starts running when it is called, so the branch request is already under way
    // while the categories are awaited below.
    QCoro::Task<> branches = getRestaurants();
    // The optional separates a failed request, which shows an error, from an empty list, which is
    // a valid answer and just ends the loading.
    std::optional<std::vector<CategoryModel>> all;
    try {
        all = co_await CategoryRemoteDatasource().getCategories();
    } catch (const std::exception& error) {
        qWarning() << "the barcode screen could not read the categories:" << error.what();
    }
    // The branch request never throws; it is over before this frame ends, whatever came back.
    co_await std::move(branches);
    if (!self)
        co_return;
    if (!all) {
        renderError(QStringLiteral("تعذر تحميل الأقسام"));
        co_return;
    }
    categories.set(*all);
    if (all->empty())
        co_return;
    const qint64 first = all->front().id.value_or(0);
    selectedCategoryId.set(all->front().id);
    // Launched only after the branches have been awaited, because getCategoryFood reads the
    // selected branch when it builds its request.
    pos::launch(getSubCategories(first), "the barcode screen's sub-categories");
    pos::launch(getCategoryFood(first), "the barcode screen's products");
}

// Picks the starting branch as well. An employee gets their own branch if it is listed, anyone
// else the first one: with branches 3, 7 and 9, an employee of 7 starts on 7, an employee of 8 on
// 3. An empty list leaves no branch selected, and saveBarCode then refuses to run.
QCoro::Task<> ProductsBarcodeInitController::getRestaurants() {
    QPointer<ProductsBarcodeInitController> self(this);
    std::vector<RestaurantModel> list;
    try {
        list = co_await DataParser().getRestaurants();
    } catch (const std::exception& error) {
        qWarning() << "the barcode screen could not read the branches:" << error.what();
        if (self)
            renderError(QStringLiteral("تعذر تحميل الفروع"));
        co_return;
    }
    if (!self)
        co_return;
    restaurants.set(list);
    std::optional<RestaurantModel> chosen;
    const SignedInState* state = SignedInState::tryCurrent();
    if (state && state->userType() == userTypeEmployee && state->employeeProfile()) {
        const OptInt own = state->employeeProfile()->restaurantId;
        for (const RestaurantModel& branch : list) {
            // The test of `own` is needed because two empty optionals compare equal: an employee
            // without a branch would otherwise match a branch without an id.
            if (own && branch.id == own) {
                chosen = branch;
                break;
            }
        }
    }
    if (!chosen && !list.empty())
        chosen = list.front();
    selectedRestaurant.set(std::move(chosen));
}

// The search text, branch and barcode filter are read at the call, so they must be set before it.
// Without a selected branch the request carries none.
QCoro::Task<> ProductsBarcodeInitController::getCategoryFood(qint64 categoryId) {
    const OptInt branch = selectedRestaurant() ? selectedRestaurant()->id : std::nullopt;
    auto show = [this](std::vector<MealModel> list) { meals.set(std::move(list)); };
    co_await mealsLoad_.run(DataParser().getCategoryFood(categoryId, searchKey, branch,
                                                         {.barcoded = barcoded() ? 1 : 0}),
                            show);
}

QCoro::Task<> ProductsBarcodeInitController::getSubCategories(qint64 id) {
    // The parent id is set together with the list it belongs to, when the answer arrives and not
    // when the request starts.
    auto show = [this, id](std::vector<CategoryModel> list) {
        subCategories.set(std::move(list));
        subCategoriesParentId.set(id);
    };
    co_await subCategoriesLoad_.run(CategoryRemoteDatasource().getSubCategories(id), show);
}

void ProductsBarcodeInitController::onCategorySelected(qint64 id) {
    selectedCategoryId.set(id);
    pos::launch(getSubCategories(id), "the barcode screen's sub-categories");
    pos::launch(getCategoryFood(id), "the barcode screen's products");
}

// The text field and scannedBarcode are kept equal here and in barcodeTyped. saveBarCode takes the
// code from the text field.
void ProductsBarcodeInitController::onBarcodeScanned(const QString& code) {
    barcodeController.setText(code);
    scannedBarcode.set(code);
}

void ProductsBarcodeInitController::barcodeTyped(const QString& text) {
    barcodeController.setText(text);
    scannedBarcode.set(text);
}

// Only records the text and clears the category selection; nothing is requested until
// searchSubmitted.
void ProductsBarcodeInitController::searchChanged(const QString& text) {
    searchKey = text;
    selectedCategoryId.set(std::nullopt);
    subCategoriesParentId.set(std::nullopt);
}

void ProductsBarcodeInitController::searchSubmitted() {
    pos::launch(getCategoryFood(0), "the barcode screen's products");
}

// The flag is set first because the request launched next reads it.
void ProductsBarcodeInitController::setBarcoded(bool value) {
    barcoded.set(value);
    pos::launch(getCategoryFood(0), "the barcode screen's products");
}

// A call during a running save is dropped. The three checks come before `saving` is set, so a
// refused save leaves the flag untouched.
QCoro::Task<> ProductsBarcodeInitController::saveBarCode() {
    if (saving())
        co_return;
    if (!selectedRestaurant()) {
        renderError(QStringLiteral("يجب عليك اختيار المطعم"));
        co_return;
    }
    if (!selectedMeal()) {
        renderError(QStringLiteral("يجب عليك اختيار العنصر"));
        co_return;
    }
    const QString code = barcodeController.text();
    if (code.isEmpty()) {
        renderError(QStringLiteral("يجب عليك ادخال الكود"));
        co_return;
    }
    QPointer<ProductsBarcodeInitController> self(this);
    saving.set(true);
    // Resets the flag on each way out from here: success, failure or early return. It goes through
    // the QPointer since the controller may be gone by then.
    auto done = qScopeGuard([self] {
        if (self)
            self->saving.set(false);
    });
    // Product and branch are read before the wait, so a selection changed during the request does
    // not affect what is saved.
    const qint64 foodId = selectedMeal()->id.value_or(0);
    const OptInt branch = selectedRestaurant()->id;
    try {
        co_await barcodeData->addBarCode(code, foodId, branch);
    } catch (const std::exception& error) {
        // The entries stay for another try.
        qWarning() << "saving a barcode failed:" << error.what();
        if (self)
            renderError(QStringLiteral("تعذر حفظ الباركود"));
        co_return;
    }
    if (!self)
        co_return;
    // Success clears the product and the code but keeps the branch, ready for the next product.
    selectedMeal.set(std::nullopt);
    barcodeController.clear();
    scannedBarcode.set(std::nullopt);
}

void ProductsBarcodeInitController::askRemoveBarcode(qint64 productId) {
    // The confirmation can be answered after the controller is gone, so the callback holds a
    // QPointer.
    QPointer<ProductsBarcodeInitController> self(this);
    areYouSure(
        [self, productId] {
            if (self)
                pos::launch(self->removeBarcode(productId), "removing a barcode");
        },
        QStringLiteral("هل أنت متأكد من رغبتك في حذف الباركود؟"), QStringLiteral("تنبيه"));
}

// `removing_` lets one removal run at a time. An exception and an answer of false end the same
// way, with `removed` false and one error message.
QCoro::Task<> ProductsBarcodeInitController::removeBarcode(qint64 productId) {
    if (removing_)
        co_return;
    QPointer<ProductsBarcodeInitController> self(this);
    removing_ = true;
    bool removed = false;
    try {
        removed = co_await barcodeData->removeBarcode(productId);
    } catch (const std::exception& error) {
        qWarning() << "removing a barcode failed:" << error.what();
    }
    // Must precede the reset of `removing_`, which is itself a member.
    if (!self)
        co_return;
    removing_ = false;
    if (!removed) {
        renderError(QStringLiteral("فشلت العملية"));
        co_return;
    }
    // Reached on success only; after a failure the top dialog is left as it is.
    pos::DialogService::instance()->closeTopDialog();
    // The list shown again: the highlighted chip's category, or 0 for "الكل" and a search.
    co_await self->getCategoryFood(self->selectedCategoryId().value_or(0));
}
