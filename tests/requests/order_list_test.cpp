#include "app/data/online/data_parser_orders.h"
#include "app/models/reading/read_error.h"
#include "request_harness.h"
#include "support/core/board_fixture.h"
#include "support/core/board_paths.h"
#include "support/core/recording_url_opener.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace pos::test;

namespace {

const QByteArray kCashierTypes = "types%5B%5D=pos&types%5B%5D=take_away";
const QByteArray kOrder = R"({"id":7,"order_amount":"150.50","coupon_discount_amount":0,)"
                          R"("total_tax_amount":0,"details":[]})";

} // namespace

// The order lists' request: the type and status filters of the signed-in user, the web report,
// and a reply read whole or not at all.
class OrderListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { board::signInEmployee(board::open(), QStringLiteral("cashier")); }
    void cleanup() { board::signOut(); }

    void defaultFiltersAreTheUsersTypesAndEveryStatus() {
        SignedInBackend api;
        api.backend.reply("GET", "v1/vendor/all-orders", 200, "[" + kOrder + "]");
        const auto orders = run(DataParser().getOrders());
        QCOMPARE(api.backend.last().rawQuery, kCashierTypes + "&" + board_paths::kAllStatuses);
        QCOMPARE(api.backend.last().header("Authorization"), QByteArray(SignedInBackend::kBearer));
        QCOMPARE(orders.size(), 1u);
        QCOMPARE(orders[0].orderAmount, 150.5);
    }

    void exportOpensTheReportAndStillLoads() {
        SignedInBackend api;
        RecordingUrlOpener browser;
        api.backend.reply("GET", "v1/vendor/all-orders", 200, "[]");
        OrdersQuery query;
        query.statusFilter = false;
        query.deliveryManId = 4;
        query.exportToExcel = true;
        QVERIFY(run(DataParser().getOrders(query)).empty());
        QCOMPARE(browser.opened.size(), 1);
        const QString report = browser.opened[0].toString(QUrl::FullyEncoded);
        QVERIFY2(report.endsWith(QStringLiteral("orders-report?") + kCashierTypes +
                                 "&delivery_man_id=4"),
                 qPrintable(report));
        QCOMPARE(api.backend.last().rawQuery, kCashierTypes + "&delivery_man_id=4");
    }

    void aBadElementFailsTheWholeList() {
        SignedInBackend api;
        api.backend.reply("GET", "v1/vendor/all-orders", 200,
                          "[" + kOrder +
                              R"(,{"id":8,"coupon_discount_amount":0,"total_tax_amount":0}])");
        QVERIFY_THROWS_EXCEPTION(reading::ReadError, run(DataParser().getOrders()));
        api.backend.reply("GET", "v1/vendor/all-orders", 500, R"({"message":"Server Error"})");
        QVERIFY_THROWS_EXCEPTION(reading::ReadError, run(DataParser().getOrders()));
    }
};

POS_TEST(OrderListTest)
#include "order_list_test.moc"
