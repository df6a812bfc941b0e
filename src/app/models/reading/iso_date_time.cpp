#include "app/models/reading/iso_date_time.h"

#include "app/models/reading/read_error.h"

#include <QRegularExpression>

namespace reading {

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"
                       R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
                       R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QString fraction = match.captured(7).left(3).leftJustified(3, QLatin1Char('0'));
    const QTime time(number(4), number(5), number(6), fraction.toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (match.captured(8).isEmpty())
        return QDateTime(date, time, Qt::LocalTime);
    QDateTime utc(date, time, Qt::UTC);
    if (!match.captured(9).isEmpty()) {
        const int offset = number(10) * 3600 + number(11) * 60;
        utc = utc.addSecs(match.captured(9) == QLatin1String("-") ? offset : -offset);
    }
    return utc;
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
