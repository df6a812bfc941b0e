#pragma once

#include <QString>

namespace catalogue_paths {

inline const QString kCategories = QStringLiteral("v1/vendor/categories");
inline const QString kMasterGet = QStringLiteral("v1/vendor/master/get");
inline const QString kMasterStore = QStringLiteral("v1/vendor/master/store");
inline const QString kAddons = QStringLiteral("v1/vendor/addons");
inline const QString kDailySales = QStringLiteral("v1/vendor/reports/meal-sales-daily");
inline const QString kReceiptCosts = QStringLiteral("v1/vendor/receipt-cost/list");

} // namespace catalogue_paths
