#include "app/core/widgets/aspect_grid.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/loading_switch.h"
#include "app/core/widgets/order_card_grid.h"
#include "app/modules/call_center/call_center_binding.h"
#include "app/modules/call_center/call_center_controller.h"
#include "app/modules/call_center/call_center_view.h"
#include "app/modules/hall_tables/hall_tables_binding.h"
#include "app/modules/hall_tables/hall_tables_controller.h"
#include "app/modules/hall_tables/hall_tables_view.h"
#include "app/modules/hall_tables/widgets/table_tile.h"
#include "app/my_app.h"
#include "platform/core/navigation/route_entry.h"
#include "platform/core/navigation/route_stack.h"
#include "side_screen_world.h"
#include "support/core/board_orders.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/typing.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using side::SideScreenWorld;

namespace {

const QString kTables = QStringLiteral("v1/vendor/pos/master-data");
const QString kCustomers = QStringLiteral("v1/vendor/pos/customers");

QList<tableTile*> tiles(QWidget* view) {
    return view->findChildren<tableTile*>();
}

void clickHit(QListWidget* hits, int row) {
    QTest::mouseClick(hits->viewport(), Qt::LeftButton, {},
                      hits->visualItemRect(hits->item(row)).center());
}

} // namespace

class HallAndCallCenterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { pos::test::waitForRequestsToEnd(); }

    // Every table as a tile: occupied ones red with their order, which a tap opens; free ones
    // green and inert. Five a row, three on a narrow window, each three times as wide as high.
    void hallTiles() {
        SideScreenWorld world;
        world.backend.reply("GET", kTables, 200,
                            R"([{"id":1,"name":"T1","is_available":false,"order_id":12},)"
                            R"({"id":2,"name":"T2"},{"id":3,"name":"T3"},{"id":4,"name":"T4"},)"
                            R"({"id":5,"name":"T5"},{"id":6,"name":"T6"}])");
        auto* view =
            world.open<HallTablesView>("/hall-tables", std::make_shared<HallTablesBinding>());
        QVERIFY(view);
        QTRY_COMPARE(tiles(view).size(), 6);
        QCOMPARE(world.sent(), QStringList{"GET " + kTables + "?key=dining_table&available"});

        tableTile* occupied = tiles(view)[0];
        tableTile* free = tiles(view)[1];
        QVERIFY(!occupied->isFree());
        QCOMPARE(occupied->text(), QStringLiteral("T1\n\u2066#12\u2069"));
        QVERIFY(free->isFree());
        QCOMPARE(free->text(), QStringLiteral("T2"));
        // The grid may place the tiles more than once while the window takes its size.
        QTRY_COMPARE(
            occupied->height() > 0 ? qRound(double(occupied->width()) / occupied->height()) : 0, 3);
        QCOMPARE(view->grid()->columns(), 5);
        QCOMPARE(tiles(view)[5]->y() > tiles(view)[4]->y(), true);
        QCOMPARE(tiles(view)[4]->y(), occupied->y());
        world.screenshot(QStringLiteral("hall_tables_wide"));

        auto& stack = pos::RouteStack::instance();
        side::click(free);
        QCOMPARE(stack.names().last(), QStringLiteral("/hall-tables"));
        side::click(occupied);
        QCOMPARE(stack.names().last(), QStringLiteral("/order-details"));
        QCOMPARE(std::any_cast<int>(stack.top()->argument()), 12);
        world.leave();

        world.window().resize(650, 900);
        QTRY_COMPARE(view->grid()->columns(), 3);
        QTRY_VERIFY(tiles(view)[3]->y() > tiles(view)[2]->y());
        world.screenshot(QStringLiteral("hall_tables_narrow"));
        // Coming back reads nothing again.
        QCOMPARE(world.sent().size(), 1);
    }

    // An occupied tile shows its name and its order's "#" and number whole, at the sizes a wide,
    // a small wide and a narrow window give it; the number reads left to right after "#".
    void tileLinesAreWhole_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1400 wide") << QSize(270, 90);
        QTest::newRow("720 wide") << QSize(132, 44);
        QTest::newRow("650 wide") << QSize(206, 69);
    }
    void tileLinesAreWhole() {
        QFETCH(QSize, size);
        MyApp::applyTheme();
        MasterData table;
        table.name = QStringLiteral("طاولة جانبية");
        table.isAvailable = false;
        table.orderId = 1001;
        tableTile tile(table);
        tile.setLayoutDirection(Qt::RightToLeft);
        tile.resize(size);
        const QImage image = tile.grab().toImage();
        // Rows holding white ink, in bands: the two lines, each clear of the tile's edges.
        std::vector<std::pair<int, int>> bands;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            // Clear of the rounded corners, where the window's ground shows.
            for (int x = 10; x < image.width() - 10 && !ink; ++x)
                ink = qGray(image.pixel(x, y)) > 200;
            if (!ink)
                continue;
            if (!bands.empty() && bands.back().second == y - 1)
                bands.back().second = y;
            else
                bands.emplace_back(y, y);
        }
        QVERIFY(bands.size() >= 2);
        QVERIFY(bands.front().first > 0);
        QVERIFY(bands.back().second < image.height() - 1);
        QCOMPARE(tile.lines().last(), QStringLiteral("\u2066#1001\u2069"));
    }

    // From the third character each change searches; only the latest search's hits show.
    void callCenterSearches() {
        SideScreenWorld world;
        world.backend.replyOnce("GET", kCustomers,
                                {.body = R"j([{"id":1,"text":"Old (010)"}])j", .delayMs = 300});
        world.backend.replyOnce("GET", kCustomers,
                                {.body = R"j([{"id":31,"text":"Ali (010)"},)j"
                                         R"({"text":"No id"}])"});
        auto* view =
            world.open<CallCenterView>("/call-center", std::make_shared<CallCenterBinding>());
        QVERIFY(view);
        QVERIFY(world.sent().isEmpty());
        pos::test::typeText(view->searchField()->input(), QStringLiteral("01"));
        QTest::qWait(50);
        QVERIFY(world.sent().isEmpty());
        pos::test::typeText(view->searchField()->input(), QStringLiteral("0"));
        QVERIFY(world.waitForSent(1));
        pos::test::typeText(view->searchField()->input(), QStringLiteral("1"));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(world.sent(), (QStringList{"GET " + kCustomers + "?search=010",
                                            "GET " + kCustomers + "?search=0101"}));
        QCOMPARE(view->hits()->count(), 2);
        QCOMPARE(view->hits()->item(0)->text(), QStringLiteral("Ali (010)"));

        // A hit without an id is chosen but loads nothing; one with an id loads every order.
        world.backend.clearRequests();
        world.backend.reply("GET", side::kAllOrders, 200, side::boardOrders(4, 900));
        clickHit(view->hits(), 1);
        QVERIFY(view->controller()->selectedCustomer().has_value());
        QTest::qWait(50);
        QVERIFY(world.sent().isEmpty());
        clickHit(view->hits(), 0);
        QTRY_COMPARE(view->cards()->cardCount(), 4);
        QCOMPARE(world.sent(), QStringList{"GET " + side::kAllOrders + "?user_id=31"});
        QVERIFY(!view->ordersPanel()->showsLoading());
    }

    // A failed order load keeps the indicator until another customer's orders come in; a newer
    // pick's reply wins over an older one's.
    void callCenterOrdersLoad() {
        SideScreenWorld world;
        world.backend.reply("GET", kCustomers, 200,
                            R"([{"id":31,"text":"Ali"},{"id":32,"text":"Sara"}])");
        world.backend.replyOnce("GET", side::kAllOrders, {.status = 500, .body = "{}"});
        world.backend.replyOnce("GET", side::kAllOrders,
                                {.body = side::boardOrders(1, 900), .delayMs = 300});
        world.backend.replyOnce("GET", side::kAllOrders, {.body = side::boardOrders(2, 900)});
        auto* view =
            world.open<CallCenterView>("/call-center", std::make_shared<CallCenterBinding>());
        pos::test::typeText(view->searchField()->input(), QStringLiteral("010"));
        QTRY_COMPARE(view->hits()->count(), 2);
        clickHit(view->hits(), 0);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(view->ordersPanel()->showsLoading());
        clickHit(view->hits(), 0);
        clickHit(view->hits(), 1);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QCOMPARE(view->cards()->cardCount(), 2);
        QVERIFY(!view->ordersPanel()->showsLoading());
    }

    // Narrow: the search until a customer is chosen, then the cards one a row and the clear
    // button, which goes back to the hits.
    void callCenterNarrow() {
        SideScreenWorld world;
        world.backend.reply("GET", kCustomers, 200, R"j([{"id":31,"text":"Ali (010)"}])j");
        world.backend.reply("GET", side::kAllOrders, 200, side::boardOrders(2, 900));
        auto* view = world.open<CallCenterView>("/call-center",
                                                std::make_shared<CallCenterBinding>(), {650, 900});
        QTRY_VERIFY(view->searchPanel()->isVisible());
        QVERIFY(!view->ordersPanel()->isVisible());
        pos::test::typeText(view->searchField()->input(), QStringLiteral("010"));
        QTRY_COMPARE(view->hits()->count(), 1);
        clickHit(view->hits(), 0);
        QTRY_COMPARE(view->cards()->cardCount(), 2);
        QVERIFY(!view->searchPanel()->isVisible());
        QVERIFY(view->ordersPanel()->isVisible());
        QVERIFY(view->clearButton()->isVisible());
        side::click(view->clearButton());
        QVERIFY(view->searchPanel()->isVisible());
        QVERIFY(!view->ordersPanel()->isVisible());
        QCOMPARE(view->hits()->count(), 1);
    }

    // Leaving with the requests on their way: the late replies find no screen.
    void leavingWhileLoading() {
        SideScreenWorld world;
        world.backend.reply("GET", kTables, {.body = "[]", .delayMs = 200});
        world.backend.reply("GET", kCustomers,
                            {.body = R"([{"id":1,"text":"A"}])", .delayMs = 200});
        QVERIFY(world.open<HallTablesView>("/hall-tables", std::make_shared<HallTablesBinding>()));
        QVERIFY(world.waitForSent(1));
        world.leave();
        auto* view =
            world.open<CallCenterView>("/call-center", std::make_shared<CallCenterBinding>());
        pos::test::typeText(view->searchField()->input(), QStringLiteral("010"));
        QVERIFY(world.waitForSent(2));
        world.leave();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
    }
};

POS_TEST(HallAndCallCenterTest)
#include "hall_and_call_center_test.moc"
