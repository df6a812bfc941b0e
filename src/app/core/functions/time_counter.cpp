#include "app/core/functions/time_counter.h"

#include "app/core/constants/colors.h"

namespace pos {

int timeCounterMinutes(const QDateTime& start, const QDateTime& now) {
    // Integer division truncates toward zero, as the minutes must.
    return int(start.msecsTo(now) / kTimeCounterPeriod.count());
}

QColor timeCounterColor(int minutes) {
    return minutes <= 30 ? greenColor : redColor;
}

QDateTime timeCounterLastTick(const QDateTime& firstShown, const QDateTime& now) {
    const qint64 elapsed = std::max<qint64>(0, firstShown.msecsTo(now));
    const qint64 period = kTimeCounterPeriod.count();
    return firstShown.addMSecs(elapsed / period * period);
}

} // namespace pos
