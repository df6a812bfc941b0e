/*
 * Tests the list of units and other master data, and the two forms that store entries, over a fake
 * back-end with scripted replies. The same controller serves several kinds of entry, and the kind
 * decides the columns and the key that is sent. Tests set a reply before the step that asks for
 * it, then compare the recorded requests, the rows and the alerts. CreateUnitState goes on from a
 * stored base to the units under it, while CreateMasterDataState handles a single entry and
 * reports success through a callback and a signal.
 */
#include "app/modules/units/create_master_data_state.h"
#include "app/modules/units/create_unit_state.h"
#include "app/modules/units/units_binding.h"
#include "app/modules/units/units_controller.h"
#include "support/core/await.h"
#include "support/core/catalogue_paths.h"
#include "support/core/catalogue_world.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using catalogue_paths::kMasterGet;
using catalogue_paths::kMasterStore;
using pos::test::CatalogueWorld;

namespace {

// A is the base; B, worth 12, and C, worth 0.5, have it as parent and are switched off. C has the
// id 9 in third place, so a mix-up of id and row number would show.
const QByteArray kThreeUnits =
    R"({"data":[{"id":1,"code":"A","name":"A","active":1,"parent_id":0,"value":"1"},)"
    R"({"id":2,"code":"B","name":"B","active":0,"parent_id":1,"value":"12"},)"
    R"({"id":9,"code":"C","name":"C","active":0,"parent_id":1,"value":"0.5"}]})";

// Opens the list without a screen, so the tests speak to the controller directly.
struct UnitsWorld : CatalogueWorld {
    UnitsWorld()
        : CatalogueWorld({{QStringLiteral("/units"), std::make_shared<UnitsBinding>(), {}}}) {}

    // Gives back a loaded list with the record of requests emptied, so that sent() holds just what
    // the test itself causes. The reply stays set for later reads.
    UnitsController& openOn(MasterDataKeys kind, const QByteArray& reply) {
        backend.reply("GET", kMasterGet, 200, reply);
        auto& screen = open<UnitsController>(QStringLiteral("/units"), kind);
        if (!QTest::qWaitFor([&] { return !screen.isLoading(); }))
            qFatal("the entries did not load");
        backend.clearRequests();
        return screen;
    }
};

QStringList unitNames(const UnitRows& rows) {
    QStringList shown;
    for (const MasterCodeModel& unit : rows.rows())
        shown << unit.name;
    return shown;
}

// An edit form called with this starts from an entry in the back-end's own JSON shape.
MasterCodeModel entry(const char* json) {
    return MasterCodeModel::fromJson(pos::test::parsed(json));
}

} // namespace

class UnitsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The last entry the back-end gives is shown first.
    void listsInReverse() {
        UnitsWorld world;
        world.backend.reply("GET", kMasterGet, 200, kThreeUnits);
        auto& screen = world.open<UnitsController>(QStringLiteral("/units"), MasterDataKeys::units);
        // Opening the route starts the load by itself, so the test only waits for it to end.
        QVERIFY(QTest::qWaitFor([&] { return !screen.isLoading(); }));
        QCOMPARE(world.sent(),
                 QStringList{"GET v1/vendor/master/get?type=unit&key&code&active&parent_id"});
        QCOMPARE(unitNames(screen.units), (QStringList{"C", "B", "A"}));
        // Units have four columns; the dining tables below have three.
        QCOMPARE(screen.units.columnCount(), 4);
    }

    // A switch shows its new position at once and tells the back-end; a delete that the
    // back-end agrees to drops the row without reading the list again.
    void switchesAndDeletesByRow() {
        UnitsWorld world;
        auto& screen = world.openOn(MasterDataKeys::tables, kThreeUnits);
        QCOMPARE(screen.units.columnCount(), 3);
        world.backend.reply("PUT", QStringLiteral("v1/vendor/master/change-status/9"), 200,
                            R"({"status":true,"message":"ok"})");
        // Made after the load, so that it counts only what the switch changes.
        QSignalSpy changed(&screen.units, &QAbstractItemModel::dataChanged);
        // The task is kept and not awaited yet. The two checks that follow therefore see the row
        // before any answer has been handled.
        auto switching = screen.changeStatus(9, 1);
        QCOMPARE(screen.units.at(0).active, 1);
        QCOMPARE(changed.count(), 1);
        pos::test::await(std::move(switching));
        QCOMPARE(world.backend.last().body, QByteArray(R"({"active":1})"));

        world.backend.reply("DELETE", QStringLiteral("v1/vendor/master/delete/9"), 200,
                            R"({"status":true,"message":"ok"})");
        // One rowsRemoved signal means that the single row went, and the model was not filled
        // anew.
        QSignalSpy removed(&screen.units, &QAbstractItemModel::rowsRemoved);
        pos::test::await(screen.deleteUnit(9));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(unitNames(screen.units), (QStringList{"B", "A"}));
        // A reload would appear here as a third request, a GET.
        QCOMPARE(world.sent(), (QStringList{"PUT v1/vendor/master/change-status/9",
                                            "DELETE v1/vendor/master/delete/9"}));
    }

    void refusedDeleteKeepsTheRow() {
        UnitsWorld world;
        auto& screen = world.openOn(MasterDataKeys::store, kThreeUnits);
        // The refusal is in the body: the HTTP status is 200, but "status" is false. The row must
        // stay although the request itself succeeded.
        world.backend.reply("DELETE", QStringLiteral("v1/vendor/master/delete/2"), 200,
                            R"({"status":false,"message":"في الاستخدام"})");
        pos::test::await(screen.deleteUnit(2));
        QCOMPARE(unitNames(screen.units), (QStringList{"C", "B", "A"}));
        // The alert joins its title and the back-end's own message with a colon.
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: في الاستخدام"});
    }

    // A base unit is sent with the value 1 and no parent; once stored, the form goes on under
    // it: its larger units carry its id. A unit stored while the table under the new base still
    // loads stays in it when the load comes.
    void savesAUnitFamily() {
        UnitsWorld world;
        world.backend.reply("GET", kMasterGet, 200, R"({"data":[]})");
        int saves = 0;
        CreateUnitState form(std::nullopt, [&saves] { ++saves; });
        pos::test::await(form.loadChildren());
        // With no parent yet all three kinds are offered. Once there is a parent the base kind
        // drops out, as the check after the save shows.
        QCOMPARE(form.offeredTypes().size(), size_t(3));
        QCOMPARE(form.unitType(), UnitTypes::base);
        QCOMPARE(form.valueController.text(), QStringLiteral("1"));
        form.setName(QStringLiteral("كيلو"));
        form.setCode(QStringLiteral("K"));
        // Holds back the next table load for 600 ms, so that the second save below can finish
        // before the load's answer comes.
        world.backend.reply("GET", kMasterGet,
                            {.status = 200, .body = R"({"data":[]})", .delayMs = 600});
        // Given for one request only, because each stored unit needs its own id: 40 for the base,
        // 41 for the next.
        world.backend.replyOnce("POST", kMasterStore,
                                {200, R"({"status":true,"message":"ok","data":{"id":40}})"});
        pos::test::await(form.save());
        // Request 0 was the first load, so the save is request 1. An empty id marks a new entry.
        QCOMPARE(CatalogueWorld::fields(world.backend.requests().at(1)),
                 (QStringList{"id=", "name=كيلو", "code=K", "value=1", "key=unit", "parent_id=0"}));
        QVERIFY(form.parent());
        QCOMPARE(form.parent()->name, QStringLiteral("كيلو"));
        // The id comes from the answer to the save; the form had none to send.
        QCOMPARE(form.parent()->id, 40);
        QCOMPARE(form.unitType(), UnitTypes::more);
        QCOMPARE(form.offeredTypes(), (std::vector<UnitTypes>{UnitTypes::more, UnitTypes::less}));
        // The third request is the form's own: after storing a base it reads the units under id
        // 40.
        QVERIFY(world.backend.waitForRequests(3));
        QCOMPARE(world.sent().at(2),
                 QStringLiteral("GET v1/vendor/master/get?type=unit&key&code&active&parent_id=40"));

        // The code is not typed again, so K from the base goes out with this unit too.
        form.valueController.setText(QStringLiteral("12"));
        form.setName(QStringLiteral("كرتونة"));
        world.backend.replyOnce("POST", kMasterStore,
                                {200, R"({"status":true,"message":"ok","data":{"id":41}})"});
        pos::test::await(form.save());
        QCOMPARE(
            CatalogueWorld::fields(world.backend.last()),
            (QStringList{"id=", "name=كرتونة", "code=K", "value=12", "key=unit", "parent_id=40"}));
        // The stored unit is in the table without a reload.
        QCOMPARE(form.children.size(), 1);
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The late answer was an empty list. Had it replaced the rows, the unit just stored would
        // be gone and the size 0.
        QCOMPARE(form.children.size(), 1);
        QCOMPARE(form.children.at(0).parentId, 40);
        // Its parent is 40 and not 0, so it does not count as a base.
        QCOMPARE(form.children.data(form.children.index(0, 3), UnitRows::isBaseRole), false);
        // The callback ran once for each of the two stored units.
        QCOMPARE(saves, 2);
    }

    // Choosing the base kind puts the value back to 1.
    void theBaseKindHasTheValueOne() {
        UnitsWorld world;
        world.backend.reply("GET", kMasterGet, 200, R"({"data":[]})");
        CreateUnitState form(std::nullopt, {});
        form.chooseType(UnitTypes::more);
        // The field already starts at 1 for a base, so another value has to be typed first for the
        // change back to be seen.
        form.valueController.setText(QStringLiteral("12"));
        form.chooseType(UnitTypes::base);
        QCOMPARE(form.valueController.text(), QStringLiteral("1"));
    }

    // A row's base unit becomes the parent of the units that follow.
    void makesARowTheParent() {
        UnitsWorld world;
        world.backend.reply("GET", kMasterGet, 200, kThreeUnits);
        CreateUnitState form(std::nullopt, {});
        pos::test::await(form.loadChildren());
        // Of the three entries only A, id 1, has parent 0, and it is in row 0 here. The units
        // screen would have C in that place.
        QCOMPARE(form.children.data(form.children.index(0, 3), UnitRows::isBaseRole), true);
        // Set before makeParent, which at once starts reading the units under the new parent.
        world.backend.reply("GET", kMasterGet, 200, R"({"data":[]})");
        form.makeParent(0);
        QCOMPARE(form.parent()->id, 1);
        QCOMPARE(form.unitType(), UnitTypes::more);
        // makeParent is not awaited, so the test polls until the empty answer has replaced the
        // three rows.
        QVERIFY(QTest::qWaitFor([&] { return form.children.size() == 0; }));
    }

    // Editing keeps the stored value and parent of kinds without a value; a unit's parent is
    // found among the active units and sent back.
    void editsAnEntry_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QStringList>("fields");
        // The value "x" is not a number, yet it must come back unchanged: for this kind the form
        // passes on the stored text and does not parse it.
        QTest::newRow("dining table")
            << int(MasterDataKeys::tables)
            << QByteArray(R"({"id":7,"code":"T7","name":"T","active":1,"parent_id":0,"value":"x"})")
            << QStringList{"id=7",    "name=T2",          "code=T7",
                           "value=x", "key=dining_table", "parent_id=0"};
        // Parent 1 is A, which the reply lists as active. The form has to find it there to send
        // parent_id=1.
        QTest::newRow("larger unit")
            << int(MasterDataKeys::units)
            << QByteArray(R"({"id":2,"code":"B","name":"B","active":1,"parent_id":1,"value":"12"})")
            << QStringList{"id=2", "name=T2", "code=B", "value=12", "key=unit", "parent_id=1"};
    }
    void editsAnEntry() {
        QFETCH(int, kind);
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, fields);
        UnitsWorld world;
        world.backend.reply("GET", kMasterGet, 200, kThreeUnits);
        bool reloaded = false;
        // QFETCH has declared a local variable called entry, which hides the helper function; the
        // leading :: reaches the function.
        CreateMasterDataState form(MasterDataKeys(kind), ::entry(entry.constData()),
                                   [&reloaded] { reloaded = true; });
        pos::test::await(form.loadEntries());
        // Only active entries are asked for, since these are the possible parents. The load comes
        // before the save for the same reason.
        QVERIFY(world.sent().at(0).contains(QStringLiteral("&active=1&")));
        form.setName(QStringLiteral("T2"));
        world.backend.reply("POST", kMasterStore, 200, R"({"status":true,"message":"ok"})");
        QSignalSpy saved(&form, &CreateMasterDataState::saved);
        pos::test::await(form.save());
        // Only the name was changed, to T2; the other fields must go out as they were stored.
        QCOMPARE(CatalogueWorld::fields(world.backend.last()), fields);
        QVERIFY(reloaded);
        // Success is told in two ways, by the callback and by this signal, and the signal comes
        // once.
        QCOMPARE(saved.count(), 1);
    }

    // A refused save shows the back-end's message; the form stays.
    void refusedEntrySave() {
        UnitsWorld world;
        world.backend.reply("GET", kMasterGet, 200, R"({"data":[]})");
        CreateMasterDataState form(MasterDataKeys::waiters, std::nullopt, {});
        pos::test::await(form.loadEntries());
        form.setName(QStringLiteral("Ali"));
        form.setCode(QStringLiteral("1"));
        world.backend.reply("POST", kMasterStore, 200, R"({"status":false,"message":"مكرر"})");
        QSignalSpy saved(&form, &CreateMasterDataState::saved);
        pos::test::await(form.save());
        // The form fills in what was not typed: value 1, parent 0 and an empty id for a new entry.
        QCOMPARE(
            CatalogueWorld::fields(world.backend.last()),
            (QStringList{"id=", "name=Ali", "code=1", "value=1", "key=waiter", "parent_id=0"}));
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: مكرر"});
        // No signal, so nobody is told that the entry was stored.
        QCOMPARE(saved.count(), 0);
    }

    void leaveWhileLoading() {
        UnitsWorld world;
        // The answer comes 100 ms late, after the screen has been left.
        world.backend.reply("GET", kMasterGet,
                            {.status = 200, .body = kThreeUnits, .delayMs = 100});
        QPointer<UnitsController> screen =
            &world.open<UnitsController>(QStringLiteral("/units"), MasterDataKeys::units);
        QVERIFY(world.backend.waitForRequests(1));
        world.leave();
        // The controller is gone as soon as the route is left, with its request still open.
        QVERIFY(screen.isNull());
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The answer that arrives for the departed controller must not raise a message.
        QVERIFY(world.alerts().isEmpty());
    }
};

POS_TEST(UnitsTest)
#include "units_test.moc"
