#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/new_order/new_order_binding.h"
#include "app/services/auth/auth_functions.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/demo_world.h"
#include "support/core/test_registry.h"

#include <QTest>

// The board loads for the owner and for every demo employee, in the restaurant and the market.
class DemoBoardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { board::signOut(); }

    void loadsForEveryAccount_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("restaurant");
        QTest::addColumn<QString>("top");
        const QString home = QStringLiteral("/home");
        QTest::newRow("owner") << "demo" << 1 << true << home;
        for (const char* role : {"admin", "supervisor", "cashier", "callcenter", "dataentry"})
            QTest::newRow(role) << role << 2 << true << home;
        QTest::newRow("market cashier") << "market.cashier" << 2 << false << "/new-order";
        QTest::newRow("market supervisor") << "market.supervisor" << 2 << false << home;
        QTest::newRow("market callcenter") << "market.callcenter" << 2 << false << home;
    }

    void loadsForEveryAccount() {
        QFETCH(QString, account);
        QFETCH(int, userType);
        QFETCH(bool, restaurant);
        QFETCH(QString, top);
        pos::test::DemoWorld world;
        const auto token = pos::test::await(AuthFunctions().getToken(
            account + QStringLiteral("@tendro.example"), QStringLiteral("demo1234")));
        QVERIFY(token);
        ApiRequest::createSignedInClient(*token);

        auto& stack = pos::RouteStack::instance();
        stack.setPages({{QStringLiteral("/home"), std::make_shared<HomeBinding>(), {}},
                        {QStringLiteral("/new-order"), std::make_shared<NewOrderBinding>(), {}},
                        {QStringLiteral("/login"), nullptr, {}}});
        stack.clearAndPush(QStringLiteral("/home"));
        HomeController& home = *pos::Registry::find<HomeController>();
        QTRY_COMPARE(home.userType(), userType);
        QVERIFY(home.config);
        QCOMPARE(home.config->isRestaurant, restaurant);
        QTRY_VERIFY(!home.isLoading());
        QTRY_VERIFY(!home.waiters().empty());
        QCOMPARE(stack.names().last(), top);
    }
};

POS_TEST(DemoBoardTest)
#include "demo_board_test.moc"
