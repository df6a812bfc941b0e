/*
 * Builds the product table, its filter bar and the way into the product form, all working on one
 * ProductsController. An edit in a table cell goes from the delegate's callback to the controller
 * as a row number plus text; the row is turned into a product id only at that point, then a
 * request is launched. The table's callbacks hold the controller through a QPointer and do nothing
 * once it is gone, while the filters hold a plain reference. A saved form comes back through a
 * reload of the controller's list.
 */
#include "app/modules/products/widgets/products_parts.h"

#include "app/core/constants/colors.h"
#include "app/core/functions/number_input.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/branch_picker.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/modules/products/products_controller.h"
#include "app/modules/products/widgets/create_product.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr int kProductRowHeight = 56;
// Applies only to filters laid side by side; stacked ones are given no width.
constexpr int kProductFilterWidth = 168;

using Column = ProductRows::Column;

// The actions column needs the room because it holds three controls in one cell: the switch, edit
// and delete.
pos::ColumnWidth productColumnWidth(Column column) {
    switch (column) {
    case Column::name:
        return pos::ColumnWidth::large;
    case Column::actions:
        return pos::ColumnWidth::large;
    default:
        return pos::ColumnWidth::small;
    }
}

// A choice of a nullable flag: "any", 1 or 0.
QWidget* productFlagPicker(const QString& any, const QString& on, const QString& off, OptInt value,
                           std::function<void(OptInt)> onChanged, const QString& objectName,
                           bool stacked) {
    using Choice = OptInt;
    // The empty choice comes first and shares its text with the caption. It is a value of its own,
    // so picking it hands `onChanged` an empty OptInt, which is different from picking 0.
    auto* picker = new pos::DropDownButtonWidget<Choice>(
        {.value = Choice(value),
         .items = {{Choice(std::nullopt), any}, {Choice(1), on}, {Choice(0), off}},
         .onChanged = std::move(onChanged),
         .caption = any,
         .width = stacked ? std::nullopt : std::optional<int>(kProductFilterWidth)});
    picker->setObjectName(objectName);
    return picker;
}

} // namespace

// Either callback may be empty: createEditor connects just the ones that are set, and this is how
// a column chooses between sending on each change and sending on Enter.
ProductNumberDelegate::ProductNumberDelegate(std::function<void(int, const QString&)> onText,
                                             std::function<void(int, const QString&)> onSubmit,
                                             QObject* parent)
    : QStyledItemDelegate(parent)
    , onText_(std::move(onText))
    , onSubmit_(std::move(onSubmit)) {}

// The row is fixed when the editor opens, and both signals report that number. The editor is the
// context object of the connections, so they end when the view destroys it.
QWidget* ProductNumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("productCellEditor"));
    editor->setAlignment(Qt::AlignCenter);
    const int row = index.row();
    if (onText_) {
        // The callback is copied into a local so that the lambda owns it and does not reach back
        // into the delegate.
        auto onText = onText_;
        // textEdited fires for the user's changes but not for setText, so filling the editor in
        // setEditorData sends nothing. Typing 125 calls back three times, with 1, 12 and 125.
        connect(editor, &QLineEdit::textEdited, editor,
                [onText, row](const QString& text) { onText(row, text); });
    }
    if (onSubmit_) {
        auto onSubmit = onSubmit_;
        connect(editor, &QLineEdit::returnPressed, editor,
                [onSubmit, row, editor] { onSubmit(row, editor->text()); });
    }
    return editor;
}

// The cast relies on createEditor, which makes nothing but a QLineEdit.
void ProductNumberDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

// The override has to exist even though it is empty: the base class would write the editor's text
// into the model when the editor closes.
void ProductNumberDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // The rows keep the last number typed (see productsTable); text that is not a number leaves
    // the cell showing that number once the editor closes.
}

