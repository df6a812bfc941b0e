#pragma once

#include <QDateTime>

namespace pos {

// The date as the back-end takes it: "yyyy-MM-dd" in Western digits.
QString getDate(const QDate& date);
QString getDate(const QDateTime& moment);

// A time of day as the screens show it: "9:05 AM" (en_US, whatever the default locale).
QString shortTime(const QTime& time);

// Whether two moments fall on the same calendar day, whatever their times.
bool isSameDate(const QDateTime& a, const QDateTime& b);

} // namespace pos
