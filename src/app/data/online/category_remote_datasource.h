#pragma once

#include "app/models/menue/category_model.h"

#include <qcoro/qcorofwd.h>
#include <vector>

struct CategoryFilters {
    std::optional<bool> isInventory = {};
    std::optional<bool> isPos = {};
    OptText key = {};
    OptInt parentId = {};
};

// The category list and its changes. Holds nothing: make one for each call.
class CategoryRemoteDatasource {
public:
    using Filters = CategoryFilters;

    QCoro::Task<std::vector<CategoryModel>> getCategories(Filters filters = {});
    QCoro::Task<std::vector<CategoryModel>> getSubCategories(OptInt parentId);
    // Never fails: false unless the back-end answers a "status" of true.
    QCoro::Task<bool> deleteCategory(qint64 id);
};
