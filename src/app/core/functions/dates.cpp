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
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(time, QStringLiteral("h:mm AP"));
}

bool isSameDate(const QDateTime& a, const QDateTime& b) {
    const QDate x = a.date();
    const QDate y = b.date();
    return x.year() == y.year() && x.month() == y.month() && x.day() == y.day();
}

} // namespace pos