pos::DataTable* productsTable(ProductsController& c, bool narrow) {
    // The columns must be set before shownColumns() is read, because the widths and the delegate
    // indexes below both follow that list's order.
    c.meals.setColumns(ProductRows::columnsFor(isResetaurant(), narrow));
    const auto& shown = c.meals.shownColumns();
    std::vector<pos::ColumnWidth> widths;
    for (Column column : shown)
        widths.push_back(productColumnWidth(column));
    auto* table = new pos::DataTable(std::move(widths), 600, kProductRowHeight);
    table->setObjectName(QStringLiteral("productsTable"));
    table->setModel(&c.meals);
    table->setItemDelegate(new pos::SelectableTextDelegate(table));
    // Any trigger opens an editor, including a single move onto the cell, so no double click is
    // needed.
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QPointer<ProductsController> controller(&c);
    // Gives 0 when the controller is gone, when the row is outside the current list, or when the
    // product has no id. The range check matters because the list can be reloaded between drawing
    // a row and using it.
    auto idOf = [controller](int row) -> qint64 {
        return controller && row >= 0 && row < controller->meals.size()
                   ? controller->meals.at(row).id.value_or(0)
                   : 0;
    };
    // Makes the callback for one editable column. Text that readNumberInput gives no value for is
    // neither kept nor sent, so the last accepted number stays in the cell.
    auto cellSender = [controller, idOf](Column column) {
        return [controller, idOf, column](int row, const QString& text) {
            const std::optional<Number> value = pos::readNumberInput(text);
            if (!controller || !value)
                return;
            // The text is kept before the request starts, so the row does not wait for the answer.
            controller->meals.keepTyped(row, column, text);
            // One field is filled per edit and the others stay as PriceChange leaves them. The
            // last branch stands for the stock column, the only other one cellSender is called
            // with; a new editable column needs its own branch.
            PriceChange change;
            if (column == Column::price)
                change.price = value;
            else if (column == Column::wholeSalePrice)
                change.wholeSalePrice = value;
            else if (column == Column::minWholeSaleQty)
                change.minWholeSaleQty = value;
            else
                change.qty = value;
            pos::launch(controller->updatePrice(idOf(row), change), "a product's value");
        };
    };
    // The delegates get the table as parent because a view does not take ownership of the
    // delegates set on it.
    for (int i = 0; i < int(shown.size()); ++i) {
        switch (shown[size_t(i)]) {
        case Column::price:
        case Column::wholeSalePrice:
        case Column::minWholeSaleQty:
            table->setItemDelegateForColumn(
                i, new ProductNumberDelegate(cellSender(shown[size_t(i)]), {}, table));
            break;
        // Stock is sent on Enter alone: the first callback is left empty, so typing 125 sends one
        // quantity and not three.
        case Column::stock:
            table->setItemDelegateForColumn(
                i, new ProductNumberDelegate({}, cellSender(Column::stock), table));
            break;
        case Column::name:
            table->setItemDelegateForColumn(
                i, new pos::ActionCellDelegate(
                       {pos::CellPart::textButton(
                           {}, [idOf](int row) { openProductInvTransactions(int(idOf(row))); })},
                       table));
            break;
        case Column::actions: {
            pos::CellPart onOff = pos::CellPart::switchButton(
                ProductRows::activeRole, [controller, idOf](int row, bool on) {
                    if (controller)
                        pos::launch(controller->updateStatus(idOf(row), on), "a product's status");
                });
            // Checks the range itself instead of using idOf, since the form needs the whole
            // product. A wide table opens the form in a bottom sheet, a narrow one in a dialog.
            auto edit = [controller, narrow](int row) {
                if (controller && row >= 0 && row < controller->meals.size())
                    openProductForm(*controller, controller->meals.at(row), !narrow);
            };
            auto remove = [controller, idOf](int row) {
                if (controller)
                    controller->askDelete(idOf(row));
            };
            pos::CellPart removal =
                narrow ? pos::CellPart::iconButton(QStringLiteral("delete"), pos::redColor, remove)
                       : pos::CellPart::textButton(QStringLiteral("حذف"), remove, pos::redColor);
            // Ties the delete control to the row's idleRole; the switch and edit parts are given
            // no such role here.
            removal.enabledRole = pos::HeldRows::idleRole;
            std::vector<pos::CellPart> parts{
                onOff,
                narrow ? pos::CellPart::iconButton(QStringLiteral("edit"), pos::mainColor, edit)
                       : pos::CellPart::textButton(QStringLiteral("تعديل"), edit),
                removal};
            table->setItemDelegateForColumn(i,
                                            new pos::ActionCellDelegate(std::move(parts), table));
            break;
        }
        default:
            break;
        }
    }
    return table;
}

