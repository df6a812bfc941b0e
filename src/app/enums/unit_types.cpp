#include "app/enums/unit_types.h"

QString unitTypeCaption(UnitTypes type) {
    switch (type) {
    case UnitTypes::base:
        return QStringLiteral("اساسية (اصغر وحدة ممكنة)");
    case UnitTypes::more:
        return QStringLiteral("اكبر من الأساسية");
    case UnitTypes::less:
        break;
    }
    return QStringLiteral("اصغر من الأساسية");
}
