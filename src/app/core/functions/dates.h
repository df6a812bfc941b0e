#pragma once

#include <QDateTime>
#include <optional>

namespace pos {

// The date as the back-end takes it: "yyyy-MM-dd" in Western digits.
QString getDate(const QDate& date);
QString getDate(const QDateTime& moment);

// A time of day as the Arabic screens show it: "9:05 ص", "2:30 م", with Latin digits as every
// other number on the screens.
QString shortTime(const QTime& time);

// Whether two moments fall on the same calendar day, whatever their times.
bool isSameDate(const QDateTime& a, const QDateTime& b);

// A picked day replaces a date box's moment with the day's midnight; no day leaves it.
template <typename Moment> void setDay(Moment& moment, const std::optional<QDate>& day) {
    if (day)
        moment.set(day->startOfDay());
}

} // namespace pos
