/*
 * Ties minute counters to what is on screen: painting a cell reports its row, and a one-second
 * timer passes the visible rows on for refreshing.
 */
#include "app/core/widgets/counter_delegate.h"

#include "app/core/widgets/data_table.h"
#include "platform/core/clock.h"

using namespace std::chrono_literals;

namespace pos {

CounterDelegate::CounterDelegate(std::function<void(int row)> drawn, QObject* parent)
    : TextCellDelegate(parent)
    , drawn_(std::move(drawn)) {}

void CounterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    // Reported before drawing, on every repaint, so the callback must cope with the same row
    // repeatedly.
    drawn_(index.row());
    TextCellDelegate::paint(painter, option, index);
}

void refreshShownCounters(DataTable* table, Clock& clock,
                          std::function<void(int first, int last)> refresh) {
    clock.every(1s, table, [table, refresh = std::move(refresh)] {
        // A hidden table skips the tick, but the timer keeps running.
        if (!table->isVisible())
            return;
        const auto [first, last] = table->visibleRows();
        refresh(first, last);
    });
}

} // namespace pos
