#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace reading {

// An ISO-8601 date with an optional time ("2025-01-31", "2025-01-31 10:00:00",
// "2024-05-01T14:05:00.000000Z", "…+02:00"). A text with "Z" or an offset is held in UTC, one
// without a zone in local time. A bare time of day, or a date that does not exist, gives none.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

// As parseIsoDateTime, for getters that cannot do without the date: throws a ReadError naming the
// key when the text is absent or is no date-time.
QDateTime requireIsoDateTime(const std::optional<QString>& text, const char* key);

// "2025-01-31T09:30:00.000", with a trailing "Z" for a UTC value.
QString isoTextWithMilliseconds(const QDateTime& value);

// "2025-03-07": the year padded to four digits, month and day to two.
QString isoDateText(const QDateTime& value);

} // namespace reading
