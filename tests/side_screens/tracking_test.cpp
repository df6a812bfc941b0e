#include "app/core/widgets/order_card_grid.h"
#include "app/core/widgets/static_map_image.h"
#include "app/modules/delivery_men_track/delivery_men_track_binding.h"
#include "app/modules/delivery_men_track/delivery_men_track_controller.h"
#include "app/modules/delivery_men_track/delivery_men_track_view.h"
#include "app/modules/delivery_men_track/widgets/delivery_man_entry.h"
#include "side_screen_world.h"
#include "support/core/board_orders.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

using side::SideScreenWorld;

namespace {

const QByteArray kMen =
    R"([{"id":6,"f_name":"sami","l_name":"Adel","phone":"0106","current_orders":2,)"
    R"("latitude":30.05,"longitude":31.2},)"
    R"({"id":7,"f_name":null,"latitude":95.0,"longitude":190.0},{"id":8,"f_name":"Ola"}])";

QList<deliveryManEntry*> entries(QWidget* view) {
    return view->findChildren<deliveryManEntry*>();
}

// Every message the process logs while it lives.
class LogRecorder {
public:
    LogRecorder() {
        lines_().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines_() << text; });
    }
    ~LogRecorder() { qInstallMessageHandler(previous_); }
    static QStringList& lines_() {
        static QStringList lines;
        return lines;
    }

private:
    QtMessageHandler previous_;
};

} // namespace

class TrackingTest : public QObject {
    Q_OBJECT

    static QUrlQuery lastMap(const SideScreenWorld& world) {
        const auto maps = world.mapRequests();
        return maps.empty() ? QUrlQuery() : QUrlQuery(QString::fromUtf8(maps.back().rawQuery));
    }

private Q_SLOTS:
    void init() { pos::test::waitForRequestsToEnd(); }

    // Every man listed and placed by his position; a pick loads his orders, then centres the map
    // on him.
    void mapAndPicks() {
        LogRecorder log;
        SideScreenWorld world;
        world.backend.reply("GET", side::kDeliveryMen, 200, kMen);
        world.backend.reply("GET", side::kAllOrders, 200, side::boardOrders(3, 700));
        auto* view = world.open<DeliveryMenTrackView>("/delivery-men-track",
                                                      std::make_shared<DeliveryMenTrackBinding>());
        QVERIFY(view);
        QVERIFY(!view->isNarrow());
        QTRY_COMPARE(entries(view).size(), 3);
        // The empty pane may have asked for its map before the men came.
        QTRY_COMPARE(lastMap(world).allQueryItemValues("markers", QUrl::FullyDecoded),
                     (QStringList{"label:S|color:0xf44336|30.05,31.2",
                                  "label:X|color:0xf44336|90.0,-170.0"}));
        QTRY_VERIFY(view->map()->showsMap());
        QCOMPARE(world.sent(), QStringList{"GET " + side::kDeliveryMen + "?active&status"});
        QVERIFY(!world.mapRequests().back().hasHeader("Authorization"));
        const QUrlQuery query = lastMap(world);
        QCOMPARE(query.queryItemValue("key", QUrl::FullyDecoded), side::kMapsKey);
        QCOMPARE(query.queryItemValue("zoom", QUrl::FullyDecoded), QStringLiteral("14"));
        QVERIFY(!query.hasQueryItem("center"));
        QCOMPARE(deliveryManEntry::title(entries(view)[0]->man),
                 QStringLiteral("sami Adel (0106)"));
        QCOMPARE(deliveryManEntry::subtitle(entries(view)[0]->man),
                 QStringLiteral("الأصناف الحالية: 2"));
        QCOMPARE(deliveryManEntry::subtitle(entries(view)[2]->man),
                 QStringLiteral("الأصناف الحالية: 0"));
        world.screenshot(QStringLiteral("tracking_wide_map"));

        // Asked again, once, when the pane's size settles after a drag of the window's edge.
        world.backend.clearRequests();
        for (int width : {1300, 1250, 1200})
            world.window().resize(width, 900);
        QTRY_COMPARE(world.mapRequests().size(), 1u);
        QTest::qWait(300);
        QCOMPARE(world.mapRequests().size(), 1u);

        // A pick: his orders, then the map centred on him.
        world.backend.clearRequests();
        side::click(entries(view)[0]);
        QTRY_VERIFY(!world.mapRequests().empty());
        QCOMPARE(world.sent(),
                 QStringList{"GET " + side::kAllOrders + QLatin1Char('?') + side::kOwnerTypes +
                             QLatin1Char('&') + side::kAllStatuses + "&delivery_man_id=6"});
        QCOMPARE(lastMap(world).queryItemValue("center", QUrl::FullyDecoded),
                 QStringLiteral("30.05,31.2"));
        QCOMPARE(view->cards()->cardCount(), 3);
        side::click(view->listButton());
        QVERIFY(view->cards()->isVisible());
        world.screenshot(QStringLiteral("tracking_wide_orders"));
        side::click(view->mapButton());
        QVERIFY(view->map()->isVisible());

        // A man without a position leaves the map uncentred.
        world.backend.clearRequests();
        side::click(entries(view)[2]);
        QTRY_VERIFY(!world.mapRequests().empty());
        QVERIFY(!lastMap(world).hasQueryItem("center"));
        QVERIFY(pos::test::waitForRequestsToEnd());
        for (const QString& line : LogRecorder::lines_())
            QVERIFY2(!line.contains(side::kMapsKey), qPrintable(line));
    }

