#include "app/models/reading/iso_date_time.h"

#include "app/models/reading/read_error.h"

#include <algorithm>

namespace reading {

namespace {

// What an ISO-8601 text names, read by hand (a regular expression cost more than the rest of an
// order's reading): [+-]?Y{4,6} -?MM -?DD, then optionally [ T]hh(:?mm(:?ss([.,]f+)?)?)? with a
// zone ( ?[zZ] or ?[+-]hh(:?mm)?), and nothing after but one final line feed.
struct IsoParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool zoned = false;
    int offsetSeconds = 0; // east of UTC
};

class IsoReader {
public:
    explicit IsoReader(const QString& text)
        : text_(text) {}

    std::optional<IsoParts> read() {
        const qsizetype start = at(0) == u'+' || at(0) == u'-' ? 1 : 0;
        qsizetype digits = 0;
        while (digit(start + digits))
            ++digits;
        // The year takes as many digits as it can while the rest still reads.
        for (qsizetype yearDigits = std::min<qsizetype>(digits, 6); yearDigits >= 4; --yearDigits) {
            IsoParts parts;
            parts.year = number(0, start + yearDigits); // the sign included
            if (readDate(start + yearDigits, parts))
                return parts;
        }
        return std::nullopt;
    }

private:
    char16_t at(qsizetype i) const { return i < text_.size() ? text_[i].unicode() : u'\0'; }
    bool digit(qsizetype i) const { return at(i) >= u'0' && at(i) <= u'9'; }
    bool twoDigits(qsizetype i) const { return digit(i) && digit(i + 1); }
    // The digits from `from` to `to`, after a sign where there is one; read by hand, as a
    // conversion through the locale's number reading cost more than the rest of a stamp.
    int number(qsizetype from, qsizetype to) const {
        const bool negative = at(from) == u'-';
        if (negative || at(from) == u'+')
            ++from;
        int value = 0;
        for (; from < to; ++from)
            value = value * 10 + (at(from) - u'0');
        return negative ? -value : value;
    }
    bool ends(qsizetype i) const {
        return i == text_.size() || (i == text_.size() - 1 && at(i) == u'\n');
    }
    // An optional separator, then two digits; the position after them, or none.
    std::optional<qsizetype> pair(qsizetype i, char16_t separator) const {
        const qsizetype from = at(i) == separator ? i + 1 : i;
        if (!twoDigits(from))
            return std::nullopt;
        return from + 2;
    }

    bool readDate(qsizetype i, IsoParts& parts) const {
        const auto month = pair(i, u'-');
        if (!month)
            return false;
        const auto day = pair(*month, u'-');
        if (!day)
            return false;
        parts.month = number(*month - 2, *month);
        parts.day = number(*day - 2, *day);
        if (ends(*day))
            return true;
        return (at(*day) == u' ' || at(*day) == u'T') && readTime(*day + 1, parts);
    }

    bool readTime(qsizetype i, IsoParts& parts) const {
        if (!twoDigits(i))
            return false;
        parts.hour = number(i, i + 2);
        i += 2;
        if (const auto minute = pair(i, u':')) {
            parts.minute = number(*minute - 2, *minute);
            i = *minute;
            if (const auto second = pair(i, u':')) {
                parts.second = number(*second - 2, *second);
                i = *second;
                if ((at(i) == u'.' || at(i) == u',') && digit(i + 1)) {
                    qsizetype end = i + 1;
                    while (digit(end))
                        ++end;
                    // Milliseconds: the first three digits, padded with zeros.
                    for (qsizetype d = i + 1; d < i + 4; ++d)
                        parts.millisecond = parts.millisecond * 10 + (d < end ? at(d) - u'0' : 0);
                    i = end;
                }
            }
        }
        return ends(i) || readZone(i, parts);
    }

    bool readZone(qsizetype i, IsoParts& parts) const {
        if (at(i) == u' ')
            ++i;
        if (at(i) == u'z' || at(i) == u'Z') {
            parts.zoned = true;
            return ends(i + 1);
        }
        if (at(i) != u'+' && at(i) != u'-')
            return false;
        const bool west = at(i) == u'-';
        if (!twoDigits(i + 1))
            return false;
        int offset = number(i + 1, i + 3) * 3600;
        i += 3;
        if (const auto minutes = pair(i, u':')) {
            offset += number(*minutes - 2, *minutes) * 60;
            i = *minutes;
        }
        parts.zoned = true;
        parts.offsetSeconds = west ? -offset : offset;
        return ends(i);
    }

    const QString& text_;
};

// A local date and time. Qt works out the instant with the C library's local time conversion,
// which costs more than the rest of reading a stamp; the stamps of a reply mostly fall on a few
// days, so each thread remembers the instant of the last day's midnight, and on a day whose
// offset from UTC is the same at both its midnights the instant is that midnight's plus the time
// of day. A time that does not then read back as itself (the day changed its offset twice), and
// any time of a day that changes its offset, is left to Qt.
QDateTime convertedLocalDateTime(QDate date, QTime time) {
    struct Day {
        QDate date;
        qint64 midnight = 0; // milliseconds since the epoch
        bool steady = false;
    };
    thread_local Day last;
    if (last.date != date) {
        const QDateTime midnight(date, QTime(0, 0), Qt::LocalTime);
        const QDateTime next(date.addDays(1), QTime(0, 0), Qt::LocalTime);
        last = {date, midnight.toMSecsSinceEpoch(),
                midnight.isValid() && next.isValid() && midnight.time() == QTime(0, 0) &&
                    midnight.offsetFromUtc() == next.offsetFromUtc()};
    }
    if (last.steady) {
        QDateTime result = QDateTime::fromMSecsSinceEpoch(
            last.midnight + time.msecsSinceStartOfDay(), Qt::LocalTime);
        if (result.date() == date && result.time() == time)
            return result;
    }
    return QDateTime(date, time, Qt::LocalTime);
}

QDateTime localDateTime(QDate date, QTime time) {
    // The last stamp read on this thread, which the records of a list often repeat (the slot
    // several orders are scheduled for): each conversion of Qt's takes a lock that every thread
    // reading stamps at once waits on in turn.
    struct Stamp {
        QDate date;
        QTime time;
        QDateTime value;
    };
    thread_local Stamp lastStamp;
    if (lastStamp.date == date && lastStamp.time == time)
        return lastStamp.value;
    lastStamp = {date, time, convertedLocalDateTime(date, time)};
    return lastStamp.value;
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    const std::optional<IsoParts> parts = IsoReader(text).read();
    if (!parts)
        return std::nullopt;
    const QDate date(parts->year, parts->month, parts->day);
    const QTime time(parts->hour, parts->minute, parts->second, parts->millisecond);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (!parts->zoned)
        return localDateTime(date, time);
    return QDateTime(date, time, Qt::UTC).addSecs(-parts->offsetSeconds);
}

QDateTime requireIsoDateTime(const std::optional<QString>& text, const char* key) {
    const auto result = text ? parseIsoDateTime(*text) : std::nullopt;
    if (!result)
        throw ReadError(key,
                        "expected an ISO-8601 date-time, got " +
                            (text ? "\"" + text->toStdString() + "\"" : std::string("nothing")));
    return *result;
}

QString isoTextWithMilliseconds(const QDateTime& value) {
    const QString text = value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    return value.timeSpec() == Qt::UTC ? text + QLatin1Char('Z') : text;
}

QString isoDateText(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace reading
