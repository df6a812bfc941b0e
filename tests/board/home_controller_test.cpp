/*
 * Drives the home board against a scripted back-end and checks what it requests, in which order,
 * and what state it ends in. Opening the board reads the profile, then the configuration, and then
 * the orders, tables, waiters and delivery men. Some tests follow that whole chain; others let it
 * fail first, so that just the calls they make themselves are recorded. The rest cover failures
 * told to the user, overlapping reloads, and leaving the board while a reply is pending. The route
 * stack, the registry and the thread pool are shared by the process, so tests put back what they
 * change.
 */
#include "app/data/online/api_request.h"
#include "app/enums/new_order_params.h"
#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/new_order/new_order_binding.h"
#include "platform/core/http/api_reply.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/board_paths.h"
#include "support/core/fake_backend.h"
#include "support/core/recording_dialogs.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <algorithm>

// Lets table and waiter ids, empty ones included, travel through QTest data columns.
Q_DECLARE_METATYPE(OptInt)

using pos::test::FakeBackend;
using pos::test::ScriptedReply;

using namespace board_paths;

namespace {

// The orders' list reply, with the amounts an order must carry; each order may carry a text of
// `padding` letters nothing reads, to make the reply long.
QByteArray ordersOf(std::initializer_list<int> ids, int padding = 0) {
    QByteArrayList orders;
    for (int id : ids)
        orders << QByteArray(R"({"id": )" + QByteArray::number(id) +
                             R"(, "order_amount": 10, "coupon_discount_amount": 0,)"
                             R"( "total_tax_amount": 0, "padding": ")" +
                             QByteArray(padding, 'x') + R"("})");
    return '[' + orders.join(',') + ']';
}

// An entry without an id stands for the choice of all tables or all waiters in the filters.
MasterData entry(OptInt id) {
    MasterData data;
    data.id = id;
    return data;
}

// Runs a task without a result to its end. The wrapper gives it an int result for await to return;
// the task goes in as a parameter, so the coroutine's own frame keeps it alive while it is
// suspended.
void run(QCoro::Task<> task) {
    const auto wrapped = [](QCoro::Task<> inner) -> QCoro::Task<int> {
        co_await std::move(inner);
        co_return 0;
    };
    pos::test::await(wrapped(std::move(task)));
}

// A null type, written {} in the rows, yields an owner's profile with neither type nor role.
// Otherwise modules is one text that may name several, such as "callcenter,cashier".
QByteArray profileOf(const QByteArray& type, const QByteArray& modules) {
    if (type.isNull())
        return R"({"data": {"id": 1, "f_name": "Owner"}})";
    return R"({"type": ")" + type + R"(", "data": {"id": 7, "role": {"modules": ")" + modules +
           R"("}}})";
}

// Paths in the order the back-end recorded them, so a test can check sequence as well as counts.
std::vector<QString> pathsOf(const FakeBackend& backend) {
    std::vector<QString> paths;
    for (const auto& request : backend.requests())
        paths.push_back(request.path);
    return paths;
}

// The queries stay percent-encoded, so comparisons cover the encoding and the order of the keys.
QList<QByteArray> queriesTo(const FakeBackend& backend, const QString& path) {
    QList<QByteArray> queries;
    for (const auto& request : backend.requests())
        if (request.path == path)
            queries << request.rawQuery;
    return queries;
}

} // namespace

class HomeControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend;

    // Enters "/home" as the application does; the board starts reading the profile at once.
    HomeController& openBoard() {
        // The pages must be set before the push, because entering "/home" is what registers the
        // controller. The returned reference is good until the board is left, for example by
        // board::signOut().
        auto& stack = pos::RouteStack::instance();
        stack.setPages({{QStringLiteral("/home"), std::make_shared<HomeBinding>(), {}},
                        {QStringLiteral("/new-order"), std::make_shared<NewOrderBinding>(), {}},
                        {QStringLiteral("/login"), nullptr, {}}});
        stack.clearAndPush(QStringLiteral("/home"));
        return *pos::Registry::find<HomeController>();
    }

    // A board whose reading of the profile has failed (nothing is scripted for it), so that only
    // the calls under test go out.
    HomeController& openIdleBoard() {
        HomeController& home = openBoard();
        // The two requests are the profile and the configuration. Waiting for both before clearing
        // keeps a late one out of the test's own record. qFatal is used because QVERIFY returns
        // without a value, which a function returning a reference can't do.
        if (!backend->waitForRequests(2))
            qFatal("the board did not ask for its profile");
        backend->clearRequests();
        return home;
    }

    // One scripted reply serves repeated requests to its path: the master data answer is used for
    // both table lists and for the waiters.
    void scriptLoads() {
        backend->reply("GET", kOrders, 200, ordersOf({5, 6}));
        backend->reply("GET", kMasterData, 200, R"([{"id": 1, "name": "T1"}])");
        backend->reply("GET", kDeliveryMen, 200, R"([{"id": 9}])");
    }

