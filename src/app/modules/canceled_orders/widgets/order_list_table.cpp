#include "app/modules/canceled_orders/widgets/order_list_table.h"

#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/counter_delegate.h"
#include "app/core/widgets/text_cell_delegate.h"
#include "app/services/navigation/route_openers.h"

#include <QHeaderView>
#include <algorithm>
#include <numeric>

namespace {

constexpr int kCanceledListMinimumWidth = 600;
constexpr int kCanceledListRowHeight = 56;
// A cell's padding above and below its text, as the tables' style sheet sets it, and a little air.
constexpr int kCellPadding = 12;
constexpr int kCellLines = 2;

std::vector<pos::ColumnWidth> widthsFor(size_t columns) {
    std::vector<pos::ColumnWidth> widths(columns, pos::ColumnWidth::small);
    if (!widths.empty())
        widths.front() = pos::ColumnWidth::large;
    return widths;
}

} // namespace

OrderListTable::OrderListTable(std::vector<OrderColumn> columns, pos::Clock& clock, QWidget* parent)
    : DataTable(widthsFor(columns.size()), kCanceledListMinimumWidth, kCanceledListRowHeight,
                parent)
    , rows_(new OrderColumnsModel(std::move(columns), clock, this)) {
    setObjectName(QStringLiteral("orderListTable"));
    setModel(rows_);
    // Eleven or twelve headings share the least width, with enough air between two of them that
    // neighbours never read as one heading.
    setStyleSheet(styleSheet() + QStringLiteral("QHeaderView::section{padding:6px 4px}"));
    // Their cells too: a state ("لم يتم التوصيل") or a product's name goes on over a second line,
    // which the rows are high enough to hold, instead of ending in an ellipsis on the first.
    setItemDelegate(new pos::TextCellDelegate(this));
    verticalHeader()->setDefaultSectionSize(
        std::max(kCanceledListRowHeight, kCellLines * fontMetrics().lineSpacing() + kCellPadding));
    // Every cell shows whole on those lines, a time as it came, seconds and all: where the
    // columns need more than the window, the table scrolls sideways.
    std::vector<int> whole(size_t(rows_->columnCount()));
    std::iota(whole.begin(), whole.end(), 0);
    showWhole(std::move(whole), kCellLines);
    const int code = rows_->columnOf(OrderColumn::code);
    if (code >= 0)
        setItemDelegateForColumn(
            code, new pos::ActionCellDelegate(
                      {pos::CellPart::textButton(
                          {},
                          [this](int row) {
                              const QModelIndex cell = rows_->index(row, 0);
                              openOrderDetails(cell.data(OrderColumnsModel::orderIdRole).toInt());
                          })},
                      this));
    const int counter = rows_->columnOf(OrderColumn::deliveryCounter);
    if (counter < 0)
        return;
    setItemDelegateForColumn(
        counter, new pos::CounterDelegate([this](int row) { rows_->rowDrawn(row); }, this));
    pos::refreshShownCounters(this, clock,
                              [this](int first, int last) { rows_->refreshCounters(first, last); });
}
