/*
 * Lays out the product picker and keeps it in step with its controller. The search, barcode and
 * choice inputs call the controller, and its observables come back as signals that rebuild the
 * choices, swap the table for a progress indicator and mark the picked row. The first show
 * launches start(), so building the widget requests nothing. Typed and scanned barcodes both end
 * in lookUpBarcode(), and the product form launches a new search when it calls back.
 */
#include "app/modules/pickers/widgets/search_products_widget.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/records_model.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/modules/pickers/search_products_controller.h"
#include "app/modules/pickers/widgets/picker_table.h"
#include "app/modules/products/widgets/create_product.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/barcode_listener.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using pickers::kRowHeight;
using pickers::kTableMinimumWidth;
using W = pos::ColumnWidth;

// An absent wholesale price or quantity reads as 0 in the table instead of leaving the cell empty.
QString numberOrZero(const OptNumber& number) {
    return number ? number->text() : QStringLiteral("0");
}

// The model reads controller.meals and has the controller as its parent, so it does not outlive
// the list it shows. The order of the five columns has to match the widths given to the table in
// the constructor.
pos::RecordsModel<MealModel>* productRows(SearchProductsController& controller) {
    using Row = const MealModel&;
    return new pos::RecordsModel<MealModel>(
        controller.meals,
        {{QStringLiteral("الاسم"), [](Row m) { return m.name.value_or(QString()); }},
         {QStringLiteral("السعر"), [](Row m) { return pos::decimalText(m.price.value_or(0)); }},
         {QStringLiteral("سعر الجملة"), [](Row m) { return numberOrZero(m.wholeSalePrice); }},
         {QStringLiteral("اقل عدد للجملة"), [](Row m) { return numberOrZero(m.wholeSaleQty); }},
         {QStringLiteral("الباركود"), [](Row m) { return m.barcode.value_or(QString()); }}},
        &controller);
}

// The choice of one of the controller's records by name, built anew in place of the old one
// whenever the controller replaces the list.
template <typename T>
pos::DropDownButtonWidget<T>* choice(pos::DropDownButtonWidget<T>* old, const QString& objectName,
                                     const QString& caption, const std::vector<T>& records,
                                     const std::optional<T>& value,
                                     std::function<void(const T&)> onChanged) {
    // A record without a name still gets an entry, with an empty caption, so the items stay one
    // for one with the records.
    std::vector<pos::DropDownItem<T>> items;
    for (const T& record : records)
        items.push_back({record, record.name.value_or(QString())});
    auto* fresh = new pos::DropDownButtonWidget<T>({.value = value,
                                                    .items = std::move(items),
                                                    .onChanged = std::move(onChanged),
                                                    .caption = caption});
    fresh->setObjectName(objectName);
    // On the first call there is no old widget, and the constructor places the new one. Later
    // calls put it where the old one stood.
    if (old) {
        // The choices sit in a row nested inside the column layout, while parentWidget()->layout()
        // is the column itself. replaceWidget() searches nested layouts by default and so finds
        // them. The layout item it returns belongs to the caller, hence the delete.
        delete old->parentWidget()->layout()->replaceWidget(old, fresh);
        // It may be the one whose pick replaced the list.
        old->deleteLater();
    }
    return fresh;
}

// Both widgets get the same stretch and so share the width evenly; without a second one, the first
// takes the whole row.
QHBoxLayout* row(QWidget* first, QWidget* second) {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(10);
    layout->addWidget(first, 1, Qt::AlignBottom);
    if (second)
        layout->addWidget(second, 1, Qt::AlignBottom);
    return layout;
}

} // namespace

