#include "app/data/online/barcode_data_feature.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/data_parser_catalogue.h"
#include "app/data/online/data_parser_customers.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/data_parser_shift.h"
#include "app/data/online/data_parser_staff.h"
#include "app/data/online/data_parser_tables.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/data/online/products_remote_datasource.h"
#include "app/models/reading/read_error.h"
#include "platform/core/http/request_errors.h"
#include "request_harness.h"
#include "support/core/recording_dialogs.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace pos::test;
using reading::ReadError;

namespace {

const QByteArray kShift = R"({"data":{"total":100,"in_hand":"150","settlement":"12.5",)"
                          R"("admin_id":1,"restaurant_id":2,"vendor_id":3,)"
                          R"("total_order_amount":90.5,"total_delivery_amount":"9.5"}})";
const QByteArray kPayment = R"({"id":1,"order_id":42,"amount":100,"payment_status":"paid",)"
                            R"("payment_method":"cash","date":"2024-05-01"})";
const QByteArray kUnit =
    R"({"id":1,"code":"P","name":"قطعة","active":1,"parent_id":0,"value":"1"})";

} // namespace

// What each call makes of the replies its callers tell apart: success, the back-end's refusal, a
// reply that does not fit, and a lost connection.
class ReplyOutcomesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orderActions() {
        SignedInBackend api;
        auto& b = api.backend;
        // The status change trusts the HTTP status alone.
        b.replyOnce("PUT", "v1/vendor/update-order-status", json(200, R"({"status":false})"));
        QVERIFY(run(DataParser().updateOrderStatus(1, "picked_up")));
        b.replyOnce("PUT", "v1/vendor/update-order-status", json(422, R"({"status":true})"));
        QVERIFY(!run(DataParser().updateOrderStatus(1, "picked_up")));

