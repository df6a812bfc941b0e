#include "platform/core/local_time_zone.h"

#include <QFileInfo>
#include <QtGlobal>

namespace pos {

void readLocalTimeZoneOnce() {
    constexpr char systemZone[] = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QLatin1String(systemZone)))
        return;
    qputenv("TZ", QByteArray(":") + systemZone);
}

} // namespace pos
