#pragma once

#include "app/models/menue/category_model.h"
#include "platform/core/held_rows.h"
#include "platform/core/list_model.h"

// The categories table: the name, main or sub-category, the two flags, whose cells carry their
// truth under flagRole for the view to draw as a box, and the actions, whose delete icon reads
// pos::HeldRows::idleRole.
class CategoryRows : public pos::ListModel<CategoryModel> {
public:
    enum Column { name, kind, isPos, isInventory, actions };
    static constexpr int flagRole = Qt::UserRole + 1;

    explicit CategoryRows(QObject* parent = nullptr);

    // The categories whose deletion is on its way.
    pos::HeldRows deleting;
};

// A category without a parent, or with parent 0, is a main category.
bool isMainCategory(const CategoryModel& category);
