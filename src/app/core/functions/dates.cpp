#include "app/core/functions/dates.h"

#include <QLocale>

namespace pos {

QString getDate(const QDate& date) {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date, QStringLiteral("yyyy-MM-dd"));
}

QString getDate(const QDateTime& moment) {
    return getDate(moment.date());
}

QString shortTime(const QTime& time) {
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("ص") : QStringLiteral("م"));
}

bool isSameDate(const QDateTime& a, const QDateTime& b) {
    const QDate x = a.date();
    const QDate y = b.date();
    return x.year() == y.year() && x.month() == y.month() && x.day() == y.day();
}

} // namespace pos
