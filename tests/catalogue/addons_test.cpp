/*
 * Runs the add-ons screen and its edit form against a fake back-end and checks the requests sent,
 * the rows shown and the alerts raised. A test scripts its replies first, then opens the screen or
 * saves a form and waits for the work to finish. The screen's rows come from the back-end's list,
 * which is read again after a switch, a delete or an edit. The helper that opens the screen also
 * empties the request log, so what is logged later belongs to the action under test.
 */
#include "app/modules/addons/addons_binding.h"
#include "app/modules/addons/addons_controller.h"
#include "app/modules/addons/create_addons_state.h"
#include "support/core/await.h"
#include "support/core/catalogue_paths.h"
#include "support/core/catalogue_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using catalogue_paths::kAddons;
using pos::test::CatalogueWorld;

namespace {

// Sent with id 5 before id 2, so the ascending order on the screen has to come from sorting.
const QByteArray kTwoAddons = R"([{"id":5,"name":"جبن","price":3.5,"status":1},)"
                              R"({"id":2,"name":"زيتون","price":2,"status":0}])";

// A world with the add-ons page as its one route; the page's binding supplies the controller.
struct AddonsWorld : CatalogueWorld {
    AddonsWorld()
        : CatalogueWorld({{QStringLiteral("/addons"), std::make_shared<AddonsBinding>(), {}}}) {}

    // Opens the screen with both add-ons loaded: row 0 is id 2 and row 1 is id 5. The reply is
    // scripted first because opening starts the load. A failed load ends the whole program through
    // qFatal, since QVERIFY returns without a value and cannot be used in a function that returns
    // a reference.
    AddonsController& openLoaded() {
        backend.reply("GET", kAddons, 200, kTwoAddons);
        auto& screen = open<AddonsController>(QStringLiteral("/addons"));
        if (!QTest::qWaitFor([&] { return !screen.isLoading(); }) ||
            !pos::test::waitForRequestsToEnd())
            qFatal("the add-ons did not load");
        backend.clearRequests();
        return screen;
    }
};

// The switch's position is in the actions column's check state; a cell without a value reads as
// off.
bool switchOf(const AddonRows& rows, int row) {
    return rows.data(rows.index(row, AddonRows::actions), Qt::CheckStateRole).toBool();
}

// Tells whether the row's actions can be used, which is false while a change to that row is under
// way.
bool takesTaps(const AddonRows& rows, int row) {
    return rows.data(rows.index(row, AddonRows::actions), pos::HeldRows::idleRole).toBool();
}

} // namespace

class AddonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsByIdAscending() {
        AddonsWorld world;
        auto& screen = world.openLoaded();
        QCOMPARE(screen.addons.at(0).id, OptInt(2));
        QVERIFY(!switchOf(screen.addons, 0));
        QVERIFY(switchOf(screen.addons, 1));
        QCOMPARE(screen.addons.data(screen.addons.index(1, AddonRows::price)).toString(),
                 QStringLiteral("3.5"));
    }

    // The switch keeps its position, taking no tap, until the list read again shows what the
    // back-end holds.
    void switchingWaitsForTheReload() {
        AddonsWorld world;
        auto& screen = world.openLoaded();
        world.backend.reply("POST", kAddons + QStringLiteral("/5/status"), 200, "{}");
        world.backend.reply("GET", kAddons,
                            {.status = 200, .body = R"([{"id":5,"status":0}])", .delayMs = 100});
        // The task is kept rather than awaited, so the next three checks see the row before the
        // event loop has handled a reply. Only the row being changed is held; row 0 still takes
        // taps.
        auto switching = screen.updateStatus(5, 0);
        QVERIFY(switchOf(screen.addons, 1));
        QVERIFY(!takesTaps(screen.addons, 1));
        QVERIFY(takesTaps(screen.addons, 0));
        pos::test::await(std::move(switching));
        QCOMPARE(world.sent(),
                 (QStringList{"POST v1/vendor/addons/5/status", "GET v1/vendor/addons"}));
        QCOMPARE(CatalogueWorld::fields(world.backend.requests().front()), QStringList{"status=0"});
        // The scripted reload holds just one add-on, so a single row proves that the list was
        // replaced, not merely patched.
        QCOMPARE(screen.addons.size(), 1);
        QVERIFY(!switchOf(screen.addons, 0));
        QVERIFY(takesTaps(screen.addons, 0));
    }

    // A delete goes at once, without a question, and the list is read again whatever the reply.
    void deletesThenReloads() {
        AddonsWorld world;
        auto& screen = world.openLoaded();
        // The delete fails with 500, yet the reload still follows, and its empty list is what
        // clears the rows.
        world.backend.reply("DELETE", kAddons + QStringLiteral("/5"), 500, "{}");
        world.backend.reply("GET", kAddons, 200, "[]");
        pos::test::await(screen.deleteAddons(5));
        QCOMPARE(world.sent(), (QStringList{"DELETE v1/vendor/addons/5", "GET v1/vendor/addons"}));
        QVERIFY(world.dialogs->confirmations.isEmpty());
        QCOMPARE(screen.addons.size(), 0);
    }

    // An edit sends JSON to the add-on's own path; the screen reads its list again.
    void editsAnAddon() {
        AddonsWorld world;
        auto& screen = world.openLoaded();
        // The form gets the row's data and no callback, yet the screen must still learn of the
        // save and reload.
        CreateAddonsState form(screen.addons.at(1));
        QCOMPARE(form.price(), Number(3.5));
        form.setPrice(Number(4));
        world.backend.reply("PUT", kAddons + QStringLiteral("/5"), 200, "{}");
        world.backend.reply("GET", kAddons, 200, kTwoAddons);
        QSignalSpy saved(&form, &CreateAddonsState::saved);
        pos::test::await(form.save());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(world.dialogs->alerts.size(), 1);
        QCOMPARE(world.dialogs->alerts.front().message, QStringLiteral("تمت الحفظ بنجاح"));
        // The save can finish before the screen's reload has reached the back-end, so wait for
        // both requests before comparing.
        QVERIFY(world.backend.waitForRequests(2));
        QCOMPARE(world.sent(), (QStringList{"PUT v1/vendor/addons/5", "GET v1/vendor/addons"}));
        // The unchanged name is sent along with the new price, and a whole number is written as 4,
        // not 4.0.
        QCOMPARE(world.backend.requests().front().body, QByteArray(R"({"name":"جبن","price":4})"));
    }

    // A new add-on is a form; one the back-end refuses says so and keeps the form.
    void createsAnAddon() {
        AddonsWorld world;
        // No add-on to edit means a new one, whose price starts at 0.
        CreateAddonsState form(std::nullopt);
        QCOMPARE(form.price(), Number(0));
        form.setName(QStringLiteral("صوص"));
        form.setPrice(Number(2.5));
        world.backend.reply("POST", kAddons, 422, R"({"message":"x"})");
        QSignalSpy saved(&form, &CreateAddonsState::saved);
        pos::test::await(form.save());
        QCOMPARE(CatalogueWorld::fields(world.backend.last()),
                 (QStringList{"name=صوص", "price=2.5"}));
        // No saved signal, so nothing tells the form's host to close it. The alert below has the
        // general wording and leaves out the back-end's own message.
        QCOMPARE(saved.count(), 0);
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: حدث خطأ ما"});
    }

    void leaveWhileLoading() {
        AddonsWorld world;
        world.backend.reply("GET", kAddons, {.status = 200, .body = kTwoAddons, .delayMs = 100});
        // The QPointer turns null when the controller is destroyed, which must have happened by
        // the time leave() returns.
        QPointer<AddonsController> screen =
            &world.open<AddonsController>(QStringLiteral("/addons"));
        QVERIFY(world.backend.waitForRequests(1));
        world.leave();
        QVERIFY(screen.isNull());
        // Waits out the delayed reply, so that an alert raised by it would be seen by the next
        // check.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(world.alerts().isEmpty());
    }
};

POS_TEST(AddonsTest)
#include "addons_test.moc"
