#pragma once

#include "platform/core/clock.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace pos {

// The minute counters of a list's rows, drawn without a timer per cell: each row's counters keep
// their own one-minute period from the row's first drawing, and a row that comes back in a reload
// (the same key) keeps the period it had.
class CounterPeriods {
public:
    explicit CounterPeriods(Clock& clock)
        : clock_(clock) {}

    // The list now holds rows with these keys, in order; a row without a key starts afresh.
    void reset(const std::vector<std::optional<qint64>>& keys);
    // The row is being drawn: its period starts at its first drawing.
    void drawn(int row);
    // Whether the row's minute has turned since it was last drawn.
    bool turned(int row) const;
    // The whole minutes since `start` that the row's counter shows; a start that could not be
    // read counts from the row's first drawing.
    int minutesSince(int row, const std::optional<QDateTime>& start) const;

    Clock& clock() const { return clock_; }

private:
    struct Period {
        std::optional<qint64> key = {};
        std::optional<QDateTime> firstDrawn = {};
        QDateTime drawnTick = {};
    };

    QDateTime utcNow() const;
    bool holds(int row) const { return row >= 0 && row < int(periods_.size()); }

    Clock& clock_;
    std::vector<Period> periods_;
};

} // namespace pos
