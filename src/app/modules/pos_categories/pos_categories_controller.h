#pragma once

#include "app/core/functions/latest_load.h"
#include "app/modules/pos_categories/category_rows.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

// The categories screen: the list narrowed by the filters the user sets, each filter read only
// when "بحث" loads the list again, and the deletion of a category.
class PosCategoriesController : public QObject {
    Q_OBJECT
public:
    explicit PosCategoriesController(QObject* parent = nullptr);

    // Starts the first load without waiting for it.
    void onInit();
    // The list for the filters set now. The parent filter holds for this load only: once the
    // reply is in, no parent is chosen any more. A failed load keeps the rows and the indicator
    // until a later load succeeds.
    QCoro::Task<> getData();
    // The code proposed for a new category: one above the highest whole-number code shown. The
    // table is sorted by code, highest first, on the way.
    QString getNextCode();
    // Asks first; "نعم" deletes the row's category.
    void askToDelete(int row);
    // Removes every row of that category once the back-end agrees; otherwise says it failed and
    // keeps the row. Its delete icon takes no press meanwhile.
    QCoro::Task<> deleteCategory(qint64 id);

    void setSearchKey(const QString& key);
    void setSelectedParent(std::optional<CategoryModel> parent);
    void setIsPos(bool isPos);
    void setIsInventory(bool isInventory);
    const std::optional<QString>& searchKey() const { return searchKey_; }

    pos::Observable<bool> isLoading{true};
    // While a load is on its way, answered or not: "بحث" takes no press meanwhile.
    pos::Observable<bool> isSearching{false};
    CategoryRows categories;
    pos::Observable<std::optional<CategoryModel>> selectedParent{std::nullopt};
    pos::Observable<bool> isPos{false};
    pos::Observable<bool> isInventory{false};

private:
    std::optional<QString> searchKey_;
    pos::LatestLoad loads_{{.failureMessage = QStringLiteral("تعذر تحميل الأقسام"),
                            .isLoading = &isLoading,
                            .onFailure = pos::FailedLoad::keepsLoading,
                            .isRunning = &isSearching}};
};
