#include "app/core/widgets/time_counter.h"

#include "app/core/functions/time_counter.h"

namespace pos {

TimeCounter::TimeCounter(QDateTime startTime, Clock& clock, QWidget* parent)
    : label(QString(), {}, parent)
    , startTime_(std::move(startTime))
    , clock_(clock) {}

void TimeCounter::showEvent(QShowEvent* event) {
    label::showEvent(event);
    if (started_)
        return;
    started_ = true;
    recompute();
    clock_.every(kTimeCounterPeriod, this, [this] {
        if (isVisible())
            recompute();
    });
}

void TimeCounter::recompute() {
    minutes_ = timeCounterMinutes(startTime_, clock_.now());
    setText(QString::number(minutes_));
    setTextColor(timeCounterColor(minutes_));
}

} // namespace pos
