#include "app/modules/home/widgets/orders_table.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/counter_delegate.h"
#include "app/core/widgets/marked_text_delegate.h"
#include "app/core/widgets/text_cell_delegate.h"
#include "app/modules/home/widgets/order_row_delegates.h"

#include <QHeaderView>
#include <algorithm>

namespace {

constexpr int kBoardMinimumWidth = 600;
constexpr int kBoardRowHeight = 64;
constexpr qreal kMarkPoints = 14;
// A cell's padding above and below its text, as the tables' style sheet sets it, and a little air.
constexpr int kCellPadding = 12;

using W = pos::ColumnWidth;
// Right to left as the columns read: code, lines, the two counters, status, type, customer,
// payment, amount, actions.
const std::vector<W> columnWidths{W::small, W::large,  W::small, W::small, W::small,
                                  W::small, W::medium, W::small, W::small, W::medium};

// Every column but the order's lines: the longest text gives way to the others and wraps.
std::vector<int> wholeColumns() {
    std::vector<int> whole;
    for (int column = 0; column < OrderRowsModel::columnTotal; ++column)
        if (column != OrderRowsModel::linesColumn)
            whole.push_back(column);
    return whole;
}

} // namespace

OrdersTable::OrdersTable(pos::Clock& clock, QWidget* parent)
    : DataTable(columnWidths, kBoardMinimumWidth, kBoardRowHeight, parent)
    , rows_(new OrderRowsModel(clock, this)) {
    setObjectName(QStringLiteral("ordersTable"));
    setModel(rows_);
    // Every cell's text is laid out once per paint: a reload repaints a screenful of new rows.
    setItemDelegate(new pos::TextCellDelegate(this));
    // The headings of the narrow counter columns are the longest words over the least width, and
    // ten columns leave a narrow board little room for padding beside the texts.
    setStyleSheet(
        styleSheet() +
        QStringLiteral("QHeaderView::section{padding:6px 1px}"
                       "QTableView::item{border-bottom:1px solid #E0E0E0;padding:4px 1px}"));
    auto* counters = new pos::CounterDelegate([this](int row) { rows_->rowDrawn(row); }, this);
    setItemDelegateForColumn(OrderRowsModel::orderTimeColumn, counters);
    setItemDelegateForColumn(OrderRowsModel::deliveryTimeColumn, counters);
    setItemDelegateForColumn(
        OrderRowsModel::paymentColumn,
        new pos::MarkedTextDelegate({OrderRowsModel::scheduledMark, pos::redColor, kMarkPoints},
                                    this));
    verticalHeader()->setDefaultSectionSize(linesHeight(lines_));
    auto* actions = new ActionsDelegate(this);
    setItemDelegateForColumn(OrderRowsModel::actionsColumn, actions);
    connect(actions, &ActionsDelegate::viewPressed, this, &OrdersTable::openRequested);
    connect(actions, &ActionsDelegate::printPressed, this, &OrdersTable::printRequested);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == OrderRowsModel::codeColumn)
            Q_EMIT openRequested(index.data(OrderRowsModel::orderIdRole).toInt());
    });
    showWhole(wholeColumns(), lines_);
    // Measured again with each reload; a counter that takes another digit in between widens its
    // column only.
    connect(rows_, &QAbstractItemModel::modelReset, this, [this] {
        twoLinesWidth_.reset();
        fitRowLines();
    });
    pos::refreshShownCounters(this, clock,
                              [this](int first, int last) { rows_->refreshCounters(first, last); });
}

// A narrow payment column puts the scheduled mark on a line of its own, in its larger face: the
// rows hold such lines whole.
int OrdersTable::linesHeight(int lines) const {
    QFont mark = font();
    mark.setPointSizeF(kMarkPoints);
    return std::max(kBoardRowHeight, lines * std::max(fontMetrics().lineSpacing(),
                                                      QFontMetrics(mark).lineSpacing()) +
                                         kCellPadding);
}

void OrdersTable::resizeEvent(QResizeEvent* event) {
    DataTable::resizeEvent(event);
    fitRowLines();
}

// Two lines while the board is wide enough for every text on two, the order's lines too; three
// below that, so that the statuses, payments and amounts narrow and leave the lines their room.
void OrdersTable::fitRowLines() {
    if (!twoLinesWidth_)
        twoLinesWidth_ = leastWidth(2, {OrderRowsModel::linesColumn});
    const int lines = *twoLinesWidth_ <= viewport()->width() ? 2 : 3;
    if (lines == lines_)
        return;
    lines_ = lines;
    verticalHeader()->setDefaultSectionSize(linesHeight(lines_));
    showWhole(wholeColumns(), lines_);
}
