/*
 * Pins the path text of the endPoints entries listed here, and how ResponseModel::fromMap reads a
 * reply envelope of status, message and data. Both classes are table-driven: Qt Test runs a slot
 * once for each row added by the slot of the same name plus _data, and QFETCH reads that row's
 * columns by name. No request is sent: paths are compared as strings, and replies are parsed from
 * literals.
 */
#include "app/data/online/end_points.h"
#include "app/data/online/response_model.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <functional>
#include <nlohmann/json.hpp>

// Expected paths are spelled out rather than built, so an edit to an entry in endPoints shows up
// as a failed row. They are relative, with no host and no leading slash. A new entry is covered
// only once it has a row of its own.
class EndPointsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The column names and types must match the QFETCH calls in everyEntry(). Each path is copied
    // into the table, so the local endPoints object may go before the rows run.
    void everyEntry_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const endPoints e;
        // Turns the literal into a QString because the column and the later QCOMPARE need the same
        // type on both sides. The name is what a failure report shows for the row.
        const auto row = [](const char* name, const QString& path, const char* expected) {
            QTest::newRow(name) << path << QString::fromLatin1(expected);
        };
        row("login", e.login, "v1/auth/vendor/login");
        row("allOrders", e.allOrders, "v1/vendor/all-orders");
        row("updateOrderStatus", e.updateOrderStatus, "v1/vendor/update-order-status");
        row("collectCash", e.collectCash, "v1/vendor/collect-cash");
        row("placeOrder", e.placeOrder, "v1/vendor/pos/place-order");
        row("cancelOrder", e.cancelOrder, "v1/vendor/pos/cancel-order");
        row("closeShift", e.closeShift, "v1/vendor/pos/close-shift");
        row("logs", e.logs, "v1/vendor/pos/logs");
        row("transferTable", e.transferTable, "v1/vendor/pos/transfer-table");
        row("mergeTables", e.mergeTables, "v1/vendor/pos/merge-tables");
        row("assignDelivery", e.assignDelivery, "v1/vendor/pos/assign-delivery");
        row("activateDelivery", e.activateDelivery, "v1/vendor/pos/activate-delivery");
        row("customers", e.customers, "v1/vendor/pos/customers");
        row("addCustomer", e.addCustomer, "v1/vendor/pos/add-customer");
        row("restaurants", e.restaurants, "v1/vendor/pos/restaurants");
        row("addCustomerAddress", e.addCustomerAddress, "v1/vendor/pos/add-customer-address");
        row("customerAddresses", e.customerAddresses, "v1/vendor/pos/customer-addresses");
        row("deleteAddress", e.deleteAddress, "v1/vendor/pos/delete-address");
        // The capital M is part of the path, and the comparison is case-sensitive: "deliverymen"
        // or "delivery-men" would fail here.
        row("deliveryMen", e.deliveryMen, "v1/vendor/pos/deliveryMen");
        row("profile", e.profile, "v1/vendor/profile");
        row("vendorEmployees", e.vendorEmployees, "v1/vendor/vendor-employees");
        row("scheduledPayments", e.scheduledPayments, "v1/vendor/pos/scheduled-payments");
        row("addScheduledPayment", e.addScheduledPayment, "v1/vendor/pos/add-scheduled-payment");
        row("masterData", e.masterData, "v1/vendor/pos/master-data");
        row("categories", e.categories, "v1/vendor/categories");
        // Shares its path with categories. Each member has its own row, so changing one of them
        // alone is still noticed.
        row("subCategories", e.subCategories, "v1/vendor/categories");
        // The barcode paths sit directly under v1/categories, without the vendor segment that the
        // category lists have.
        row("addBarcodeProduct", e.addBarcodeProduct, "v1/categories/add-barcode-product");
        row("removeBarcodeProduct", e.removeBarcodeProduct, "v1/categories/remove-barcode-product");
        row("changePrice", e.changePrice, "v1/vendor/product/change-price");
        row("productStatus", e.productStatus, "v1/vendor/product/status");
        row("productStore", e.productStore, "v1/vendor/product/store");
        row("productUpdate", e.productUpdate, "v1/vendor/product/update");
        row("productDelete", e.productDelete, "v1/vendor/product/delete");
        row("addons", e.addons, "v1/vendor/addons");
        row("barcodeProduct", e.barcodeProduct, "v1/categories/barcode-product");
        row("orderDetails", e.orderDetails, "v1/vendor/order-details");
        // Expects the same path as updateOrderStatus.
        row("updatePaymentStatus", e.updatePaymentStatus, "v1/vendor/update-order-status");
        row("masterGet", e.masterGet, "v1/vendor/master/get");
        row("masterStore", e.masterStore, "v1/vendor/master/store");
        row("inventoryStore", e.inventoryStore, "v1/vendor/inventory/store");
        row("inventoryList", e.inventoryList, "v1/vendor/inventory/list");
        row("inventoryStock", e.inventoryStock, "v1/vendor/inventory/stock");
        row("employeeList", e.employeeList, "v1/vendor/employee/list");
        row("employeeStore", e.employeeStore, "v1/vendor/employee/store");
        row("employeeChangePassword", e.employeeChangePassword,
            "v1/vendor/employee/change-password");
        row("employeeChangeStatus", e.employeeChangeStatus, "v1/vendor/employee/change-status");
        row("deliveryManStore", e.deliveryManStore, "v1/vendor/delivery-man/store");
        row("deliveryManChangePassword", e.deliveryManChangePassword,
            "v1/vendor/delivery-man/change-password");
        row("employeeRules", e.employeeRules, "v1/vendor/employee/rules");
        row("productTransactions", e.productTransactions,
            "v1/vendor/inventory/product-transactions");
        row("zonesList", e.zonesList, "v1/vendor/zones/list");
        row("zonesStore", e.zonesStore, "v1/vendor/zones/store");
        row("configGet", e.configGet, "v1/vendor/config/get");
        row("configStore", e.configStore, "v1/vendor/config/store");
        row("dailySales", e.dailySales, "v1/vendor/reports/daily-sales");
        row("weeklySales", e.weeklySales, "v1/vendor/reports/weekly-sales");
        row("monthlySales", e.monthlySales, "v1/vendor/reports/monthly-sales");
        row("yearlySales", e.yearlySales, "v1/vendor/reports/yearly-sales");
        row("mealSalesDaily", e.mealSalesDaily, "v1/vendor/reports/meal-sales-daily");
        row("mealSalesWeekly", e.mealSalesWeekly, "v1/vendor/reports/meal-sales-weekly");
        row("mealSalesMonthly", e.mealSalesMonthly, "v1/vendor/reports/meal-sales-monthly");
        row("mealSalesYearly", e.mealSalesYearly, "v1/vendor/reports/meal-sales-yearly");
        row("leastSoldProducts", e.leastSoldProducts, "v1/vendor/reports/least-sold-products");
        row("mostSoldProducts", e.mostSoldProducts, "v1/vendor/reports/most-sold-products");
        row("peakHours", e.peakHours, "v1/vendor/reports/peak-hours");
        row("receiptCostList", e.receiptCostList, "v1/vendor/receipt-cost/list");
        // From here on the entries are functions of an id. The sample id 7 is also part of the row
        // name, so a report shows the call that was made.
        row("masterDataDelete(7)", e.masterDataDelete(7), "v1/vendor/master/delete/7");
        row("subCategoryFood(7)", e.subCategoryFood(7), "v1/vendor/product/products/7");
        row("addOnsWithId(7)", e.addOnsWithId(7), "v1/vendor/addons/7");
        // Here the id lands inside the path, before the "status" segment, so appending it to a
        // fixed prefix is not enough.
        row("updateStatusAddOnsWithId(7)", e.updateStatusAddOnsWithId(7),
            "v1/vendor/addons/7/status");
        row("zoneDelete(7)", e.zoneDelete(7), "v1/vendor/zones/delete/7");
        // The segment is "cancel", although the zone and master rows above use "delete" for their
        // calls.
        row("inventoryTransactionDelete(7)", e.inventoryTransactionDelete(7),
            "v1/vendor/inventory/cancel/7");
        row("showInventoryTransaction(7)", e.showInventoryTransaction(7),
            "v1/vendor/inventory/show/7");
        row("masterDataUpdateStatus(7)", e.masterDataUpdateStatus(7),
            "v1/vendor/master/change-status/7");
    }
    void everyEntry() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
    }

    // Covers ids that the table's single digit cannot: 0 is written out and not taken as absent,
    // 1234567 gets no digit grouping, and -3 keeps its sign even in the middle of a path. The
    // builders do not check the range of an id.
    void buildersAppendTheIdsDigits() {
        const endPoints e;
        QCOMPARE(e.zoneDelete(0), QStringLiteral("v1/vendor/zones/delete/0"));
        QCOMPARE(e.addOnsWithId(1234567), QStringLiteral("v1/vendor/addons/1234567"));
        QCOMPARE(e.updateStatusAddOnsWithId(-3), QStringLiteral("v1/vendor/addons/-3/status"));
    }
};

