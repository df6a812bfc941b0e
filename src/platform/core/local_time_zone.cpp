#include "platform/core/local_time_zone.h"

#include <QFileInfo>
#include <QtGlobal>

namespace pos {

void readLocalTimeZoneOnce() {
    const QString systemZone = QStringLiteral("/etc/localtime");
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(systemZone))
        return;
    qputenv("TZ", ":" + systemZone.toLocal8Bit());
}

} // namespace pos
