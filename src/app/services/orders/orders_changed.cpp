#include "app/services/orders/orders_changed.h"

#include <QMetaMethod>

OrdersChanged& OrdersChanged::instance() {
    static OrdersChanged service;
    return service;
}

bool OrdersChanged::tell() {
    const bool followed = isSignalConnected(QMetaMethod::fromSignal(&OrdersChanged::changed));
    Q_EMIT changed();
    return followed;
}
