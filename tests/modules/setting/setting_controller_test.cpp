#include "app/core/functions/permissions.h"
#include "app/core/widgets/main_menus.h"
#include "app/data/config/settings.h"
#include "app/modules/setting/setting_controller.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/task_launcher.h"
#include "setting_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QSet>
#include <QTest>
#include <memory>

using namespace setting_test;

namespace setting_test {

const QString kBoardConfig =
    QStringLiteral(R"({"name":"مطعم قديم","minimum_shipping_charge":25,"is_restaurant":1})");
const QString kLoadFailed = QStringLiteral("فشلت العملية!: تعذر تحميل الإعدادات");
const QString kSaved = QStringLiteral("نجحت العملية!: تم حفظ الإعدادات بنجاح");
const QString kNotSaved = QStringLiteral("فشلت العملية!: حدثت مشكلة ما, من فضلك تواصل بالدعم");

// The captions a menu of the bar offers as the rules stand now.
QStringList offeredItems(const QString& menu) {
    QStringList captions;
    for (const pos::MainMenu& each : pos::mainMenus()) {
        if (each.caption != menu)
            continue;
        for (const pos::MenuItem* item : pos::shownItems(each))
            captions << item->caption;
    }
    return captions;
}

QString boardName() {
    const SignedInState* state = SettingWorld::board();
    return state && state->config ? state->config->name : QString();
}

// The opening loads answered, the vendor's record on screen.
void openLoaded(SettingWorld& world, SettingController& c) {
    world.serveAll();
    c.onInit();
    QVERIFY(QTest::qWaitFor([&c] { return c.config() && !c.isLoading(); }));
}

} // namespace setting_test

class SettingControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The branches, then the stores, then the vendor's record, which the board takes; a branch
    // chosen loads nothing until "بحث", whose record brings its mode with it.
    void openingThenABranch() {
        SettingWorld world(true, kBoardConfig);
        // The receipts' vendor name is fixed at its first use and stays so.
        QCOMPARE(Settings::client(), QStringLiteral("مطعم قديم"));
        SettingController c;
        QVERIFY(c.isLoading());
        openLoaded(world, c);
        QCOMPARE(world.sent(), kOpening.split(QLatin1Char('|')));
        QCOMPARE(c.restaurants().size(), size_t(2));
        QCOMPARE(c.stores().size(), size_t(3));
        QCOMPARE(c.config()->name, QStringLiteral("مطعم التجربة"));
        QCOMPARE(boardName(), QStringLiteral("مطعم التجربة"));
        QVERIFY(world.alerts().isEmpty());

        world.backend.reply("GET", kConfigGet, 200,
                            configReply(R"({"name":"فرع المعادي","is_restaurant":0})"));
        c.chooseRestaurant(c.restaurants().front());
        QTest::qWait(50);
        QCOMPARE(world.backend.requests().size(), size_t(3));
        QCOMPARE(c.config()->name, QStringLiteral("مطعم التجربة"));
        QVERIFY(isResetaurant());

        pos::launch(c.getConfig(), "search");
        QVERIFY(settled(c));
        QCOMPARE(world.sent().last(), QStringLiteral("GET v1/vendor/config/get?restaurant_id=3"));
        QCOMPARE(c.config()->name, QStringLiteral("فرع المعادي"));
        QCOMPARE(boardName(), QStringLiteral("فرع المعادي"));
        QVERIFY(!isResetaurant());
        QCOMPARE(Settings::client(), QStringLiteral("مطعم قديم"));
        QVERIFY(
            offeredItems(QStringLiteral("نقطة البيع")).contains(QStringLiteral("باركود المنتجات")));
    }

    void failedLists_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("alerts");
        const QStringList branchesFailed{QStringLiteral("فشلت العملية!: تعذر تحميل الفروع")};
        // Without branches nothing more is asked, and the whole screen keeps its indicator.
        QTest::newRow("branches refused") << kRestaurants << false << 1 << false << branchesFailed;
        QTest::newRow("branches lost") << kRestaurants << true << 1 << false << branchesFailed;
        // Without stores the two drop-downs offer nothing; the record loads all the same.
        QTest::newRow("stores refused") << kMaster << false << 3 << true << QStringList();
        QTest::newRow("stores lost") << kMaster << true << 3 << true << QStringList();
    }

    void failedLists() {
        QFETCH(QString, path);
        QFETCH(bool, dropped);
        QFETCH(int, requests);
        QFETCH(bool, loaded);
        QFETCH(QStringList, alerts);
        SettingWorld world;
        world.serveAll();
        if (dropped)
            world.backend.dropConnection("GET", path);
        else
            world.backend.reply("GET", path, 500, R"({"message":"server error"})");
        SettingController c;
        c.onInit();
        QVERIFY(world.backend.waitForRequests(size_t(requests)));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        // A lost GET may be sent twice: count the paths asked.
        QSet<QString> paths;
        for (const auto& request : world.backend.requests())
            paths.insert(request.path);
        QCOMPARE(int(paths.size()), requests);
        QCOMPARE(c.config().has_value(), loaded);
        QVERIFY(c.stores().empty());
        QCOMPARE(world.alerts(), alerts);
    }

    void saveOutcomes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored") << 200 << QByteArray(R"({"status":true,"message":"ok"})") << false
                                << true;
        QTest::newRow("status not a boolean")
            << 200 << QByteArray(R"({"status":"ok"})") << false << false;
        QTest::newRow("refused") << 200 << QByteArray(R"({"status":false})") << false << false;
        QTest::newRow("server error") << 500 << QByteArray(R"({"message":"x"})") << false << false;
        QTest::newRow("connection lost") << 200 << QByteArray() << true << false;
    }

    // An edit stays on the screen's copy until it is stored: then the board takes it at once,
    // before the reload of the same branch brings the record as the back-end keeps it. Any other
    // outcome leaves the board as loaded and the edit in the form.
    void saveOutcomes() {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, dropped);
        QFETCH(bool, stored);
        SettingWorld world;
        auto c = std::make_unique<SettingController>();
        openLoaded(world, *c);
        c->editConfig([](ConfigModel& record) { record.minimumShippingCharge = Number(50); });
        QCOMPARE(Settings().deliveryCharge, 25.0);

        if (dropped)
            world.backend.dropConnection("POST", kConfigStore);
        else
            world.backend.reply("POST", kConfigStore, status, reply);
        world.backend.reply("GET", kConfigGet,
                            {.status = 200,
                             .body = configReply(R"({"minimum_shipping_charge":60})"),
                             .delayMs = 400});
        pos::launch(c->storeConfig(), "save");
        QVERIFY(c->isLoading());
        QTRY_COMPARE(world.alerts().size(), 1);
        QCOMPARE(world.alerts().first(), stored ? kSaved : kNotSaved);
        QCOMPARE(Settings().deliveryCharge, stored ? 50.0 : 25.0);
        QCOMPARE(c->config()->minimumShippingCharge, Number(50));
        // The indicator stays up while the reload runs: nothing typed meanwhile is lost under it.
        QCOMPARE(c->isLoading(), stored);
        QVERIFY(settled(*c));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(world.backend.requestsTo(kConfigGet).size(), size_t(stored ? 2 : 1));
        QCOMPARE(c->config()->minimumShippingCharge, stored ? Number(60) : Number(50));
        QCOMPARE(Settings().deliveryCharge, stored ? 60.0 : 25.0);

        // Leaving without saving keeps nothing of the edit.
        c->editConfig([](ConfigModel& record) { record.minimumShippingCharge = Number(70); });
        c.reset();
        QCOMPARE(Settings().deliveryCharge, stored ? 60.0 : 25.0);
    }

    void latestLoadWins_data() {
        QTest::addColumn<bool>("withBoard");
        QTest::newRow("above the board") << true;
        QTest::newRow("no board registered") << false;
    }

    // Two searches, the first answered last: the second's record stays, on screen and on the
    // board, and the late reply touches neither, nor the loading state.
    void latestLoadWins() {
        QFETCH(bool, withBoard);
        SettingWorld world(withBoard, kBoardConfig);
        SettingController c;
        openLoaded(world, c);
        world.backend.replyOnce(
            "GET", kConfigGet,
            {.status = 200, .body = configReply(R"({"name":"فرع المعادي"})"), .delayMs = 500});
        world.backend.replyOnce("GET", kConfigGet,
                                {.status = 200, .body = configReply(R"({"name":"فرع الزمالك"})")});
        c.chooseRestaurant(c.restaurants().at(0));
        pos::launch(c.getConfig(), "first search");
        c.chooseRestaurant(c.restaurants().at(1));
        pos::launch(c.getConfig(), "second search");
        QVERIFY(settled(c));
        QCOMPARE(c.config()->name, QStringLiteral("فرع الزمالك"));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QCOMPARE(c.config()->name, QStringLiteral("فرع الزمالك"));
        QVERIFY(!c.isLoading());
        QCOMPARE(world.sent().mid(3),
                 (QStringList{QStringLiteral("GET v1/vendor/config/get?restaurant_id=3"),
                              QStringLiteral("GET v1/vendor/config/get?restaurant_id=4")}));
        QCOMPARE(boardName(), withBoard ? QStringLiteral("فرع الزمالك") : QString());
    }

    // A failed load ends its indicator and tells the user; the record and its edits stay, and so
    // does the board's record.
    void failedLoadKeepsTheRecord() {
        SettingWorld world(true, kBoardConfig);
        SettingController c;
        openLoaded(world, c);
        c.editConfig([](ConfigModel& record) { record.name = QStringLiteral("اسم جديد"); });
        world.backend.reply("GET", kConfigGet, 500, R"({"message":"x"})");
        pos::launch(c.getConfig(), "search");
        QVERIFY(c.isLoading());
        QVERIFY(settled(c));
        QCOMPARE(world.alerts(), QStringList{kLoadFailed});
        QCOMPARE(c.config()->name, QStringLiteral("اسم جديد"));
        QCOMPARE(boardName(), QStringLiteral("مطعم التجربة"));
    }

    // The controller goes while a load, then a save, is on its way; each late reply finds nobody.
    void leavingWithRequestsInFlight() {
        SettingWorld world;
        {
            world.serveAll();
            world.backend.reply("GET", kConfigGet,
                                {.status = 200, .body = configReply(), .delayMs = 300});
            auto c = std::make_unique<SettingController>();
            c->onInit();
            QVERIFY(world.backend.waitForRequests(3));
            c.reset();
            QVERIFY(pos::test::waitForRequestsToEnd());
        }
        auto c = std::make_unique<SettingController>();
        openLoaded(world, *c);
        world.backend.reply("POST", kConfigStore,
                            {.status = 200, .body = R"({"status":true})", .delayMs = 300});
        pos::launch(c->storeConfig(), "save");
        QVERIFY(world.backend.waitForRequests(7));
        c.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QVERIFY(world.alerts().isEmpty());
        QCOMPARE(world.backend.requestsTo(kConfigGet).size(), size_t(2));
    }
};

POS_TEST(SettingControllerTest)
#include "setting_controller_test.moc"
