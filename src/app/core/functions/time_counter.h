#pragma once

#include <QColor>
#include <QDateTime>
#include <chrono>

namespace pos {

// A minutes-since counter is recomputed once a period, counted from when it was first shown.
inline constexpr std::chrono::milliseconds kTimeCounterPeriod{60'000};

// Whole minutes from `start` to `now`, truncated toward zero (negative for a future start).
int timeCounterMinutes(const QDateTime& start, const QDateTime& now);

// Green up to 30 minutes, red from 31 on.
QColor timeCounterColor(int minutes);

// The moment a counter first shown at `firstShown` last recomputed, as of `now`: lists that draw
// many counters without a timer each use it so that every counter keeps its own period.
QDateTime timeCounterLastTick(const QDateTime& firstShown, const QDateTime& now);

} // namespace pos
