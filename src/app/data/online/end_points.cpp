#include "app/data/online/end_points.h"

QString endPoints::masterDataDelete(int id) const {
    return QStringLiteral("v1/vendor/master/delete/") + QString::number(id);
}

QString endPoints::subCategoryFood(int id) const {
    return QStringLiteral("v1/vendor/product/products/") + QString::number(id);
}

QString endPoints::addOnsWithId(int id) const {
    return QStringLiteral("v1/vendor/addons/") + QString::number(id);
}

QString endPoints::updateStatusAddOnsWithId(int id) const {
    return QStringLiteral("v1/vendor/addons/") + QString::number(id) + QStringLiteral("/status");
}

QString endPoints::zoneDelete(qint64 id) const {
    return QStringLiteral("v1/vendor/zones/delete/") + QString::number(id);
}

QString endPoints::inventoryTransactionDelete(int id) const {
    return QStringLiteral("v1/vendor/inventory/cancel/") + QString::number(id);
}

QString endPoints::showInventoryTransaction(int id) const {
    return QStringLiteral("v1/vendor/inventory/show/") + QString::number(id);
}

QString endPoints::masterDataUpdateStatus(int id) const {
    return QStringLiteral("v1/vendor/master/change-status/") + QString::number(id);
}
