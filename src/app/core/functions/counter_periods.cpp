#include "app/core/functions/counter_periods.h"

#include "app/core/functions/time_counter.h"

#include <QHash>

namespace pos {

// Periods are kept and worked out in UTC: the same instants, without a time-zone lookup for every
// sum on every counter drawn.
QDateTime CounterPeriods::utcNow() const {
    return clock_.now().toUTC();
}

void CounterPeriods::reset(const std::vector<std::optional<qint64>>& keys) {
    QHash<qint64, QDateTime> drawn;
    for (const Period& period : periods_)
        if (period.key && period.firstDrawn)
            drawn.insert(*period.key, *period.firstDrawn);
    const QDateTime now = utcNow();
    std::vector<Period> periods;
    periods.reserve(keys.size());
    for (const std::optional<qint64>& key : keys) {
        Period period{.key = key};
        if (key) {
            const auto found = drawn.constFind(*key);
            if (found != drawn.constEnd()) {
                period.firstDrawn = *found;
                period.drawnTick = timeCounterLastTick(*found, now);
            }
        }
        periods.push_back(std::move(period));
    }
    periods_ = std::move(periods);
}

void CounterPeriods::drawn(int row) {
    if (!holds(row))
        return;
    Period& period = periods_[size_t(row)];
    const QDateTime now = utcNow();
    if (!period.firstDrawn)
        period.firstDrawn = now;
    period.drawnTick = timeCounterLastTick(*period.firstDrawn, now);
}

bool CounterPeriods::turned(int row) const {
    if (!holds(row))
        return false;
    const Period& period = periods_[size_t(row)];
    return period.firstDrawn &&
           timeCounterLastTick(*period.firstDrawn, utcNow()) != period.drawnTick;
}

int CounterPeriods::minutesSince(int row, const std::optional<QDateTime>& start) const {
    const QDateTime now = utcNow();
    const QDateTime firstDrawn = holds(row) ? periods_[size_t(row)].firstDrawn.value_or(now) : now;
    return timeCounterMinutes(start.value_or(firstDrawn), timeCounterLastTick(firstDrawn, now));
}

} // namespace pos
