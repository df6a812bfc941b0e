#pragma once

#include "app/models/menue/meal_model.h"
#include "platform/core/clock.h"

#include <QWidget>
#include <functional>
#include <optional>

class QStackedWidget;
class SearchProductsController;
struct CategoryModel;
struct RestaurantModel;

namespace pos {
class DataTable;
class formTextField;
template <typename T> class DropDownButtonWidget;
} // namespace pos

// The product picker of the tills, the inventory forms and the product screens: the vendor's
// products by category, branch and text, or a scanned barcode wherever the keyboard focus is.
// It loads its choices when first shown and never closes itself.
class SearchProductsWidget : public QWidget {
    Q_OBJECT
public:
    // `onSelect` receives the product of each tap on a row and of each scan that finds one.
    // `showSearchField` adds the text search input "بحث". `clock` times a scanner's bursts.
    SearchProductsWidget(std::function<void(const MealModel&)> onSelect, bool showSearchField,
                         pos::Clock& clock = pos::Clock::system(), QWidget* parent = nullptr);

    SearchProductsController& controller() const { return *controller_; }
    pos::DataTable* table() const { return table_; }
    // Shown in a sheet or beside a till's cart: room for a page of rows.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* catalogueButtons();
    void rebuildCategories();
    void rebuildBranches();
    void showPickedRow();
    void scanned(const QString& code);
    void openProductForm(std::optional<MealModel> meal);

    SearchProductsController* controller_;
    pos::formTextField* searchField_ = nullptr;
    pos::formTextField* barcodeField_ = nullptr;
    pos::DropDownButtonWidget<CategoryModel>* categoryChoice_ = nullptr;
    pos::DropDownButtonWidget<RestaurantModel>* branchChoice_ = nullptr;
    QStackedWidget* results_ = nullptr;
    pos::DataTable* table_ = nullptr;
    bool started_ = false;
};
