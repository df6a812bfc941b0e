#include "app/modules/products/products_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/data_parser_catalogue.h"
#include "app/data/online/products_remote_datasource.h"
#include "app/models/public/restaurant_model.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QDebug>
#include <QPointer>
#include <set>

namespace {

const QString kProductChangeRefused = QStringLiteral("تعذر حفظ التعديل");

} // namespace

ProductsController::ProductsController(bool inventory, QObject* parent)
    : QObject(parent)
    , isInventory(inventory) {
    connect(&meals, &QAbstractItemModel::modelReset, this, &ProductsController::mealsChanged);
    connect(&meals, &QAbstractItemModel::rowsInserted, this, &ProductsController::mealsChanged);
    connect(&meals, &QAbstractItemModel::rowsRemoved, this, &ProductsController::mealsChanged);
}

void ProductsController::mealsChanged() {
    hasMeals.set(meals.size() > 0);
}

void ProductsController::onInit() {
    pos::launch(getData(), "loading the products");
}

QCoro::Task<> ProductsController::getData() {
    QPointer<ProductsController> self(this);
    pos::LatestLoad* load = &mealsLoad_;
    auto showCategories = [this](std::vector<CategoryModel> list) {
        categories.set(std::move(list));
    };
    const bool gotCategories =
        co_await load->run(CategoryRemoteDatasource().getCategories(
                               {.isInventory = isInventory, .isPos = !isInventory}),
                           showCategories);
    if (!gotCategories || !self)
        co_return;
    auto showBranches = [this](std::vector<RestaurantModel> list) {
        restaurants.set(list);
        if (!list.empty())
            selectedRestaurant.set(list.front());
    };
    const bool gotBranches =
        co_await self->mealsLoad_.run(DataParser().getRestaurants(), showBranches);
    if (gotBranches && self)
        co_await self->getMeals();
}

QCoro::Task<std::vector<MealModel>> ProductsController::products(int pageNumber) {
    const qint64 categoryId =
        selectedCategory() && selectedCategory()->id ? *selectedCategory()->id : 0;
    const qint64 branch =
        selectedRestaurant() && selectedRestaurant()->id ? *selectedRestaurant()->id : 1;
    CategoryFoodFilters filters{.barcoded = barcoded(),
                                .page = pageNumber,
                                .status = status(),
                                .stockInitiated = stockInitiated()};
    if (isInventory)
        filters.isInventory = true;
    else
        filters.isPos = true;
    return DataParser().getCategoryFood(categoryId, searchController.text(), branch, filters);
}

QCoro::Task<> ProductsController::getMeals() {
    isLoading.set(true);
    meals.setRows({});
    page = 1;
    // A page on its way would add to a list that no longer applies.
    moreLoad_.dropRunning();
    auto show = [this](std::vector<MealModel> list) { meals.setRows(std::move(list)); };
    co_await mealsLoad_.run(products(1), show);
}

QCoro::Task<> ProductsController::getMoreMeals() {
    page += 1;
    auto show = [this](std::vector<MealModel> list) { appendMeals(std::move(list)); };
    co_await moreLoad_.run(products(page), show);
}

void ProductsController::appendMeals(std::vector<MealModel> list) {
    std::set<qint64> listed;
    for (const MealModel& meal : meals.rows()) {
        if (meal.id)
            listed.insert(*meal.id);
    }
    for (MealModel& meal : list) {
        if (meal.id && !listed.insert(*meal.id).second)
            continue;
        meals.append(std::move(meal));
    }
}

QCoro::Task<> ProductsController::updatePrice(qint64 id, PriceChange change) {
    Cell cell = Cell::price;
    if (change.qty)
        cell = Cell::qty;
    else if (change.wholeSalePrice)
        cell = Cell::wholeSalePrice;
    else if (change.minWholeSaleQty)
        cell = Cell::minWholeSaleQty;
    else if (!change.price)
        co_return;
    CellState& state = cells_[{id, cell}];
    if (state.running) {
        state.next = change;
        co_return;
    }
    co_await sendCell(id, cell, change);
}

QCoro::Task<> ProductsController::sendCell(qint64 id, Cell cell, PriceChange change) {
    QPointer<ProductsController> self(this);
    const std::pair<qint64, Cell> key{id, cell};
    cells_[key].running = true;
    for (;;) {
        bool taken = false;
        try {
            taken = co_await ProductsRemoteDatasource().updatePrice(
                id, change.minWholeSaleQty, change.price, change.qty, change.wholeSalePrice);
        } catch (const std::exception& error) {
            qWarning() << "changing a product's value failed:" << error.what();
        }
        if (!self)
            co_return;
        CellState& state = self->cells_[key];
        if (state.next) {
            change = *state.next;
            state.next.reset();
            continue;
        }
        state.running = false;
        if (!taken) {
            renderError(kProductChangeRefused);
            co_return;
        }
        if (change.qty) {
            const int row = self->meals.rowOf(id);
            const Number qty = *change.qty;
            self->meals.editAt(row, [&qty](MealModel& meal) {
                meal.availableQty = qty;
                meal.stockInitiated = true;
            });
            Q_EMIT self->updated();
        }
        co_return;
    }
}

QCoro::Task<> ProductsController::updateStatus(qint64 id, bool value) {
    QPointer<ProductsController> self(this);
    const int row = meals.rowOf(id);
    if (row < 0)
        co_return;
    const OptInt before = meals.at(row).status;
    meals.editAt(row, [value](MealModel& meal) { meal.status = value ? 1 : 0; });
    bool taken = false;
    try {
        taken = co_await ProductsRemoteDatasource().updateStatus(id, value);
    } catch (const std::exception& error) {
        qWarning() << "switching a product failed:" << error.what();
    }
    if (!self || taken)
        co_return;
    const int now = self->meals.rowOf(id);
    if (now >= 0 && self->meals.at(now).status == (value ? 1 : 0))
        self->meals.editAt(now, [before](MealModel& meal) { meal.status = before; });
    renderError(kProductChangeRefused);
}

void ProductsController::askDelete(qint64 id) {
    QPointer<ProductsController> self(this);
    areYouSure(
        [self, id] {
            pos::DialogService::instance()->closeTopDialog();
            if (self)
                pos::launch(self->deleteProduct(id), "deleting a product");
        },
        QStringLiteral("هل انت متأكد من رغبتك في حذف المنتج؟"), QStringLiteral("تنبيه!"));
}

QCoro::Task<> ProductsController::deleteProduct(qint64 id) {
    QPointer<ProductsController> self(this);
    const pos::HeldRows::Hold held = meals.deleting.hold(id);
    std::optional<ResponseModel> reply;
    try {
        reply = co_await ProductsRemoteDatasource().deleteProduct(id);
    } catch (const std::exception& error) {
        qWarning() << "deleting a product failed:" << error.what();
    }
    if (!self)
        co_return;
    if (!reply) {
        renderError(QStringLiteral("تعذر حذف المنتج"));
        co_return;
    }
    if (!reply->status) {
        renderError(reply->message);
        co_return;
    }
    co_await self->getMeals();
}