private Q_SLOTS:
    // Each data row gets its own back-end, so no scripted reply or recorded request carries over
    // to the next.
    void init() {
        backend = std::make_unique<FakeBackend>();
        backend->useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("token"));
    }

    void cleanup() {
        // Loads nobody waited for end against this back-end, not against whatever listens next.
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The board goes before the back-end it talks to.
        board::signOut();
        backend.reset();
    }

    void profile_data() {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("userType");
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QStringList>("routes");
        const QStringList board{QStringLiteral("/home")};
        const QStringList till{QStringLiteral("/home"), QStringLiteral("/new-order")};
        // User type 1 is an owner and 2 an employee. The order type is the preset the board starts
        // with, empty for none.
        QTest::newRow("owner without a type")
            << profileOf({}, {}) << kMarket << 1 << QString() << board;
        // The type is compared with its case, so "Employee" is handled like an owner and the
        // cashier module has no effect.
        QTest::newRow("type not exactly employee")
            << profileOf("Employee", "cashier") << kMarket << 1 << QString() << board;
        QTest::newRow("callcenter")
            << profileOf("employee", "callcenter") << kRestaurant << 2 << "delivery" << board;
        QTest::newRow("cashier") << profileOf("employee", "cashier") << kRestaurant << 2
                                 << "take_away" << board;
        // With both modules the cashier's preset wins over the call center's delivery.
        QTest::newRow("callcenter and cashier") << profileOf("employee", "callcenter,cashier")
                                                << kRestaurant << 2 << "take_away" << board;
        QTest::newRow("neither") << profileOf("employee", "dataentry") << kRestaurant << 2
                                 << QString() << board;
        // The same cashier stays on the board in a restaurant; the configuration decides the jump.
        QTest::newRow("market cashier jumps to the till")
            << profileOf("employee", "cashier") << kMarket << 2 << "take_away" << till;
        QTest::newRow("market supervisor stays")
            << profileOf("employee", "supervisor") << kMarket << 2 << QString() << board;
        QTest::newRow("market callcenter stays")
            << profileOf("employee", "callcenter") << kMarket << 2 << "delivery" << board;
    }

    void profile() {
        QFETCH(QByteArray, profile);
        QFETCH(QByteArray, config);
        QFETCH(int, userType);
        QFETCH(QString, orderType);
        QFETCH(QStringList, routes);
        backend->reply("GET", kProfile, 200, profile);
        backend->reply("GET", kConfig, 200, config);
        scriptLoads();

        HomeController& home = openBoard();
        QTRY_COMPARE(home.deliveryMen().size(), size_t(1));
        QTRY_COMPARE(home.waiters().size(), size_t(1));
        // Eight requests in all: profile, configuration, one for orders, three for master data and
        // two for delivery men. Waiting for the last of them keeps the counts below from being
        // taken too early.
        QVERIFY(backend->waitForRequests(8));

        const std::vector<QString> paths = pathsOf(*backend);
        // The order is checked for the first two alone; the loads after them are just counted.
        QCOMPARE(paths[0], kProfile);
        QCOMPARE(paths[1], kConfig);
        QCOMPARE(std::count(paths.begin(), paths.end(), kOrders), 1);
        QCOMPARE(std::count(paths.begin(), paths.end(), kMasterData), 3);
        QCOMPARE(std::count(paths.begin(), paths.end(), kDeliveryMen), 2);
        QCOMPARE(backend->requests()[0].header("authorization"), QByteArray("Bearer token"));

        QCOMPARE(home.userType(), userType);
        // Exactly one of the two profiles is filled, according to the user type.
        QCOMPARE(home.vendorProfile().has_value(), userType == 1);
        QCOMPARE(home.employeeProfile().has_value(), userType == 2);
        QVERIFY(home.config.has_value());
        QCOMPARE(home.selectedOrderType().value_or(QString()), orderType);
        QCOMPARE(pos::RouteStack::instance().names(), routes);
        QCOMPARE(home.orders().size(), size_t(2));
        QVERIFY(!home.isLoading());
        // The jump to the till must also hand over its parameters, so the argument's type on the
        // top route is checked.
        if (routes.size() == 2) {
            const auto params =
                pos::RouteStack::instance().top()->argument().type() == typeid(NewOrderParams);
            QVERIFY(params);
        }
    }

    // Nothing past the configuration runs: no presets, no loads, nobody signed in.
    void profileWithoutData() {
        backend->reply("GET", kProfile, 200, R"({"type": "employee", "data": []})");
        backend->reply("GET", kConfig, 200, kMarket);
        HomeController& home = openBoard();
        QTRY_VERIFY(home.config.has_value());
        // Gives a load wrongly started after the configuration the chance to go out, so that the
        // comparison of paths would show it.
        QCoreApplication::processEvents();
        QCOMPARE(pathsOf(*backend), (std::vector<QString>{kProfile, kConfig}));
        QCOMPARE(home.userType(), userTypeUnknown);
        // No load has ended, so the indicator is still on.
        QVERIFY(home.isLoading());
    }

    void ordersQuery_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("restaurant");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("type");
        QTest::addColumn<OptInt>("table");
        QTest::addColumn<OptInt>("waiter");
        QTest::addColumn<QByteArray>("query");
        const QByteArray tail = "&active=1&cash_collected=0";
        // %5B%5D is the encoded "[]": the key is repeated once for each order type the user may
        // see.
        const QByteArray dineTypes = "types%5B%5D=pos&types%5B%5D=take_away&";
        // Table 3 and waiter 4 are chosen here but not sent, because no order type is selected.
        QTest::newRow("owner, no filter")
            << "owner" << true << QString() << QString() << OptInt(3) << OptInt(4)
            << "types%5B%5D=pos&types%5B%5D=take_away&types%5B%5D=delivery&" + kAllStatuses + tail;
        // The full key order: status, types, all statuses, type, table, waiter, then the fixed
        // tail. Table and waiter go out with the type "pos".
        QTest::newRow("cashier, dine-in with table and waiter")
            << "cashier" << true << "pending"
            << "pos" << OptInt(3) << OptInt(4)
            << "status=pending&" + dineTypes + kAllStatuses + "&type=pos&table_id=3&waiter_id=4" +
                   tail;
        QTest::newRow("take-away sends no table or waiter")
            << "cashier" << true << QString() << "take_away" << OptInt(3) << OptInt(4)
            << dineTypes + kAllStatuses + "&type=take_away" + tail;
        QTest::newRow("the all entries carry no id")
            << "cashier" << true << QString() << "pos" << OptInt() << OptInt()
            << dineTypes + kAllStatuses + "&type=pos" + tail;
        QTest::newRow("market callcenter")
            << "callcenter" << false << "canceled" << QString() << OptInt() << OptInt()
            << "status=canceled&types%5B%5D=take_away&types%5B%5D=delivery&" + kAllStatuses + tail;
        // A user with neither module gets no types at all, and the query starts with the statuses.
        QTest::newRow("no keys at all") << "dataentry" << true << QString() << QString() << OptInt()
                                        << OptInt() << kAllStatuses + tail;
    }

    void ordersQuery() {
        QFETCH(QString, who);
        QFETCH(bool, restaurant);
        QFETCH(QString, status);
        QFETCH(QString, type);
        QFETCH(OptInt, table);
        QFETCH(OptInt, waiter);
        QFETCH(QByteArray, query);
        scriptLoads();
        HomeController& home = openIdleBoard();
        home.config = board::config(restaurant ? R"({"is_restaurant": 1})" : "{}");
        board::signIn(home, who);
        // A null text in the row means that no filter is set, which differs from a filter holding
        // an empty text.
        home.selectedStatus.set(status.isNull() ? OptText() : OptText(status));
        home.selectedOrderType.set(type.isNull() ? OptText() : OptText(type));
        home.selectedTable.set(entry(table));
        home.selectedWaiter.set(entry(waiter));
        run(home.getOrders());
        // Comparing with a list of one also proves that the orders were requested just once.
        QCOMPARE(queriesTo(*backend, kOrders), QList<QByteArray>{query});
    }

    void failedLoadsAreToldOnce_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<ScriptedReply>("orders");
        QTest::addColumn<QString>("message");
        const QString account =
            QStringLiteral("تعذر تحميل بيانات الحساب، سجل الدخول مرة أخرى للمحاولة");
        const QString orders = QStringLiteral("تعذر تحميل الطلبات، اضغط تحديث للمحاولة مرة أخرى");
        const ScriptedReply none{200, "[]"};
        // This text doesn't start with a brace, so the test leaves the configuration failing and
        // expects the account message; the orders' reply plays no part.
        QTest::newRow("configuration as an HTML 500")
            << QByteArray("<html>500</html>") << none << account;
        QTest::newRow("orders refused with 401")
            << kRestaurant << ScriptedReply{401, R"({"message": "Unauthenticated."})"} << orders;
        QTest::newRow("orders as an HTML 500")
            << kRestaurant << ScriptedReply{500, "<html>500</html>", "text/html"} << orders;
    }

    // A load that fails tells the cashier once, in Arabic, whatever it does with the state: the
    // indicator stays until a later load succeeds.
    void failedLoadsAreToldOnce() {
        QFETCH(QByteArray, config);
        QFETCH(ScriptedReply, orders);
        QFETCH(QString, message);
        // Must exist before the board opens, so that the first alert is recorded.
        pos::test::RecordingDialogs dialogs;
        backend->reply("GET", kProfile, 200, profileOf({}, {}));
        // The failure is scripted first and replaced when the row holds a JSON configuration. In
        // the same way the row's orders reply replaces the one from scriptLoads().
        backend->reply("GET", kConfig, ScriptedReply{500, config, "text/html"});
        if (config.startsWith('{'))
            backend->reply("GET", kConfig, 200, config);
        scriptLoads();
        backend->reply("GET", kOrders, orders);
        openBoard();
        QTRY_COMPARE(dialogs.alerts.size(), 1);
        // The alert may come while other loads are still running. Letting them end first means a
        // second alert would have been counted.
        pos::test::waitForRequestsToEnd();
        QCOMPARE(dialogs.alerts.size(), 1);
        QCOMPARE(dialogs.alerts[0].title, QStringLiteral("فشلت العملية!"));
        QCOMPARE(dialogs.alerts[0].message, message);
        HomeController& home = *pos::Registry::find<HomeController>();
        QVERIFY(home.isLoading());

        // A reload that fails again is told again, once; one that succeeds ends the indicator.
        if (message.contains(QStringLiteral("الطلبات"))) {
            run(home.getOrders());
            QCOMPARE(dialogs.alerts.size(), 2);
        }
        backend->reply("GET", kOrders, 200, ordersOf({5}));
        run(home.getOrders());
        QVERIFY(!home.isLoading());
        pos::test::waitForRequestsToEnd();
    }

    // Overlapping reloads: an older reply that arrives last neither shows its rows nor ends the
    // newer reload's loading state.
    void latestReloadWins() {
        HomeController& home = openIdleBoard();
        board::signIn(home, QStringLiteral("owner"));
        // Holds the reply back for 300 ms, so that the request sent first is answered last.
        const auto delayed = [](QByteArray body) {
            return ScriptedReply{200, std::move(body), "application/json", 300};
        };
        backend->reply("GET", kDeliveryMen, 200, "[]");
        // One-time replies are handed out in the order they were scripted: the first request gets
        // the slow one with order 1, the second the quick one with orders 2 and 3.
        backend->replyOnce("GET", kOrders, delayed(ordersOf({1})));
        backend->replyOnce("GET", kOrders, ScriptedReply{200, ordersOf({2, 3})});
        auto older = home.getOrders();
        // The older request must have arrived before the newer one is sent, or the two could swap
        // replies.
        QVERIFY(backend->waitForRequests(1));
        run(home.getOrders());
        QCOMPARE(home.orders().size(), size_t(2));
        QVERIFY(!home.isLoading());
        // The older reply arrives now with order 1 and is dropped: the rows still begin with order
        // 2.
        run(std::move(older));
        QCOMPARE(home.orders().size(), size_t(2));
        QCOMPARE(home.orders()[0].id, OptInt(2));
        QVERIFY(!home.isLoading());

        // The newer one fails: the rows stay and so does the loading state.
        backend->clearRequests();
        backend->replyOnce("GET", kOrders, delayed(ordersOf({4})));
        backend->replyOnce("GET", kOrders, ScriptedReply{500, R"({"message": "down"})"});
        auto first = home.getOrders();
        QVERIFY(backend->waitForRequests(1));
        run(home.getOrders());
        QVERIFY(home.isLoading());
        // The older reload succeeds with order 4, but it is no longer the latest, so it neither
        // replaces the two rows nor covers up the newer failure by ending the loading state.
        run(std::move(first));
        QCOMPARE(home.orders().size(), size_t(2));
        QVERIFY(home.isLoading());
    }

    void tablesAndWaiters() {
        HomeController& home = openIdleBoard();
        backend->reply("GET", kMasterData, 200, R"([{"id": 1}, {"id": 2}])");
        backend->reply("GET", kDeliveryMen, 200, R"([{"id": 9}])");
        run(home.getPOSRequiredData());
        // The waiters' query ends in a key with no value. All three queries get the same two rows,
        // so the sizes show that each list was filled, and the queries tell the lists apart.
        QCOMPARE(queriesTo(*backend, kMasterData),
                 (QList<QByteArray>{"key=dining_table&available=0", "key=dining_table&available=1",
                                    "key=waiter&available"}));
        QCOMPARE(home.occupiedTables().size(), size_t(2));
        QCOMPARE(home.freeTables().size(), size_t(2));
        QCOMPARE(home.waiters().size(), size_t(2));

        run(home.getDeliveryMen());
        QCOMPARE(queriesTo(*backend, kDeliveryMen), QList<QByteArray>{"active=1&status=1"});
        QCOMPARE(home.deliveryMen().size(), size_t(1));
    }

    // Leaving the board while the profile is on its way: the late reply finds no controller.
    void leaveBeforeTheProfileArrives() {
        backend->reply(
            "GET", kProfile,
            ScriptedReply{200, profileOf("employee", "cashier"), "application/json", 200});
        openBoard();
        // The request has arrived, but its answer is held for 200 ms, so the board is left in
        // between.
        QVERIFY(backend->waitForRequests(1));
        board::signOut();
        QVERIFY(!pos::Registry::isRegistered<HomeController>());
        QVERIFY(backend->waitUntilAnswered());
        // The configuration is normally read next. Its absence shows that the late profile started
        // nothing more.
        QCOMPARE(pathsOf(*backend), std::vector<QString>{kProfile});
    }

    // Leaving the board while its orders wait on the worker pool to be decoded and read: the
    // records come back to no controller. The pool is held busy so that the leaving comes first;
    // the reply is long enough to go to the pool at all.
    void leaveWhileTheOrdersAreRead() {
        HomeController& home = openIdleBoard();
        board::signIn(home, QStringLiteral("owner"));
        // Each of the three orders is padded with half the limit, so the reply is about one and a
        // half times as long as the limit.
        const QByteArray orders = ordersOf({1, 2, 3}, int(pos::kShortReplyBytes) / 2);
        QVERIFY(orders.size() > pos::kShortReplyBytes);
        backend->reply("GET", kOrders, 200, orders);
        backend->reply("GET", kDeliveryMen, 200, "[]");
        QThreadPool& pool = *QThreadPool::globalInstance();
        const int threads = pool.maxThreadCount();
        // With a single thread, the one waiting job below blocks the pool, and anything queued
        // after it stays queued until the semaphore is released.
        pool.setMaxThreadCount(1);
        QSemaphore release;
        pool.start([&release] { release.acquire(); });
        auto load = home.getOrders();
        QVERIFY(backend->waitForRequests(1));
        // The reply is in: its decoding waits for the pool.
        QTRY_VERIFY(
            std::ranges::all_of(QCoreApplication::instance()->findChildren<QNetworkReply*>(),
                                [](const QNetworkReply* reply) { return reply->isFinished(); }));
        // Proves that the load is still pending at this point; if it had finished, the test would
        // not reach the case it is for.
        QVERIFY(!load.isReady());
        board::signOut();
        QVERIFY(!pos::Registry::isRegistered<HomeController>());
        // Decoding can start now that the controller is gone, and the load has to end without it.
        release.release();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The pool is shared by the process, so its old limit is restored for the tests that
        // follow.
        pool.setMaxThreadCount(threads);
    }
};

POS_TEST(HomeControllerTest)
#include "home_controller_test.moc"