// Separates the two ways a reply can be odd: unusual data is tolerated and only affects the id,
// while a wrong status or message makes fromMap throw.
class ResponseModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The id column is a plain int, with a negative number standing for an empty optional. A row
    // therefore cannot expect a negative id. The message literals become QString as they are
    // streamed into the row.
    void fromMap_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("id"); // -1: none
        QTest::newRow("id") << QByteArray(R"({"status":true,"message":"ok","data":{"id":7}})")
                            << true << "ok" << 7;
        // A data object without an id gives 0, which differs from having no data object at all:
        // that gives no id, as the next row shows.
        QTest::newRow("data without id")
            << QByteArray(R"({"status":true,"message":"ok","data":{}})") << true << "ok" << 0;
        QTest::newRow("no data") << QByteArray(R"({"status":false,"message":"x"})") << false << "x"
                                 << -1;
        // Data that is not an object does not fail the reply; status and message are still read
        // and the id stays empty.
        QTest::newRow("data is a list")
            << QByteArray(R"({"status":true,"message":"","data":[1]})") << true << "" << -1;
        QTest::newRow("data is a text")
            << QByteArray(R"({"status":true,"message":"m","data":"d"})") << true << "m" << -1;
        // The text "7" is not converted to a number, so the id is empty, not 7 and not the 0 of a
        // missing id.
        QTest::newRow("id is a text")
            << QByteArray(R"({"status":true,"message":"m","data":{"id":"7"}})") << true << "m"
            << -1;
        // JSON 7.0 is parsed as a floating-point number, and only an integer counts as an id, even
        // though the value is whole.
        QTest::newRow("id is a decimal")
            << QByteArray(R"({"status":true,"message":"m","data":{"id":7.0}})") << true << "m"
            << -1;
    }
    void fromMap() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, status);
        QFETCH(QString, message);
        QFETCH(int, id);
        const auto model = ResponseModel::fromMap(pos::test::parsed(reply.toStdString()));
        QCOMPARE(model.status, status);
        QCOMPARE(model.message, message);
        // Turns the table's -1 back into an empty optional, so 0 and "none" stay distinct in the
        // comparison.
        QCOMPARE(model.id, id < 0 ? std::nullopt : std::optional<int>(id));
    }

    // Each reply is well-formed JSON; what is wrong is its shape. The rows show that 1 is not
    // accepted as true, that null is not an empty message, and that a list holding the word
    // "status" does not pass for an object with that key.
    void brokenEnvelopeFails_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("status as number") << QByteArray(R"({"status":1,"message":"ok"})");
        QTest::newRow("status missing") << QByteArray(R"({"message":"ok"})");
        QTest::newRow("message null") << QByteArray(R"({"status":true,"message":null})");
        QTest::newRow("not an object") << QByteArray(R"(["status"])");
    }
    void brokenEnvelopeFails() {
        QFETCH(QByteArray, reply);
        // Passes for std::runtime_error or a type derived from it; another exception, or none,
        // fails the row.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 ResponseModel::fromMap(pos::test::parsed(reply.toStdString())));
    }
};

POS_TEST(EndPointsTest)
POS_TEST(ResponseModelTest)
#include "end_points_test.moc"