    // Of two quick picks the latest's orders and centre stay, whichever reply comes last.
    void theLatestPickWins() {
        SideScreenWorld world;
        world.backend.reply("GET", side::kDeliveryMen, 200, kMen);
        world.backend.replyOnce("GET", side::kAllOrders,
                                {.body = side::boardOrders(1, 700), .delayMs = 300});
        world.backend.replyOnce("GET", side::kAllOrders, {.body = side::boardOrders(2, 700)});
        auto* view = world.open<DeliveryMenTrackView>("/delivery-men-track",
                                                      std::make_shared<DeliveryMenTrackBinding>());
        QTRY_COMPARE(entries(view).size(), 3);
        side::click(entries(view)[0]);
        side::click(entries(view)[1]);
        QVERIFY(world.backend.waitUntilAnswered());
        QCOMPARE(view->controller()->selectedDeliveryManId(), std::optional<qint64>(7));
        QCOMPARE(view->cards()->cardCount(), 2);
        QCOMPARE(view->controller()->centerLatLng(), (pos::MapPosition{90.0, -170.0}));
    }

    // A name that holds the query's own marks stays one label of one marker.
    void markerLabelsAreEncoded() {
        SideScreenWorld world;
        world.backend.reply("GET", side::kDeliveryMen, 200,
                            R"([{"id":1,"f_name":"&x","latitude":1.5,"longitude":2.5},)"
                            R"({"id":2,"f_name":"#y","latitude":3.5,"longitude":4.5},)"
                            R"({"id":3,"f_name":"|z","latitude":5.5,"longitude":6.5}])");
        QVERIFY(world.open<DeliveryMenTrackView>("/delivery-men-track",
                                                 std::make_shared<DeliveryMenTrackBinding>()));
        QTRY_COMPARE(
            lastMap(world).allQueryItemValues("markers", QUrl::FullyDecoded),
            (QStringList{"label:&|color:0xf44336|1.5,2.5", "label:#|color:0xf44336|3.5,4.5",
                         "label:||color:0xf44336|5.5,6.5"}));
        QCOMPARE(lastMap(world).queryItems().size(), 7);
    }

    // So many positioned men that the address would pass what the service takes: no map is
    // asked for.
    void tooManyMarkers() {
        SideScreenWorld world;
        nlohmann::json men = nlohmann::json::array();
        for (int i = 0; i < 300; ++i)
            men.push_back(
                {{"id", i}, {"f_name", "M"}, {"latitude", 30.0512345}, {"longitude", 31.2012345}});
        world.backend.reply("GET", side::kDeliveryMen, 200, QByteArray::fromStdString(men.dump()));
        auto* view = world.open<DeliveryMenTrackView>("/delivery-men-track",
                                                      std::make_shared<DeliveryMenTrackBinding>());
        QTRY_COMPARE(entries(view).size(), 300);
        QTest::qWait(300);
        // Only the empty map of the opening, before the men came in, may have been asked for.
        for (const auto& map : world.mapRequests())
            QVERIFY(!map.rawQuery.contains("markers"));
        QVERIFY(!view->map()->showsMap());
    }

    // Narrow: a strip of men over the picked man's orders, no map; the layout follows the width.
    void narrowLayout() {
        SideScreenWorld world;
        world.backend.reply("GET", side::kDeliveryMen, 200, kMen);
        world.backend.reply("GET", side::kAllOrders, 200, side::boardOrders(2, 700));
        auto* view = world.open<DeliveryMenTrackView>(
            "/delivery-men-track", std::make_shared<DeliveryMenTrackBinding>(), {650, 900});
        QTRY_COMPARE(entries(view).size(), 3);
        QVERIFY(view->isNarrow());
        QVERIFY(!view->map());
        QVERIFY(!view->mapButton());
        side::click(entries(view)[0]);
        QTRY_COMPARE(view->cards()->cardCount(), 2);
        QVERIFY(world.backend.waitUntilAnswered());
        QVERIFY(world.mapRequests().empty());
        QCOMPARE(entries(view)[0]->width(), 144);
        world.screenshot(QStringLiteral("tracking_narrow"));
        world.window().resize(1400, 900);
        QTRY_VERIFY(!view->isNarrow());
        QTRY_VERIFY(view->map() && view->map()->showsMap());
        QCOMPARE(lastMap(world).queryItemValue("center", QUrl::FullyDecoded),
                 QStringLiteral("30.05,31.2"));
    }

    // Leaving with the requests on their way: the late replies find no screen.
    void leavingWhileLoading() {
        SideScreenWorld world;
        world.backend.reply("GET", side::kDeliveryMen, {.body = kMen, .delayMs = 200});
        QVERIFY(world.open<DeliveryMenTrackView>("/delivery-men-track",
                                                 std::make_shared<DeliveryMenTrackBinding>()));
        QVERIFY(world.waitForSent(1));
        world.leave();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
    }
};

POS_TEST(TrackingTest)
#include "tracking_test.moc"
