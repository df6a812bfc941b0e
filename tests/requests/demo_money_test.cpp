#include "app/data/online/api_request.h"
#include "app/data/online/data_parser_shift.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "request_harness.h"
#include "support/core/demo_backend_process.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

using namespace pos::test;

namespace {

// Whether the amount, as it came, has two decimals at most.
bool inWholeCents(const QString& amount) {
    const qsizetype point = amount.indexOf(QLatin1Char('.'));
    return point < 0 || amount.size() - point - 1 <= 2;
}

// A cash take-away sale of product 1 that comes to `amount`.
void placeSale(double amount) {
    nlohmann::ordered_json line{{"food_id", 1}, {"unit_id", 1}, {"price", amount}, {"quantity", 1}};
    nlohmann::ordered_json body{{"paid_amount", amount},
                                {"total_tax_amount", 0.0},
                                {"payment_method", "cash"},
                                {"restaurant_id", 1},
                                {"cart", nlohmann::ordered_json::array({line})},
                                {"order_type", "take_away"}};
    const pos::ApiReply reply = run(ApiRequest::postRequest(body, endPoints().placeOrder, true));
    if (reply.statusCode != 200)
        qFatal("the demo refused a sale");
}

} // namespace

// The demo back-end adds money up in whole cents: a shift, the order lists and a product's
// sales read two decimals, however many sales of odd amounts went before.
class DemoMoneyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sumsAreWholeCents() {
        DemoBackendProcess backend;
        QVERIFY(backend.baseUrl().isValid());
        ScopedKeyValueStore store;
        ScopedInstallationSettings restore;
        signInToDemo(backend);
        const double before = run(DataParser().closeShift(Number(500))).total.toDouble();
        for (const double amount : {0.1, 0.2, 0.7, 12.35, 33.33})
            placeSale(amount);

        const CloseShiftModel shift = run(DataParser().closeShift(Number(500)));
        QVERIFY2(inWholeCents(shift.total.text()), qPrintable(shift.total.text()));
        QVERIFY2(inWholeCents(shift.settlement.text()), qPrintable(shift.settlement.text()));
        QCOMPARE(qRound64((shift.total.toDouble() - before) * 100), qint64(4668));
        QCOMPARE(qRound64((shift.total.toDouble() + shift.settlement.toDouble()) * 100),
                 qint64(50000));
        QCOMPARE(shift.inHand.text(), QStringLiteral("500.0"));

        const pos::ApiReply orders =
            run(ApiRequest::getRequest(endPoints().allOrders, nullptr, true));
        for (const auto& order : orders.data.root().toJson())
            for (const char* key : {"order_amount", "total_tax_amount"}) {
                const QString amount = QString::fromStdString(order.at(key).dump());
                QVERIFY2(inWholeCents(amount), qPrintable(amount));
            }
        const ProductDetailModel sales =
            run(InventoryRemoteDatasource().getProductTransactionDetails({}, 1, {}));
        for (const QString& total : {sales.totalSales, sales.periodSales, sales.todaySales})
            QVERIFY2(inWholeCents(total), qPrintable(total));
        ApiRequest::resetClients();
    }
};

POS_TEST(DemoMoneyTest)
#include "demo_money_test.moc"