// The controller must outlive the widgets added here, as their callbacks and the search field
// point straight at it.
void addProductFilters(ProductsController& c, QVBoxLayout* into, bool stacked) {
    // Held as a plain QLayout so that the same addWidget calls below serve both the column and the
    // flowing line.
    QLayout* row = into;
    if (!stacked) {
        // Side by side while they fit the window, the others on the next line.
        auto* line = new QWidget;
        auto* flow = new pos::FlowLayout(line, 10);
        flow->setItemsOnLineBottom(true);
        into->addWidget(line);
        row = flow;
    }
    const std::optional<int> width =
        stacked ? std::nullopt : std::optional<int>(kProductFilterWidth);
    auto* branch = pos::branchPicker(
        c.restaurants(), c.selectedRestaurant(),
        [&c](const RestaurantModel& r) { c.chooseRestaurant(r); }, width);
    branch->setObjectName(QStringLiteral("branchFilter"));
    row->addWidget(branch);

    pos::FormTextFieldOptions search;
    search.label = QStringLiteral("بحث");
    search.controller = &c.searchController;
    search.required = false;
    search.width = width;
    auto* searchField = new pos::formTextField(search);
    searchField->setObjectName(QStringLiteral("searchField"));
    row->addWidget(searchField);

    using CategoryChoice = std::optional<CategoryModel>;
    // The leading empty choice is what lets the user drop the category filter again; it reaches
    // chooseCategory as an empty optional.
    std::vector<pos::DropDownItem<CategoryChoice>> categories{
        {CategoryChoice(std::nullopt), QStringLiteral("القسم")}};
    for (const CategoryModel& category : c.categories())
        categories.push_back({CategoryChoice(category), category.name.value_or(QString())});
    auto* category = new pos::DropDownButtonWidget<CategoryChoice>(
        {.value = CategoryChoice(c.selectedCategory()),
         .items = std::move(categories),
         .onChanged = [&c](const CategoryChoice& choice) { c.chooseCategory(choice); },
         .caption = QStringLiteral("القسم"),
         .width = width});
    category->setObjectName(QStringLiteral("categoryFilter"));
    row->addWidget(category);

    // In restaurant mode the stock and status filters are left out, and the barcode filter follows
    // the category directly.
    if (!isResetaurant()) {
        row->addWidget(productFlagPicker(
            QStringLiteral("المخزن"), QStringLiteral("تم الادخال"),
            QStringLiteral("لم يتم الادخال"), c.stockInitiated(),
            [&c](OptInt v) { c.chooseStockInitiated(v); }, QStringLiteral("stockFilter"), stacked));
        row->addWidget(productFlagPicker(
            QStringLiteral("الحالة"), QStringLiteral("نشط"), QStringLiteral("غير نشط"), c.status(),
            [&c](OptInt v) { c.chooseStatus(v); }, QStringLiteral("statusFilter"), stacked));
    }
    row->addWidget(productFlagPicker(
        QStringLiteral("التكويد"), QStringLiteral("تم التكويد"), QStringLiteral("لم يتم التكويد"),
        c.barcoded(), [&c](OptInt v) { c.chooseBarcoded(v); }, QStringLiteral("barcodedFilter"),
        stacked));
}

// An empty `meal` means a new product, which always opens in a dialog, whatever `inSheet` says,
// and is the only case that passes on the list's isInventory.
void openProductForm(ProductsController& c, std::optional<MealModel> meal, bool inSheet) {
    QPointer<ProductsController> controller(&c);
    // Runs after a successful save, by which time the controller may be gone with its screen; the
    // QPointer then turns the reload into nothing.
    auto reload = [controller] {
        if (controller)
            pos::launch(controller->getMeals(), "loading the products");
    };
    if (!meal) {
        showDefaultAlert(new CreateProduct(std::nullopt, reload, c.isInventory));
        return;
    }
    auto* form = new CreateProduct(std::move(meal), reload);
    if (inSheet) {
        if (auto* host = pos::OverlayHost::instance())
            host->showBottomSheet(form);
        else
            delete form;
        return;
    }
    showDefaultAlert(form);
}
