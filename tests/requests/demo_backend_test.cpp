#include "app/data/online/api_request.h"
#include "app/data/online/barcode_data_feature.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/data_parser_catalogue.h"
#include "app/data/online/data_parser_customers.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/data_parser_shift.h"
#include "app/data/online/data_parser_staff.h"
#include "app/data/online/data_parser_tables.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/data/online/products_remote_datasource.h"
#include "request_harness.h"
#include "support/core/demo_backend_process.h"
#include "support/core/recording_dialogs.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace pos::test;

namespace {

bool hasCustomer(const std::vector<CustomerSearchModel>& list, qint64 id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& c) { return c.id == id; });
}

} // namespace

// The request classes against the demo back-end itself: its seed data fits every record, and the
// changes it receives show in what it answers next.
class DemoBackendTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersTheRequestClasses() {
        DemoBackendProcess backend;
        QVERIFY(backend.baseUrl().isValid());
        ScopedKeyValueStore store;
        ScopedInstallationSettings restore;
        signInToDemo(backend);

        // Tables: the occupied ones hold an order, which reads in full and changes status.
        const auto occupied = run(DataParser().getMasterData("dining_table", 0));
        QVERIFY(!occupied.empty());
        const qint64 orderId = *occupied.front().orderId;
        QVERIFY(run(DataParser().updateOrderStatus(orderId, "delivered")));
        const auto details = run(DataParser().getOrderDetails(orderId));
        QCOMPARE(details.order->orderStatus, QStringLiteral("delivered"));
        QVERIFY(!details.order->details->empty());
        QVERIFY(!run(DataParser().cancelOrder(orderId)));
        QVERIFY(!run(DataParser().getLogs(QString::number(orderId))).empty());
        QVERIFY(!run(DataParser().getMasterData("waiter")).empty());
        QCOMPARE(run(DataParser().closeShift(Number(500))).inHand, Number(500.0));

        // Customers: a new one is found by the search and gets an address.
        const auto created = run(DataParser().addCustomer("عميل جديد", "01099998888"));
        QVERIFY(created && created->id);
        QVERIFY(hasCustomer(run(DataParser().getCustomersSearch("0109999")), *created->id));
        QVERIFY(!run(DataParser().addCustomer("عميل آخر", "01099998888")));
        run(DataParser().addCustomerAddress("شارع 1", "عميل جديد", "01099998888", "", 25, "1", "2",
                                            {}, "3", *created->id));
        QCOMPARE(run(DataParser().getCustomerAddresses(*created->id)).size(), 1u);

        // Configuration, places and staff.
        // A store goes to the record the last load served, here the vendor's own.
        QVERIFY(!run(DataParser().getConfig(2)).isRestaurant);
        ConfigModel config = run(DataParser().getConfig());
        QVERIFY(config.isRestaurant);
        config.name = QStringLiteral("اسم جديد");
        QVERIFY(run(DataParser().storeConfig(config)));
        QCOMPARE(run(DataParser().getConfig()).name, QStringLiteral("اسم جديد"));
        QCOMPARE(run(DataParser().getRestaurants()).size(), 2u);
        QVERIFY(!run(DataParser().getZones()).empty());
        QVERIFY(!run(DataParser().getEmployees()).empty());
        QVERIFY(
            !run(DataParser().getOrderPayments("2024-01-01", "2030-01-01", {}, {}, {})).empty());
        const auto men = run(DeliveryMenRemoteDataSource().getDeliveryMen({.active = 1}));
        QVERIFY(!men.empty());

        // Catalogue and stock.
        QVERIFY(!run(CategoryRemoteDatasource().getCategories()).empty());
        QVERIFY(!run(CategoryRemoteDatasource().getSubCategories(1)).empty());
        QVERIFY(!run(DataParser().getCategoryFood(1, {}, 1)).empty());
        QVERIFY(!run(ProductsRemoteDatasource().getAddOns()).empty());
        QVERIFY(run(ProductsRemoteDatasource().updateStatus(1, false)));
        QVERIFY(!run(ProductsRemoteDatasource().updatePrice(999, {}, Number(1.0), {}, {})));
        QVERIFY(!run(InventoryRemoteDatasource().getMasterData(MasterDataKeys::units)).empty());
        QVERIFY(!run(InventoryRemoteDatasource().getInventoryTransactions({})).empty());
        QVERIFY(!run(InventoryRemoteDatasource().getInventoryStock()).empty());
        QVERIFY(
            run(InventoryRemoteDatasource().getProductTransactionDetails({}, 5, {})).product.id);
        QVERIFY(run(BarcodeDataFeature().getBarcodedItem("6221000000036", 2)));
        QVERIFY(run(BarcodeDataFeature().removeBarcode(6)));
        QVERIFY(!run(BarcodeDataFeature().getBarcodedItem("6221000000036", 2)));
        ApiRequest::resetClients();
    }
};

POS_TEST(DemoBackendTest)
#include "demo_backend_test.moc"
