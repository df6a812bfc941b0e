#include "app/modules/pos_categories/category_rows.h"

namespace {

using CategoryRow = const CategoryModel&;

// A flag's column: its truth under flagRole.
pos::TableColumn<CategoryModel> flagColumn(const QString& title, OptInt CategoryModel::*flag) {
    return {.title = title, .roles = [flag](CategoryRow r, int role) {
                return role == CategoryRows::flagRole ? QVariant(r.*flag == 1) : QVariant();
            }};
}

} // namespace

bool isMainCategory(const CategoryModel& category) {
    return !category.parentId || *category.parentId == 0;
}

CategoryRows::CategoryRows(QObject* parent)
    : ListModel(
          {{QStringLiteral("الاسم"), [](CategoryRow r) { return r.name.value_or(QString()); }},
           {QStringLiteral("النوع"),
            [](CategoryRow r) {
                return isMainCategory(r) ? QStringLiteral("رئيسي") : QStringLiteral("فرعي");
            }},
           flagColumn(QStringLiteral("نقطة البيع"), &CategoryModel::isPos),
           flagColumn(QStringLiteral("مخزن"), &CategoryModel::isInventory),
           {.roles =
                [this](CategoryRow r, int role) {
                    return role == pos::HeldRows::idleRole ? QVariant(!deleting.holds(r.id))
                                                           : QVariant();
                }}},
          parent) {
    deleting.redraws(this);
}
