/*
 * Drives the zone list controller, the zone form and the zone deletion directly, with no window,
 * against the fixture's scripted back-end. Each test scripts its replies by method and path first,
 * because onInit, save and remove send their requests as they run. It then awaits the call and
 * checks the object's state, its signals, the request that went out and the alerts collected by
 * the fixture. A function ending in _data supplies the rows for the test of the same name, which
 * runs once per row with a fresh fixture.
 */
#include "app/modules/zones/zone_form.h"
#include "app/modules/zones/zones_controller.h"
#include "people_fixture.h"
#include "support/core/await.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using pos::test::await;
using pos::test::ScriptedReply;

namespace {

const QString kZonesList = QStringLiteral("v1/vendor/zones/list");
const QString kZonesStore = QStringLiteral("v1/vendor/zones/store");

// Goes through the model's own fromJson, so a row can leave a key out or set it to null and the
// form meets the zone as parsed.
ZonesGetModel listed(const char* json) {
    return ZonesGetModel::fromJson(pos::test::parsed(json));
}

} // namespace

// The zone list: loaded on entry, emptied when a list does not read.
class ZonesControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two of the three failures arrive with status 200: a charge of 12.5 where a whole number is
    // read, and data that is null. Both must end like the dropped connection, so a good status
    // alone does not make a list.
    void aListThatDoesNotReadEmptiesTheGrid_data() {
        QTest::addColumn<ScriptedReply>("failure");
        QTest::newRow("a charge with a fraction")
            << ScriptedReply{200, R"({"data": [{"id": 4, "minimum_shipping_charge": 12.5}]})"};
        QTest::newRow("data not a list") << ScriptedReply{200, R"({"data": null})"};
        QTest::newRow("no connection") << ScriptedReply{.dropConnection = true};
    }
    void aListThatDoesNotReadEmptiesTheGrid() {
        QFETCH(ScriptedReply, failure);
        PeopleFixture world;
        // The single reply serves the load started by onInit; the row's failure then answers the
        // second load.
        world.backend.replyOnce(
            "GET", kZonesList,
            {200, R"({"data": [{"id": 4, "name": "المعادي", "minimum_shipping_charge": 25,
                               "coordinates": {"type": "Polygon", "coordinates": []}}]})"});
        world.backend.reply("GET", kZonesList, failure);
        ZonesController controller;
        controller.onInit();
        QTRY_VERIFY(!controller.isLoading());
        // One zone has to be there first, or the empty list after the failure would prove nothing.
        QCOMPARE(controller.zones().size(), 1u);
        QCOMPARE(controller.zones()[0].minimumShippingCharge, OptInt(25));
        await(controller.getZones());
        QVERIFY(controller.zones().empty());
        QVERIFY(!controller.isLoading());
        QCOMPARE(world.alerts(), QStringList{QStringLiteral("فشلت العملية!: تعذر تحميل المناطق")});
    }
};

// The zone dialog's state and the deletion behind the confirmation.
class ZoneFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty zone column stands for a new zone. The start columns are what the form shows before
    // any typing, and the last column is what the save posts.
    void savesANewOrAnEditedZone_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("startName");
        QTest::addColumn<QString>("startCharge");
        QTest::addColumn<QStringList>("form");
        QTest::newRow("new") << QString() << "انشاء منطقة" << QString() << QString()
                             << QStringList{"id=", "name=المعادي", "minimum_shipping_charge=25"};
        QTest::newRow("edited") << R"({"id": 4, "name": "الزمالك", "minimum_shipping_charge": 30})"
                                << "تعديل منطقة"
                                << "الزمالك"
                                << "30"
                                << QStringList{"id=4", "name=المعادي",
                                               "minimum_shipping_charge=25"};
        // A null name and an absent charge both start as empty text, while the id still goes out
        // with the save.
        QTest::newRow("edited without a name or a charge")
            << R"({"id": 3, "name": null})"
            << "تعديل منطقة" << QString() << QString()
            << QStringList{"id=3", "name=المعادي", "minimum_shipping_charge=25"};
    }
    void savesANewOrAnEditedZone() {
        QFETCH(QString, zone);
        QFETCH(QString, title);
        QFETCH(QString, startName);
        QFETCH(QString, startCharge);
        QFETCH(QStringList, form);
        PeopleFixture world;
        world.backend.reply("POST", kZonesStore, 200, R"({"status": true, "message": "تم"})");
        // The bytes behind constData() live until the end of this full expression, which is long
        // enough for listed() to parse them.
        ZoneForm state(zone.isEmpty() ? std::nullopt
                                      : std::optional(listed(zone.toUtf8().constData())));
        QCOMPARE(state.title(), title);
        QCOMPARE(state.name, startName);
        QCOMPARE(state.chargeText(), startCharge);
        // Each row gets the same name and charge, so the posted forms differ just in the id: empty
        // for a new zone, 4 or 3 for an edited one.
        state.name = QStringLiteral("المعادي");
        state.minimumShippingCharge = 25;
        QSignalSpy saved(&state, &ZoneForm::saved);
        await(state.save());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(world.backend.last().formLines(), form);
    }

    // The same deletion runs twice. The first reply has status 200 but says false inside, so no
    // signal is raised and its message becomes an alert; the second raises the signal.
    void deletesOnlyWhatTheBackEndRemoves() {
        PeopleFixture world;
        const QString path = QStringLiteral("v1/vendor/zones/delete/4");
        world.backend.replyOnce("DELETE", path,
                                {200, R"({"status": false, "message": "مستخدمة"})"});
        world.backend.reply("DELETE", path, 200, R"({"status": true, "message": "تم الحذف"})");
        ZoneDeletion deletion(4);
        QSignalSpy deleted(&deletion, &ZoneDeletion::deleted);
        await(deletion.remove());
        QCOMPARE(deleted.count(), 0);
        QCOMPARE(world.alerts(), QStringList{QStringLiteral("فشلت العملية!: مستخدمة")});
        await(deletion.remove());
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(world.backend.last().method, QByteArray("DELETE"));
        QVERIFY(world.backend.last().body.isEmpty());
        // Alerts add up over the test, so a total of one means that the successful deletion showed
        // none.
        QCOMPARE(world.alerts().size(), 1);
    }
};

POS_TEST(ZonesControllerTest)
POS_TEST(ZoneFormTest)
#include "zones_test.moc"
