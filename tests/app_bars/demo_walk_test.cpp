#include "app/modules/home/home_controller.h"
#include "app/services/auth/auth_functions.h"
#include "bar_fixture.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/await.h"
#include "support/core/demo_world.h"
#include "support/core/flush.h"
#include "support/core/test_registry.h"

#include <QCoreApplication>
#include <QTest>

// The demo owner signs in against the demo back-end, and every item of the bar's menus opens.
class DemoWalkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyItemOpensForTheDemoOwner() {
        pos::test::DemoWorld world;
        const auto token = pos::test::await(AuthFunctions().getToken(
            QStringLiteral("demo@tendro.example"), QStringLiteral("demo1234")));
        QVERIFY(token);
        ApiRequest::createSignedInClient(*token);

        BarFixture fixture;
        // Each screen is built as it opens, the way the window shows it.
        pos::RouteHost host(pos::RouteStack::instance());
        HomeController& home = fixture.home();
        QTRY_COMPARE(home.userType(), 1);
        QVERIFY(home.config && home.config->isRestaurant);
        // The board's own loads end first, so that none is left in flight.
        QTRY_VERIFY(!home.isLoading());
        QTRY_VERIFY(!home.waiters().empty());
        QTRY_VERIFY(!home.deliveryMen().empty());
        pos::test::flushDeletes();

        const QStringList opened = fixture.openEveryItem();
        QCOMPARE(opened.size(), kOwnerItems);
        for (const QString& item : opened)
            QVERIFY2(!item.endsWith(QStringLiteral("→ ")), qPrintable(item));
        QCOMPARE(pos::RouteStack::instance().names(), QStringList{QStringLiteral("/home")});
    }

private:
    static constexpr qsizetype kOwnerItems = 44;
};

POS_TEST(DemoWalkTest)
#include "demo_walk_test.moc"
