#pragma once

#include "app/models/menue/category_model.h"
#include "app/models/menue/meal_model.h"
#include "platform/core/list_model.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace pos {
class AspectGrid;
class DataTable;
} // namespace pos

// The products of the barcode screen's table: code, name, description, price, barcode and "حذف".
class BarcodeMealRows : public pos::ListModel<MealModel> {
public:
    enum Column { code, name, description, price, barcode, actions };
    explicit BarcodeMealRows(QObject* parent = nullptr);
};

struct MenueItemsOptions {
    // A table of products (the wide form) or a grid of cards.
    bool showTable = false;
    // One column of cards when set, three otherwise.
    bool isMobile = false;
    std::function<void(qint64)> onCategorySelected{};
    std::function<void(const MealModel&)> onMealSelected{};
    // The table's "حذف", with the product's id (0 when it has none).
    std::function<void(qint64)> onRemove{};
    // Shown in a row above the chips.
    std::vector<QWidget*> filters{};
};

// The chips of the categories ("الكل" first) over the products, as a table or as cards.
class MenueItems : public QWidget {
    Q_OBJECT
public:
    explicit MenueItems(MenueItemsOptions options, QWidget* parent = nullptr);

    // The chips after "الكل"; the one of `selectedCategoryId` (0: "الكل") is highlighted.
    void setCategories(const std::vector<CategoryModel>& categories, qint64 selectedCategoryId);
    void setMeals(const std::vector<MealModel>& meals);
    void setSelectedMeal(const std::optional<MealModel>& meal);

    pos::DataTable* table() const { return table_; }
    QWidget* chips() const { return chips_; }
    QWidget* cards() const { return cards_; }

private:
    void showSelected();

    MenueItemsOptions options_;
    QWidget* chips_;
    BarcodeMealRows rows_;
    pos::DataTable* table_ = nullptr;
    QWidget* cards_ = nullptr;
    pos::AspectGrid* grid_ = nullptr;
    OptInt selectedMealId_;
};