SearchProductsWidget::SearchProductsWidget(std::function<void(const MealModel&)> onSelect,
                                           bool showSearchField, pos::Clock& clock, QWidget* parent)
    : QWidget(parent)
    , controller_(new SearchProductsController(std::move(onSelect), this)) {
    setObjectName(QStringLiteral("searchProducts"));
    auto& c = *controller_;

    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    // Adding and editing products is offered only to users with the data entry permission; the
    // others get the picker without these buttons.
    if (checkPermission({permission::dataentry}))
        column->addWidget(catalogueButtons());
    column->addWidget(pos::divider());

    // Called before the row is laid out, because row() needs an existing categoryChoice_. The list
    // is still empty here, and the widget is replaced once the categories arrive.
    rebuildCategories();
    if (showSearchField) {
        pos::FormTextFieldOptions search;
        search.label = QStringLiteral("بحث");
        search.controller = &c.searchInput;
        search.focusNode = &c.searchFocus;
        // The typed text only goes into the controller; confirming the field is what launches the
        // search. search() reads that stored text and not the field, which it empties after a
        // successful reply.
        search.action = [&c](const QString& text) { c.setSearchText(text); };
        search.onConfirm = [&c](const QString&) { pos::launch(c.search(), "product search"); };
        searchField_ = new pos::formTextField(search);
        searchField_->setObjectName(QStringLiteral("searchField"));
    }
    column->addLayout(row(categoryChoice_, searchField_));

    rebuildBranches();
    pos::FormTextFieldOptions barcode;
    barcode.label = QStringLiteral("باركود");
    barcode.controller = &c.barcodeInput;
    barcode.onConfirm = [&c](const QString& code) {
        pos::launch(c.lookUpBarcode(code), "barcode lookup");
    };
    barcodeField_ = new pos::formTextField(barcode);
    barcodeField_->setObjectName(QStringLiteral("barcodeField"));
    column->addLayout(row(branchChoice_, barcodeField_));

    auto* listener = new pos::BarcodeListener(
        this, [this](const QString& code) { scanned(code); }, clock);
    listener->setBox(barcodeField_);

    // One width per column of productRows(), in the same order: name, price, wholesale price,
    // least wholesale quantity, barcode.
    table_ = new pos::DataTable({W::large, W::small, W::small, W::medium, W::medium},
                                kTableMinimumWidth, kRowHeight);
    table_->setObjectName(QStringLiteral("productsTable"));
    table_->setModel(productRows(c));
    table_->setItemDelegate(new pos::SelectableTextDelegate(table_));
    // Only the row number is passed on, so the table has to show `meals` in the controller's own
    // order. Sorting the view without mapping the index back would pick another product.
    connect(table_, &QAbstractItemView::clicked, this,
            [&c](const QModelIndex& index) { c.pick(index.row()); });
    results_ = new QStackedWidget;
    // The order matters: the table is page 0 and the indicator page 1, the numbers the isLoading
    // handler switches between.
    results_->addWidget(table_);
    results_->addWidget(new pos::ProgressIndicator);
    column->addWidget(results_, 1);

    connect(&c.categories, &pos::ObservableBase::changed, this,
            &SearchProductsWidget::rebuildCategories);
    connect(&c.selectedCategory, &pos::ObservableBase::changed, this,
            [this] { categoryChoice_->setValue(controller_->selectedCategory()); });
    connect(&c.restaurants, &pos::ObservableBase::changed, this,
            &SearchProductsWidget::rebuildBranches);
    // start() sets the branch list first and the chosen branch second, so the drop-down has been
    // rebuilt with the new items by the time this selects one of them.
    connect(&c.selectedRestaurant, &pos::ObservableBase::changed, this,
            [this] { branchChoice_->setValue(controller_->selectedRestaurant()); });
    connect(&c.isLoading, &pos::ObservableBase::changed, this,
            [this] { results_->setCurrentIndex(controller_->isLoading() ? 1 : 0); });
    // The mark depends on both the rows and the picked product, so a change of either one
    // recomputes it. After a search, the same product may stand in another row or in none.
    connect(&c.meals, &pos::ObservableBase::changed, this, &SearchProductsWidget::showPickedRow);
    connect(&c.selectedMeal, &pos::ObservableBase::changed, this,
            &SearchProductsWidget::showPickedRow);
}

QWidget* SearchProductsWidget::catalogueButtons() {
    auto* buttons = new QWidget;
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new pos::appButton({.caption = QStringLiteral("اضافة منتج"),
                                          .onTap = [this] { openProductForm(std::nullopt); },
                                          .height = 44}));
    layout->addWidget(new pos::appButton({.caption = QStringLiteral("تعديل منتج"),
                                          .onTap =
                                              [this] {
                                                  // Read at the moment of the tap, so the form opens
                                                  // with the latest pick. Products handed over by a
                                                  // barcode lookup do not count, as that leaves
                                                  // selectedMeal alone.
                                                  const auto& picked = controller_->selectedMeal();
                                                  if (!picked)
                                                      renderError(QStringLiteral("اختر المنتج!"));
                                                  else
                                                      openProductForm(*picked);
                                              },
                                          .color = pos::secondaryColor,
                                          .height = 44}));
    return buttons;
}

QSize SearchProductsWidget::sizeHint() const {
    return {900, 600};
}

void SearchProductsWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again. The flag keeps a later one from
    // reloading the lists and resetting the chosen branch to the first.
    if (started_)
        return;
    started_ = true;
    pos::launch(controller_->start(), "product picker start");
}

void SearchProductsWidget::rebuildCategories() {
    auto& c = *controller_;
    // The current choice is passed in again, so a rebuilt drop-down still shows it. The old widget
    // goes in and the new one comes out, which keeps categoryChoice_ pointing at the one in the
    // layout.
    categoryChoice_ = choice<CategoryModel>(
        categoryChoice_, QStringLiteral("categoryChoice"), QStringLiteral("الفئة"), c.categories(),
        c.selectedCategory(), [&c](const CategoryModel& v) { c.chooseCategory(v); });
}

void SearchProductsWidget::rebuildBranches() {
    auto& c = *controller_;
    branchChoice_ = choice<RestaurantModel>(
        branchChoice_, QStringLiteral("branchChoice"), QStringLiteral("الفرع"), c.restaurants(),
        c.selectedRestaurant(), [&c](const RestaurantModel& v) { c.chooseBranch(v); });
}

void SearchProductsWidget::showPickedRow() {
    // The row is looked up by id and not remembered as a number: if product 8 moves from row 2 to
    // row 5 after a search, the mark follows it.
    table_->setPickedRow(pos::rowWithId(controller_->meals(), controller_->selectedMeal()));
}

void SearchProductsWidget::scanned(const QString& code) {
    pos::launch(controller_->lookUpBarcode(code), "barcode lookup");
}

void SearchProductsWidget::openProductForm(std::optional<MealModel> meal) {
    // The form's callback may come after the picker has gone, so it holds a weak pointer to the
    // controller and does nothing without it. Otherwise the search runs again with the current
    // category, branch and text, which brings the changed products into the table.
    QPointer<SearchProductsController> picker(controller_);
    showDefaultAlert(new CreateProduct(std::move(meal), [picker] {
        if (picker)
            pos::launch(picker->search(), "product search");
    }));
}
