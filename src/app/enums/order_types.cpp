#include "app/enums/order_types.h"

QString OrderTypesX::value(OrderTypes type) {
    switch (type) {
    case OrderTypes::delivery:
        return QStringLiteral("delivery");
    case OrderTypes::takeaway:
        return QStringLiteral("take_away");
    case OrderTypes::pos:
        break;
    }
    return QStringLiteral("pos");
}

QString OrderTypesX::title(OrderTypes type) {
    switch (type) {
    case OrderTypes::delivery:
        return QStringLiteral("توصيل");
    case OrderTypes::takeaway:
        return QStringLiteral("تيك اواي");
    case OrderTypes::pos:
        break;
    }
    return restaurantMode == nullptr || restaurantMode() ? QStringLiteral("صالة")
                                                         : QStringLiteral("ماركت");
}

OrderTypes orderTypeFromWire(const QString& text) {
    if (text == QLatin1String("delivery"))
        return OrderTypes::delivery;
    if (text == QLatin1String("take_away"))
        return OrderTypes::takeaway;
    return OrderTypes::pos;
}
