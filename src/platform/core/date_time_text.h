#pragma once

#include <QDateTime>
#include <QString>

namespace pos {

// The one text form of a date and time in request bodies: "2024-01-05 13:04:05.000", followed
// by three digits of microseconds when `microseconds` (0 to 999, below the millisecond) is not
// zero. The value is written in its own time zone, without an offset.
QString dateTimeText(const QDateTime& value, int microseconds = 0);

} // namespace pos
