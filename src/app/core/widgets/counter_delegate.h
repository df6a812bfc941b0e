#pragma once

#include "app/core/widgets/text_cell_delegate.h"

#include <functional>

namespace pos {

class Clock;
class DataTable;

// Draws a minutes counter cell; drawing it is what starts its row's one-minute period, which
// `drawn` records (CounterPeriods::drawn).
class CounterDelegate : public TextCellDelegate {
public:
    CounterDelegate(std::function<void(int row)> drawn, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    std::function<void(int row)> drawn_;
};

// Once a second, while the table shows, hands `refresh` the rows it shows, so that the counters
// whose minute has turned redraw.
void refreshShownCounters(DataTable* table, Clock& clock,
                          std::function<void(int first, int last)> refresh);

} // namespace pos
