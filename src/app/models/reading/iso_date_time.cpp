#include "app/models/reading/iso_date_time.h"

#include "app/models/reading/read_error.h"

#include <QStringView>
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
    int number(qsizetype from, qsizetype to) const {
        return QStringView(text_).sliced(from, to - from).toInt();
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
                    const QString fraction =
                        text_.sliced(i + 1, std::min<qsizetype>(end - i - 1, 3));
                    parts.millisecond = fraction.leftJustified(3, u'0').toInt();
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
        return QDateTime(date, time, Qt::LocalTime);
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
