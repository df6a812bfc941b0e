#pragma once

#include <QString>

// The back-end's endpoint paths, relative to the API base address. Callers make one for each
// request and read one field or call one builder; the builders append the id's digits.
// Every path but `login` is requested on the signed-in client, the barcode ones included: two of
// them change the vendor's data.
struct endPoints {
    QString login = QStringLiteral("v1/auth/vendor/login");
    QString allOrders = QStringLiteral("v1/vendor/all-orders");
    QString updateOrderStatus = QStringLiteral("v1/vendor/update-order-status");
    QString collectCash = QStringLiteral("v1/vendor/collect-cash");
    QString placeOrder = QStringLiteral("v1/vendor/pos/place-order");
    QString cancelOrder = QStringLiteral("v1/vendor/pos/cancel-order");
    QString closeShift = QStringLiteral("v1/vendor/pos/close-shift");
    QString logs = QStringLiteral("v1/vendor/pos/logs");
    QString transferTable = QStringLiteral("v1/vendor/pos/transfer-table");
    QString mergeTables = QStringLiteral("v1/vendor/pos/merge-tables");
    QString assignDelivery = QStringLiteral("v1/vendor/pos/assign-delivery");
    QString activateDelivery = QStringLiteral("v1/vendor/pos/activate-delivery");
    QString customers = QStringLiteral("v1/vendor/pos/customers");
    QString addCustomer = QStringLiteral("v1/vendor/pos/add-customer");
    QString restaurants = QStringLiteral("v1/vendor/pos/restaurants");
    QString addCustomerAddress = QStringLiteral("v1/vendor/pos/add-customer-address");
    QString customerAddresses = QStringLiteral("v1/vendor/pos/customer-addresses");
    QString deleteAddress = QStringLiteral("v1/vendor/pos/delete-address");
    QString deliveryMen = QStringLiteral("v1/vendor/pos/deliveryMen");
    QString profile = QStringLiteral("v1/vendor/profile");
    QString vendorEmployees = QStringLiteral("v1/vendor/vendor-employees");
    QString scheduledPayments = QStringLiteral("v1/vendor/pos/scheduled-payments");
    QString addScheduledPayment = QStringLiteral("v1/vendor/pos/add-scheduled-payment");
    QString masterData = QStringLiteral("v1/vendor/pos/master-data");
    QString categories = QStringLiteral("v1/vendor/categories");
    QString subCategories = QStringLiteral("v1/vendor/categories");
    QString addBarcodeProduct = QStringLiteral("v1/categories/add-barcode-product");
    QString removeBarcodeProduct = QStringLiteral("v1/categories/remove-barcode-product");
    QString changePrice = QStringLiteral("v1/vendor/product/change-price");
    QString productStatus = QStringLiteral("v1/vendor/product/status");
    QString productStore = QStringLiteral("v1/vendor/product/store");
    QString productUpdate = QStringLiteral("v1/vendor/product/update");
    QString productDelete = QStringLiteral("v1/vendor/product/delete");
    QString addons = QStringLiteral("v1/vendor/addons");
    QString barcodeProduct = QStringLiteral("v1/categories/barcode-product");
    QString orderDetails = QStringLiteral("v1/vendor/order-details");
    QString updatePaymentStatus = QStringLiteral("v1/vendor/update-order-status");
    QString masterGet = QStringLiteral("v1/vendor/master/get");
    QString masterStore = QStringLiteral("v1/vendor/master/store");
    QString inventoryStore = QStringLiteral("v1/vendor/inventory/store");
    QString inventoryList = QStringLiteral("v1/vendor/inventory/list");
    QString inventoryStock = QStringLiteral("v1/vendor/inventory/stock");
    QString employeeList = QStringLiteral("v1/vendor/employee/list");
    QString employeeStore = QStringLiteral("v1/vendor/employee/store");
    QString employeeChangePassword = QStringLiteral("v1/vendor/employee/change-password");
    QString employeeChangeStatus = QStringLiteral("v1/vendor/employee/change-status");
    QString deliveryManStore = QStringLiteral("v1/vendor/delivery-man/store");
    QString deliveryManChangePassword = QStringLiteral("v1/vendor/delivery-man/change-password");
    QString employeeRules = QStringLiteral("v1/vendor/employee/rules");
    QString productTransactions = QStringLiteral("v1/vendor/inventory/product-transactions");
    QString zonesList = QStringLiteral("v1/vendor/zones/list");
    QString zonesStore = QStringLiteral("v1/vendor/zones/store");
    QString configGet = QStringLiteral("v1/vendor/config/get");
    QString configStore = QStringLiteral("v1/vendor/config/store");
    QString dailySales = QStringLiteral("v1/vendor/reports/daily-sales");
    QString weeklySales = QStringLiteral("v1/vendor/reports/weekly-sales");
    QString monthlySales = QStringLiteral("v1/vendor/reports/monthly-sales");
    QString yearlySales = QStringLiteral("v1/vendor/reports/yearly-sales");
    QString mealSalesDaily = QStringLiteral("v1/vendor/reports/meal-sales-daily");
    QString mealSalesWeekly = QStringLiteral("v1/vendor/reports/meal-sales-weekly");
    QString mealSalesMonthly = QStringLiteral("v1/vendor/reports/meal-sales-monthly");
    QString mealSalesYearly = QStringLiteral("v1/vendor/reports/meal-sales-yearly");
    QString leastSoldProducts = QStringLiteral("v1/vendor/reports/least-sold-products");
    QString mostSoldProducts = QStringLiteral("v1/vendor/reports/most-sold-products");
    QString peakHours = QStringLiteral("v1/vendor/reports/peak-hours");
    QString receiptCostList = QStringLiteral("v1/vendor/receipt-cost/list");

    QString masterDataDelete(int id) const;
    QString subCategoryFood(int id) const;
    QString addOnsWithId(int id) const;
    QString updateStatusAddOnsWithId(int id) const;
    QString zoneDelete(qint64 id) const;
    QString inventoryTransactionDelete(int id) const;
    QString showInventoryTransaction(int id) const;
    QString masterDataUpdateStatus(int id) const;
};