        b.replyOnce("GET", "v1/vendor/pos/cancel-order", json(200, R"({"success":true})"));
        QVERIFY(run(DataParser().cancelOrder(1)));
        b.replyOnce("GET", "v1/vendor/pos/cancel-order", json(200, R"({"success":false})"));
        QVERIFY(!run(DataParser().cancelOrder(1)));
        for (QByteArray broken : {"{}", R"({"success":"true"})", R"({"success":null})"}) {
            b.replyOnce("GET", "v1/vendor/pos/cancel-order", json(200, broken));
            QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().cancelOrder(1)));
        }

        b.replyOnce("GET", "v1/vendor/order-details", json(404, R"({"message":"not found"})"));
        QVERIFY(!run(DataParser().getOrderDetails(1)).order);
        b.replyOnce("GET", "v1/vendor/order-details", json(200, "[]"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().getOrderDetails(1)));

        // Collecting cash is done on a 200 unless the reply's own "status" says otherwise.
        const auto collect = [] { return DataParser().collectCash({1}); };
        const QString collectPath = QStringLiteral("v1/vendor/collect-cash");
        b.replyOnce("POST", collectPath, json(200, R"({"message":"Cash collected"})"));
        QVERIFY(run(collect()).done);
        b.replyOnce("POST", collectPath, json(200, R"({"status":true})"));
        QVERIFY(run(collect()).done);
        b.replyOnce("POST", collectPath, json(200, R"({"status":false,"message":"مغلقة"})"));
        CollectCashOutcome refused = run(collect());
        QVERIFY(!refused.done);
        QCOMPARE(refused.message, QStringLiteral("مغلقة"));
        b.replyOnce("POST", collectPath, json(500, R"({"status":true})"));
        refused = run(collect());
        QVERIFY(!refused.done);
        QVERIFY(!refused.message);
        b.dropConnection("POST", "v1/vendor/collect-cash");
        QVERIFY_THROWS_EXCEPTION(pos::TransportError, run(DataParser().collectCash({1})));
    }

    void paymentsLogsAndShift() {
        SignedInBackend api;
        auto& b = api.backend;
        const auto payments = [] { return DataParser().getOrderPayments("a", "b", {}, {}, {}); };
        b.replyOnce("GET", "v1/vendor/pos/scheduled-payments", json(200, R"({"status":false})"));
        QVERIFY(run(payments()).empty());
        b.replyOnce("GET", "v1/vendor/pos/scheduled-payments",
                    json(200, R"({"status":true,"data":[)" + kPayment + "]}"));
        QCOMPARE(run(payments()).at(0).orderId, 42);
        b.replyOnce("GET", "v1/vendor/pos/scheduled-payments", json(200, R"({"data":[]})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(payments()));
        b.replyOnce("GET", "v1/vendor/pos/scheduled-payments",
                    json(200, R"({"status":true,"data":[{"id":1}]})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(payments()));

        const auto store = [] { return DataParser().storeOrderPayment(OrderPayment{}); };
        const QString storePath = QStringLiteral("v1/vendor/pos/add-scheduled-payment");
        b.replyOnce("POST", storePath, json(200, R"({"status":true})"));
        QVERIFY(run(store()));
        for (QByteArray refused : {R"({"status":false})", "{}", R"({"status":"true"})", "[]"}) {
            b.replyOnce("POST", storePath, json(200, refused));
            QVERIFY2(!run(store()), refused);
        }
        // An unreadable refusal stored nothing; an unreadable 200 may have stored the payment.
        b.replyOnce("POST", storePath, json(500, "{"));
        QVERIFY(!run(store()));
        b.replyOnce("POST", storePath, json(200, "{"));
        QVERIFY_THROWS_EXCEPTION(pos::ReplyError, run(store()));
        b.dropConnection("POST", storePath);
        QVERIFY_THROWS_EXCEPTION(pos::TransportError, run(store()));

        b.reply("GET", "v1/vendor/pos/logs", 200, R"({"data":[{"id":5,"logable":null}]})");
        const auto logs = run(DataParser().getLogs("1"));
        QCOMPARE(logs.size(), 1u);
        QVERIFY(!logs[0].logable);
        b.reply("GET", "v1/vendor/pos/logs", 200, R"([{"id":5}])");
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().getLogs("1")));

        b.replyOnce("POST", "v1/vendor/pos/close-shift", json(200, kShift));
        const CloseShiftModel shift = run(DataParser().closeShift(Number(150)));
        QCOMPARE(shift.settlement, Number(12.5));
        QCOMPARE(shift.inHand, Number(150));
        QByteArray withoutVendor = kShift;
        withoutVendor.replace(R"("vendor_id":3,)", "");
        b.replyOnce("POST", "v1/vendor/pos/close-shift", json(200, withoutVendor));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().closeShift(Number(150))));
    }

    void listsOfRecords() {
        SignedInBackend api;
        auto& b = api.backend;
        b.replyOnce("GET", "v1/vendor/pos/master-data",
                    json(200, R"([{"id":1,"name":"T1","is_available":true},{"id":2}])"));
        QCOMPARE(run(DataParser().getMasterData("dining_table")).size(), 2u);
        b.replyOnce("GET", "v1/vendor/pos/master-data",
                    json(401, R"({"message":"Unauthenticated."})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().getMasterData("waiter")));

        b.replyOnce("GET", "v1/vendor/pos/customers", json(200, "[]"));
        QVERIFY(run(DataParser().getCustomersSearch("")).empty());
        b.replyOnce("GET", "v1/vendor/pos/customers", json(200, R"({"message":"x"})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().getCustomersSearch("")));

        b.replyOnce("GET", "v1/vendor/pos/customer-addresses",
                    json(200, R"([{"id":"4","address":"x"}])"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().getCustomerAddresses(9)));

        b.replyOnce("GET", "v1/vendor/pos/restaurants",
                    json(200, R"({"data":[{"id":1,"name":"الفرع","tax":14}]})"));
        QCOMPARE(run(DataParser().getRestaurants()).at(0).name, QStringLiteral("الفرع"));
        b.replyOnce("GET", "v1/vendor/pos/restaurants", json(200, R"({"data":[{"tax":14.5}]})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().getRestaurants()));

        b.replyOnce("GET", "v1/vendor/zones/list",
                    json(200, R"({"data":[{"id":1,"minimum_shipping_charge":12.5}]})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().getZones()));

        b.dropConnection("GET", "v1/vendor/vendor-employees");
        QVERIFY_THROWS_EXCEPTION(pos::TransportError, run(DataParser().getEmployees()));
    }

    void customerCreation() {
        SignedInBackend api;
        auto& b = api.backend;
        b.replyOnce("POST", "v1/vendor/pos/add-customer",
                    json(200, R"({"status":true,"data":{"id":77}})"));
        const auto created = run(DataParser().addCustomer("أحمد", "010"));
        QVERIFY(created);
        QCOMPARE(created->id, 77);
        QCOMPARE(created->text, QStringLiteral("أحمد (010)"));
        QCOMPARE(created->fName, QStringLiteral("أحمد"));
        QCOMPARE(created->phone, QStringLiteral("010"));
        // A refusal names no id: no customer comes back to be selected.
        b.replyOnce("POST", "v1/vendor/pos/add-customer",
                    json(422, R"({"status":false,"data":{}})"));
        QVERIFY(!run(DataParser().addCustomer("أحمد", "010")));
        b.replyOnce("POST", "v1/vendor/pos/add-customer",
                    json(422, R"({"message":"phone taken"})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().addCustomer("أحمد", "010")));
    }

    // An address is saved exactly when the back-end answers 200, whatever the body says.
    void addressSaving() {
        SignedInBackend api;
        auto& b = api.backend;
        const auto save = [] {
            return run(
                DataParser().addCustomerAddress("شارع 9", "Ali", "010", "", 25, "", "", {}, "", 9));
        };
        b.replyOnce("POST", "v1/vendor/pos/add-customer-address", json(200, "{}"));
        QVERIFY(save());
        b.replyOnce("POST", "v1/vendor/pos/add-customer-address",
                    json(422, R"({"status":true,"message":"العميل غير موجود"})"));
        QVERIFY(!save());
        b.replyOnce("POST", "v1/vendor/pos/add-customer-address", {500, "oops", "text/plain"});
        QVERIFY(!save());
        b.dropConnection("POST", "v1/vendor/pos/add-customer-address");
        QVERIFY_THROWS_EXCEPTION(pos::TransportError, save());
    }

    void configuration() {
        SignedInBackend api;
        auto& b = api.backend;
        b.replyOnce("GET", "v1/vendor/config/get",
                    json(200, R"({"data":{"name":"مطعم","is_restaurant":1}})"));
        const ConfigModel config = run(DataParser().getConfig());
        QCOMPARE(config.name, QStringLiteral("مطعم"));
        QVERIFY(config.isRestaurant);
        b.replyOnce("GET", "v1/vendor/config/get", json(200, R"({"message":"x"})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(DataParser().getConfig()));

        b.replyOnce("POST", "v1/vendor/config/store", json(200, R"({"status":true})"));
        QVERIFY(run(DataParser().storeConfig(config)));
        for (QByteArray refused : {R"({"status":1})", R"({"status":"true"})", "[]", "{"}) {
            b.replyOnce("POST", "v1/vendor/config/store", json(200, refused));
            QVERIFY2(!run(DataParser().storeConfig(config)), refused);
        }
        b.dropConnection("POST", "v1/vendor/config/store");
        QVERIFY(!run(DataParser().storeConfig(config)));
    }

    void catalogueOutcomes() {
        SignedInBackend api;
        auto& b = api.backend;
        b.replyOnce("DELETE", "v1/vendor/categories/8", json(200, R"({"status":true})"));
        QVERIFY(run(CategoryRemoteDatasource().deleteCategory(8)));
        b.replyOnce("DELETE", "v1/vendor/categories/8", json(200, R"({"message":"x"})"));
        QVERIFY(!run(CategoryRemoteDatasource().deleteCategory(8)));
        b.dropConnection("DELETE", "v1/vendor/categories/8");
        QVERIFY(!run(CategoryRemoteDatasource().deleteCategory(8)));

        using Products = ProductsRemoteDatasource;
        struct Status {
            const char* name;
            std::function<QCoro::Task<bool>()> call;
            QByteArray method;
            QString path;
        };
        const std::vector<Status> byStatus{
            {"add-on", [] { return Products().storeAddons({}, "x", Number(1)); }, "POST",
             "v1/vendor/addons"},
            {"add-on change", [] { return Products().storeAddons(4, "x", Number(1)); }, "PUT",
             "v1/vendor/addons/4"},
            {"add-on delete", [] { return Products().deleteAddons(4); }, "DELETE",
             "v1/vendor/addons/4"},
            {"add-on status", [] { return Products().updateAddonsStatus(4, 0); }, "POST",
             "v1/vendor/addons/4/status"},
            {"price", [] { return Products().updatePrice(7, {}, Number(1), {}, {}); }, "PUT",
             "v1/vendor/product/change-price"},
            {"product status", [] { return Products().updateStatus(7, false); }, "GET",
             "v1/vendor/product/status"},
        };
        for (const Status& c : byStatus) {
            b.replyOnce(c.method, c.path, json(200, R"({"status":false})"));
            QVERIFY2(run(c.call()), c.name);
            b.replyOnce(c.method, c.path, json(422, R"({"status":true})"));
            QVERIFY2(!run(c.call()), c.name);
        }
        b.dropConnection("POST", "v1/vendor/addons/4/status");
        QVERIFY(!run(Products().updateAddonsStatus(4, 1)));
        b.dropConnection("PUT", "v1/vendor/product/change-price");
        QVERIFY_THROWS_EXCEPTION(pos::TransportError,
                                 run(Products().updatePrice(7, {}, Number(1), {}, {})));

        b.replyOnce("DELETE", "v1/vendor/product/delete",
                    json(200, R"({"status":true,"message":"done","data":{"id":7}})"));
        QCOMPARE(run(Products().deleteProduct(7)).id, 7);
        b.replyOnce("GET", "v1/vendor/addons",
                    json(200, R"([{"id":1,"name":"جبنة","price":5.5}])"));
        QCOMPARE(run(Products().getAddOns()).at(0).price, 5.5);
    }

    void inventoryOutcomes() {
        SignedInBackend api;
        auto& b = api.backend;
        using Inventory = InventoryRemoteDatasource;
        b.replyOnce("GET", "v1/vendor/master/get", json(200, "{\"data\":[" + kUnit + "]}"));
        QCOMPARE(run(Inventory().getMasterData(MasterDataKeys::units)).at(0).name,
                 QStringLiteral("قطعة"));
        // One bad entry, a wrong shape or a lost connection: the list is empty, never an error.
        b.replyOnce("GET", "v1/vendor/master/get",
                    json(200, "{\"data\":[" + kUnit +
                                  R"(,{"id":2,"name":"x","active":1,"parent_id":0}]})"));
        QVERIFY(run(Inventory().getMasterData(MasterDataKeys::units)).empty());
        b.replyOnce("GET", "v1/vendor/master/get", json(200, "[]"));
        QVERIFY(run(Inventory().getMasterData(MasterDataKeys::store)).empty());
        b.dropConnection("GET", "v1/vendor/master/get");
        QVERIFY(run(Inventory().getMasterData(MasterDataKeys::store)).empty());

        b.replyOnce("POST", "v1/vendor/master/store",
                    json(200, R"({"status":false,"message":"الكود مستخدم"})"));
        const ResponseModel refused = run(Inventory().storeMasterData("K", "unit", "x", 0, "1"));
        QVERIFY(!refused.status);
        QCOMPARE(refused.message, QStringLiteral("الكود مستخدم"));
        b.replyOnce("DELETE", "v1/vendor/master/delete/5",
                    ScriptedReply{500, "<html>oops</html>", "text/html"});
        QVERIFY_THROWS_EXCEPTION(std::exception, run(Inventory().deleteUnit(5)));

        b.replyOnce("GET", "v1/vendor/inventory/list",
                    json(200, R"({"data":[{"id":1,"Type":"ADD","details":[{"UnitQty":2.5}]}]})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(Inventory().getInventoryTransactions({})));
        b.replyOnce("GET", "v1/vendor/inventory/show/6",
                    json(200, R"({"data":{"id":6,"Type":"DAMAGE"}})"));
        QCOMPARE(run(Inventory().getOneInventoryTransaction(6)).id, 6);
        b.replyOnce("GET", "v1/vendor/inventory/product-transactions",
                    json(200, R"({"data":{"product":{"id":3},"stock":[]}})"));
        QVERIFY_THROWS_EXCEPTION(ReadError,
                                 run(Inventory().getProductTransactionDetails({}, 3, {})));
    }

    void barcodes() {
        SignedInBackend api;
        RecordingDialogs dialogs;
        auto& b = api.backend;
        b.replyOnce("GET", "v1/categories/barcode-product", json(200, R"({"status":false})"));
        QVERIFY(!run(BarcodeDataFeature().getBarcodedItem("1", {})));
        b.replyOnce("GET", "v1/categories/barcode-product",
                    json(200, R"({"status":true,"data":{"id":9,"name":"عصير"}})"));
        QCOMPARE(run(BarcodeDataFeature().getBarcodedItem("1", {}))->id, 9);
        b.replyOnce("GET", "v1/categories/barcode-product", json(200, R"({"data":{"id":9}})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(BarcodeDataFeature().getBarcodedItem("1", {})));

        const QString add = QStringLiteral("v1/categories/add-barcode-product");
        b.replyOnce("POST", add, json(200, R"({"status":true})"));
        run(BarcodeDataFeature().addBarCode("1", 9, 2));
        b.replyOnce("POST", add, json(200, R"({"status":false})"));
        run(BarcodeDataFeature().addBarCode("1", 9, 2));
        b.replyOnce("POST", add, json(200, R"({"message":"x"})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(BarcodeDataFeature().addBarCode("1", 9, 2)));
        QCOMPARE(dialogs.alerts.size(), 2);
        QCOMPARE(dialogs.alerts[0].kind, pos::AlertKind::success);
        QCOMPARE(dialogs.alerts[0].message, QStringLiteral("تم الحفظ بنجاح"));
        QCOMPARE(dialogs.alerts[1].kind, pos::AlertKind::error);
        QCOMPARE(dialogs.alerts[1].message, QString());

        b.replyOnce("GET", "v1/categories/remove-barcode-product",
                    json(200, R"({"status":false})"));
        QVERIFY(!run(BarcodeDataFeature().removeBarcode(9)));
        b.replyOnce("GET", "v1/categories/remove-barcode-product", json(200, R"({"status":0})"));
        QVERIFY_THROWS_EXCEPTION(ReadError, run(BarcodeDataFeature().removeBarcode(9)));
    }
};

POS_TEST(ReplyOutcomesTest)
#include "reply_outcomes_test.moc"
