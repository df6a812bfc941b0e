#include "app/modules/pos_categories/pos_categories_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/category_remote_datasource.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QPointer>
#include <algorithm>

namespace {

// The whole number a code is sorted by: 0 without a code, 1 for one that is not a number.
qint64 sortKey(const CategoryModel& category) {
    if (!category.code)
        return 0;
    bool whole = false;
    const qint64 key = category.code->toLongLong(&whole);
    return whole ? key : 1;
}

} // namespace

PosCategoriesController::PosCategoriesController(QObject* parent)
    : QObject(parent) {}

void PosCategoriesController::onInit() {
    pos::launch(getData(), "loading the categories");
}

QCoro::Task<> PosCategoriesController::getData() {
    CategoryFilters filters{.isInventory = isInventory(),
                            .isPos = isPos(),
                            .key = searchKey_,
                            .parentId = selectedParent() ? selectedParent()->id : std::nullopt};
    auto show = [this](std::vector<CategoryModel> list) {
        categories.setRows(std::move(list));
        selectedParent.set(std::nullopt);
    };
    co_await loads_.run(CategoryRemoteDatasource().getCategories(filters), show);
}

QString PosCategoriesController::getNextCode() {
    std::vector<CategoryModel> rows = categories.rows();
    std::stable_sort(rows.begin(), rows.end(), [](const CategoryModel& a, const CategoryModel& b) {
        return sortKey(a) > sortKey(b);
    });
    const int count = int(rows.size());
    categories.setRows(rows);
    if (rows.empty())
        return QString::number(count + 1);
    bool whole = false;
    const qint64 highest = rows.front().code.value_or(QStringLiteral("1")).toLongLong(&whole);
    return whole ? QString::number(highest + 1) : QString::number(count + 1);
}

void PosCategoriesController::askToDelete(int row) {
    if (row < 0 || row >= categories.size() || !categories.at(row).id)
        return;
    const qint64 id = *categories.at(row).id;
    QPointer<PosCategoriesController> self(this);
    areYouSure(
        [self, id] {
            pos::DialogService::instance()->closeTopDialog();
            if (self)
                pos::launch(self->deleteCategory(id), "deleting a category");
        },
        QStringLiteral("سيتم حذف القسم نهائيا!"), QStringLiteral("تنبيه"));
}

QCoro::Task<> PosCategoriesController::deleteCategory(qint64 id) {
    QPointer<PosCategoriesController> self(this);
    const pos::HeldRows::Hold held = categories.deleting.hold(id);
    const bool deleted = co_await CategoryRemoteDatasource().deleteCategory(id);
    if (!self)
        co_return;
    if (!deleted) {
        renderError(QStringLiteral("حدث خطأ ما"));
        co_return;
    }
    for (int row = categories.size() - 1; row >= 0; --row) {
        if (categories.at(row).id == id)
            categories.removeAt(row);
    }
}

void PosCategoriesController::setSearchKey(const QString& key) {
    searchKey_ = key;
}

void PosCategoriesController::setSelectedParent(std::optional<CategoryModel> parent) {
    selectedParent.set(std::move(parent));
}

void PosCategoriesController::setIsPos(bool value) {
    isPos.set(value);
}

void PosCategoriesController::setIsInventory(bool value) {
    isInventory.set(value);
}
