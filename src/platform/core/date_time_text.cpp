#include "platform/core/date_time_text.h"

namespace pos {

QString dateTimeText(const QDateTime& value, int microseconds) {
    QString text = value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (microseconds > 0 && microseconds < 1000)
        text += QStringLiteral("%1").arg(microseconds, 3, 10, QLatin1Char('0'));
    return text;
}

} // namespace pos
