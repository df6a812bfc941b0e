/*
 * Shows the cart as a table and lets the cashier change its lines. marketCartColumns maps the
 * controller's cart rows to columns, and delegates draw the buttons for the quantity and the
 * removal, whose taps call the controller. A tap elsewhere in a row hands its line to pickLine.
 * showPicked follows selectedLine and the cart, marks the picked row and shows or hides the
 * quantity field. The widget keeps no copy of the cart and looks lines up by row when a tap comes.
 */
#include "app/modules/new_order/widgets/market_selected_items_list_widget.h"

#include "app/core/functions/line_columns.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/records_model.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/till_parts.h"

#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

using W = pos::ColumnWidth;

constexpr int kMarketRowHeight = 44;
// Both numbers are places in the list that marketCartColumns builds: product 0, quantity 1, the
// priced columns, then the action. The action is column 5 only while pricedLineColumns gives three
// columns (2 + 3 = 5).
constexpr int kMarketQuantityColumn = 1;
constexpr int kMarketRemoveColumn = 5;

// The quantity cell tells whether its minus shows.
constexpr int kCanLowerRole = Qt::UserRole + 1;

// The market till's columns over the cart's rows.
pos::ListColumnsModel<CartLine>* marketCartColumns(const CartRows& cart, QObject* parent) {
    pos::TableColumns<CartLine> columns{
        {QStringLiteral("المنتج"),
         [](const CartLine& l) { return l->meal.name.value_or(QString()); }},
        {QStringLiteral("الكمية"), [](const CartLine& l) { return l->quantity.text(); },
         Qt::AlignCenter,
         [](const CartLine& l, int role) {
             // The minus is offered above one only: a quantity of 2 or 1.5 gives true, 1 or 0.5
             // gives false. Other roles get an empty QVariant.
             return role == kCanLowerRole ? QVariant(l->quantity.toDouble() > 1) : QVariant();
         }}};
    for (pos::TableColumn<CartLine>& priced : pricedLineColumns())
        columns.push_back(std::move(priced));
    // A heading and nothing more: the cells have no text function, and the delegate for
    // kMarketRemoveColumn supplies the button.
    columns.push_back({QStringLiteral("العملية")});
    return new pos::ListColumnsModel<CartLine>(cart, std::move(columns), parent);
}

} // namespace

MarketSelectedItemsListWidget::MarketSelectedItemsListWidget(NewOrderController& controller,
                                                             QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setObjectName(QStringLiteral("marketItems"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The table is built first, since showPicked and the scroll handler below use table_.
    column->addWidget(_buildSelectedItemsList(), 1);

    pos::FormTextFieldOptions options;
    options.hint = QStringLiteral("الكمية");
    // The field works on the controller's own text and focus objects through pointers, so the
    // controller can fill and focus it without knowing this widget.
    options.controller = &controller_.lineQuantityController;
    options.focusNode = &controller_.lineQuantityFocus;
    options.type = pos::KeyboardType::number;
    options.number = pos::NumberKind::decimal;
    options.required = false;
    QPointer<NewOrderController> till(&controller_);
    options.onConfirm = [till](const QString& text) {
        if (till)
            till->confirmLineQuantity(text);
    };
    quantity_ = new pos::formTextField(options);
    quantity_->setObjectName(QStringLiteral("lineQuantity"));
    column->addWidget(quantity_, 0, Qt::AlignLeading);

    pos::follow(controller_.selectedLine, this, [this] { showPicked(); });
    // A row removed above the picked line moves it: picked in row 2, it sits in row 1 once row 0
    // is gone. So its row is looked up again when the cart changes and not just on a new pick.
    pos::onRowsChanged(controller_.cart, this, [this] { showPicked(); });
    // The line a scan or a tap adds comes into view; the picked line stays picked.
    connect(&controller_.cart, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int, int last) {
                // The table lays its rows out later; the scroll range must hold the new one now.
                table_->doItemsLayout();
                table_->scrollTo(table_->model()->index(last, 0));
            });
}

pos::DataTable* MarketSelectedItemsListWidget::_buildSelectedItemsList() {
    table_ = new pos::DataTable({W::large, W::medium, W::small, W::small, W::small, W::small}, 600,
                                kMarketRowHeight);
    table_->setObjectName(QStringLiteral("marketItemsTable"));
    table_->useGreenHeading();
    table_->setModel(marketCartColumns(controller_.cart, table_));
    table_->setItemDelegateForColumn(0, new pos::SelectableTextDelegate(table_));
    QPointer<NewOrderController> till(&controller_);
    // Finds the line at the moment of the tap. A controller that is gone, or a row out of range
    // such as -1 or one past the end, gives nullptr, and the callers then do nothing.
    const auto lineAt = [till](int row) -> CartLine {
        if (!till || row < 0 || row >= till->cart.size())
            return nullptr;
        return till->cart.at(row);
    };
    pos::CellPart lower = pos::CellPart::iconButton(
        QStringLiteral("remove"), pos::mainColor, [till, lineAt](int row) {
            // Repeats the test behind kCanLowerRole, so a quantity of 1 is not lowered even if a
            // tap gets through.
            if (const CartLine line = lineAt(row); line && line->quantity.toDouble() > 1)
                till->changeItemQty(line, tillStep(line->quantity, -1));
        });
    // Has to be set before lower is moved into the list of parts below.
    lower.shownRole = kCanLowerRole;
    table_->setItemDelegateForColumn(
        kMarketQuantityColumn,
        new pos::ActionCellDelegate(
            {pos::CellPart::iconButton(QStringLiteral("add"), pos::mainColor,
                                       [till, lineAt](int row) {
                                           if (const CartLine line = lineAt(row))
                                               till->changeItemQty(line,
                                                                   tillStep(line->quantity, 1));
                                       }),
             pos::CellPart::textButton(
                 {}, [](int) {}, Qt::black),
             std::move(lower)},
            table_));
    table_->setItemDelegateForColumn(
        kMarketRemoveColumn,
        new pos::ActionCellDelegate(
            {pos::CellPart::iconButton(QStringLiteral("delete"), pos::redColor,
                                       [till, lineAt](int row) {
                                           if (const CartLine line = lineAt(row))
                                               till->removeMealFromCart(line);
                                       })},
            table_));
    connect(table_, &QAbstractItemView::clicked, this, [this, lineAt](const QModelIndex& index) {
        // Taps in these two columns belong to their buttons. Without this return, a tap on the
        // plus would also pick the line.
        if (index.column() == kMarketQuantityColumn || index.column() == kMarketRemoveColumn)
            return;
        if (const CartLine line = lineAt(index.row()))
            controller_.pickLine(line);
    });
    return table_;
}

// Without a row for the selected line there is no mark in the table and the quantity field is
// hidden.
void MarketSelectedItemsListWidget::showPicked() {
    const std::optional<int> row = controller_.cart.rowOf(controller_.selectedLine());
    table_->setPickedRow(row);
    quantity_->setVisible(row.has_value());
}

void MarketSelectedItemsListWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A quarter of the width, yet at least 120: a width of 800 gives 200, while 400 gives 120 and
    // not 100.
    quantity_->setFixedWidth(std::max(120, event->size().width() / 4));
}
