#pragma once

#include <QString>

// The pickers' requests as the fake back-end records their paths.
namespace picker_paths {

inline const QString kCategories = QStringLiteral("v1/vendor/categories");
inline const QString kBranches = QStringLiteral("v1/vendor/pos/restaurants");
inline const QString kBarcode = QStringLiteral("v1/categories/barcode-product");
inline const QString kCustomers = QStringLiteral("v1/vendor/pos/customers");
inline const QString kAddCustomer = QStringLiteral("v1/vendor/pos/add-customer");
inline const QString kAddresses = QStringLiteral("v1/vendor/pos/customer-addresses");
inline const QString kAddAddress = QStringLiteral("v1/vendor/pos/add-customer-address");
inline const QString kZones = QStringLiteral("v1/vendor/zones/list");

// The products of a category.
inline QString products(int category) {
    return QStringLiteral("v1/vendor/product/products/%1").arg(category);
}

} // namespace picker_paths
