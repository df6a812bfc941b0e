#include "app/data/online/order_query.h"
#include "platform/core/http/query_string.h"
#include "support/core/board_paths.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

Q_DECLARE_METATYPE(OrdersQuery)

namespace {

const QStringList kTypes{"delivery", "take_away"};
const QStringList kStatuses{"pending",   "confirmed", "processing", "picked_up",
                            "delivered", "returned",  "canceled"};

OrdersQuery unfiltered() {
    OrdersQuery query;
    query.typesFilter = false;
    query.statusFilter = false;
    return query;
}

} // namespace

// The order lists' query: which filters go out, under which keys, in which order.
class OrderQueryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void query_data() {
        QTest::addColumn<OrdersQuery>("query");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("defaults") << OrdersQuery{}
                                  << "types%5B%5D=delivery&types%5B%5D=take_away&" +
                                         board_paths::kAllStatuses;
        OrdersQuery user = unfiltered();
        user.userId = 12;
        QTest::newRow("one filter") << user << QByteArray("user_id=12");
        OrdersQuery times = unfiltered();
        times.fromTime = QTime(9, 5);
        times.toTime = QTime(17, 30);
        QTest::newRow("times") << times << QByteArray("from_time=9%3A5%3A00&to_time=17%3A30%3A59");
        OrdersQuery all;
        all.status = "canceled";
        all.statusFilter = false;
        all.type = "pos";
        all.userId = 1;
        all.adminId = 2;
        all.deliveryManId = 3;
        all.restaurantId = 4;
        all.fromDate = "2024-05-01";
        all.table_id = 5;
        all.waiter_id = 6;
        all.toDate = "2024-05-02";
        all.fromTime = QTime(0, 0);
        all.toTime = QTime(23, 59);
        all.active = 1;
        all.cashCollected = 0;
        all.scheduledFrom = "2024-05-03";
        all.scheduledTo = "2024-05-04";
        all.paymentMethod = "cash";
        QTest::newRow("every filter in order")
            << all
            << QByteArray("status=canceled&types%5B%5D=delivery&types%5B%5D=take_away&type=pos&"
                          "user_id=1&admin_id=2&delivery_man_id=3&restaurant_id=4&"
                          "start_date=2024-05-01&table_id=5&waiter_id=6&to_date=2024-05-02&"
                          "from_time=0%3A0%3A00&to_time=23%3A59%3A59&active=1&cash_collected=0&"
                          "scheduled_from=2024-05-03&schedule_to=2024-05-04&payment_method=cash");
    }
    void query() {
        QFETCH(OrdersQuery, query);
        QFETCH(QByteArray, sent);
        QCOMPARE(pos::http::queryString(orderQuery(query, kTypes, kStatuses)), sent);
    }

    void emptyTypeListSendsNoKey() {
        OrdersQuery query;
        query.statusFilter = false;
        QCOMPARE(pos::http::queryString(orderQuery(query, {}, kStatuses)), QByteArray());
    }

    void reportAddressCarriesTheQuery() {
        OrdersQuery query;
        query.statusFilter = false;
        query.deliveryManId = 7;
        const QUrl url = ordersReportUrl(QStringLiteral("https://office.example/"),
                                         orderQuery(query, kTypes, {}));
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 QStringLiteral("https://office.example/orders-report?types%5B%5D=delivery&"
                                "types%5B%5D=take_away&delivery_man_id=7"));
    }
};

POS_TEST(OrderQueryTest)
#include "order_query_test.moc"
