/*
 * Reads branches, zones and delivery men from the JSON texts below and checks their values, their
 * written form and how wrong kinds are reported. The zone text serves two types: ZoneModel, which
 * writes back three keys, and ZonesGetModel, which also keeps the coordinates and the other
 * settings. The table test picks a type by the name in its record column, changes one value in
 * that type's text and compares the outcome. The base texts must therefore stay readable, or rows
 * would fail for reasons other than their own change.
 */
#include "app/models/public/delivery_men_model.h"
#include "app/models/public/restaurant_model.h"
#include "app/models/zone/zone_model.h"
#include "fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>

namespace places_records_test {

// The stock ids 7 and 8 differ so that swapped fields would show. The numeric logo and null
// cover_photo must not stop the branch from being read.
const char* branchJson = R"({"id":4,"name":"فرع المعادي","phone":"0225","email":null,
    "address":"المعادي","opening_time":"10:00","closeing_time":"23:00","cover_photo":null,
    "minimum_order":0,"status":1,"vendor_id":1,"tax":14,"zone_id":2,"veg":1,"non_veg":1,
    "schedule_order":false,"free_delivery":false,"delivery":true,"take_away":true,
    "food_section":true,"pos_system":true,"stock_id":7,"damage_stock_id":8,"logo":5})";

// Coordinates nest three deep: rings, points, then numbers. The null third point is there on
// purpose, since the write-back test checks what becomes of it. The point values carry fractions
// because a whole number is rejected there.
const char* zoneJson = R"({"id":2,"name":"المعادي",
    "coordinates":{"type":"Polygon","coordinates":[[[31.0,30.5],[31.25,30.75],null]]},
    "status":1,"created_at":"2024-01-01T00:00:00.000000Z","updated_at":null,
    "restaurant_wise_topic":"zone_2_restaurant","customer_wise_topic":"zone_2_customer",
    "deliveryman_wise_topic":"zone_2_delivery_man","minimum_shipping_charge":30,
    "per_km_shipping_charge":5,"maximum_shipping_charge":100.5,"max_cod_order_amount":null,
    "increased_delivery_fee":0,"increased_delivery_fee_status":0,
    "increase_delivery_charge_message":"","vendor_id":1,
    "translations":[{"locale":"en","value":"Maadi"}]})";

// The identity_image value is text that happens to hold brackets, not a list.
const char* manJson = R"({"id":6,"f_name":"كريم","l_name":"حسن","phone":"0111",
    "email":null,"identity_number":"2990","identity_type":"nid","identity_image":"[]",
    "image":null,"zone_id":2,"created_at":"2024-01-01T00:00:00.000000Z","updated_at":null,
    "latitude":30.05,"longitude":31.2,"status":true,"active":1,"earning":0,
    "current_orders":2,"type":"restaurant_wise","application_status":"approved",
    "order_count":40,"assigned_order_count":41,"vehicle_id":null})";

// The record column comes first because the rows stream their values in this order; brokenKinds
// uses it to choose the type.
void outcomeColumns() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("outcome");
}

class PlacesRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsBranchesZonesAndMen() {
        const auto branch = RestaurantModel::fromJson(pos::test::parsed(branchJson));
        QCOMPARE(branch.stockId, 7);
        QCOMPARE(branch.damageStockId, 8);

        const auto zone = ZoneModel::fromJson(pos::test::parsed(zoneJson));
        QCOMPARE(zone.minimumShippingCharge, 30);
        QCOMPARE(fixture::text(zone.toJson()),
                 QStringLiteral(R"({"id":2,"name":"المعادي","minimum_shipping_charge":30})"));
        // A null charge is read as unset and still written as a null key, so the written form has
        // its three keys either way.
        const auto chargeless = ZoneModel::fromJson(pos::test::readable(
            fixture::with(nlohmann::json::parse(zoneJson), "/minimum_shipping_charge", "null")));
        QCOMPARE(fixture::text(chargeless.toJson()),
                 QStringLiteral(R"({"id":2,"name":"المعادي","minimum_shipping_charge":null})"));

        const auto man = DeliveryMenModel::fromJson(pos::test::parsed(manJson));
        QCOMPARE(man.latitude, 30.05);
        QCOMPARE(man.currentOrders, 2);
        QCOMPARE(man.name(), QStringLiteral("كريم حسن"));
        // name() joins both parts with a space even if the first is unset, so the result starts
        // with that space.
        DeliveryMenModel nameless;
        nameless.lName = QStringLiteral("حسن");
        QCOMPARE(nameless.name(), QStringLiteral(" حسن"));
        // Latitude was read as 30.05 but is left out on writing, so a man read back from this text
        // would lose it.
        const QString written = fixture::text(man.toJson());
        QVERIFY(!written.contains(QStringLiteral("latitude")));
        QVERIFY(written.startsWith(QStringLiteral(R"({"id":6,"f_name":"كريم",)")));
        // The start and end checks together pin the key order at both ends without repeating the
        // whole record.
        QVERIFY(written.endsWith(QStringLiteral(
            R"("updated_at":null,"status":true,"active":1,"earning":0,"current_orders":2,)"
            R"("type":"restaurant_wise","application_status":"approved","order_count":40,)"
            R"("assigned_order_count":41,"vehicle_id":null})")));
        // Null means no position and is accepted, whereas a whole number or text in this field
        // fails, as the table below shows.
        const auto unplaced = DeliveryMenModel::fromJson(pos::test::readable(
            fixture::with(nlohmann::json::parse(manJson), "/latitude", "null")));
        QVERIFY(!unplaced.latitude);
    }

    void zoneListWritesBackWhatItRead() {
        const auto zone = ZonesGetModel::fromJson(pos::test::parsed(zoneJson));
        // The null point still counts, which keeps the positions of the points in the ring. It
        // becomes an empty vector, so code that takes two numbers from a point must check its size
        // first.
        QCOMPARE(zone.coordinates->coordinates.at(0).size(), std::size_t(3));
        QVERIFY(zone.coordinates->coordinates[0][2].empty());
        // Two things change on the way through: the null point comes back as [], and the creation
        // time keeps three decimals of its seconds instead of six.
        QCOMPARE(fixture::text(zone.toJson()),
                 QStringLiteral(R"({"id":2,"name":"المعادي","coordinates":{"type":"Polygon",)"
                                R"("coordinates":[[[31.0,30.5],[31.25,30.75],[]]]},"status":1,)"
                                R"("created_at":"2024-01-01T00:00:00.000Z","updated_at":null,)"
                                R"("restaurant_wise_topic":"zone_2_restaurant",)"
                                R"("customer_wise_topic":"zone_2_customer",)"
                                R"("deliveryman_wise_topic":"zone_2_delivery_man",)"
                                R"("minimum_shipping_charge":30,"per_km_shipping_charge":5,)"
                                R"("maximum_shipping_charge":100.5,"max_cod_order_amount":null,)"
                                R"("increased_delivery_fee":0,"increased_delivery_fee_status":0,)"
                                R"("increase_delivery_charge_message":"","vendor_id":1,)"
                                R"("translations":[{"locale":"en","value":"Maadi"}]})"));
        // An id alone is enough for this type. Missing translations give an empty list, but
        // missing coordinates leave an optional unset.
        const auto bare = ZonesGetModel::fromJson(pos::test::parsed(R"({"id":1})"));
        QVERIFY(bare.translations.empty() && !bare.coordinates);
    }

    void brokenKinds_data() {
        outcomeColumns();
        // Each row holds record, path, new value and outcome. For the point [31, 30.5] the whole
        // number 31 is at fault, yet the report stops at the point, coordinates[0][0]. Kinds are
        // not converted: 1 is no bool for pos_system, and true is no number for active. The
        // max_cod_order_amount row shows that even an object passes there.
        const char* rows[][4] = {
            {"branch", "/tax", "14.5", "fail tax"},
            {"branch", "/minimum_order", "10.5", "fail minimum_order"},
            {"branch", "/pos_system", "1", "fail pos_system"},
            {"branch", "/cover_photo", "0", "fail cover_photo"},
            {"branch", "/stock_id", R"("7")", "fail stock_id"},
            {"zone", "/minimum_shipping_charge", "12.5", "fail minimum_shipping_charge"},
            {"zones", "/minimum_shipping_charge", "12.5", "fail minimum_shipping_charge"},
            {"zones", "/coordinates/coordinates/0/0", "[31, 30.5]",
             "fail coordinates.coordinates[0][0]"},
            {"zones", "/coordinates/coordinates/0", "5", "fail coordinates.coordinates[0]"},
            {"zones", "/coordinates/coordinates", "null", "ok"},
            {"zones", "/coordinates", "[]", "fail coordinates"},
            {"zones", "/created_at", "5", "fail created_at"},
            {"zones", "/created_at", R"("someday")", "ok"},
            {"zones", "/translations", "{}", "fail translations"},
            {"zones", "/max_cod_order_amount", R"({"any":"thing"})", "ok"},
            {"man", "/latitude", "30", "fail latitude"},
            {"man", "/longitude", R"("31.2")", "fail longitude"},
            {"man", "/status", "1", "fail status"},
            {"man", "/active", "true", "fail active"},
        };
        // QTest turns streamed C strings into QString, which is why the columns must have that
        // type.
        for (const auto& row : rows)
            QTest::addRow("%s %s = %s", row[0], row[1], row[2])
                << row[0] << row[1] << row[2] << row[3];
    }
    void brokenKinds() {
        QFETCH(QString, record);
        QFETCH(QString, path);
        QFETCH(QString, raw);
        QFETCH(QString, outcome);
        // Parsing the constant anew gives each row an unpatched start. The toUtf8 buffers are
        // temporaries that last until the end of the return expression, long enough for the call.
        const auto patch = [&](const char* json) {
            return fixture::with(nlohmann::json::parse(json), path.toUtf8().constData(),
                                 raw.toUtf8().constData());
        };
        QString actual;
        // The last branch takes whatever is left, so a misspelled record name would be tested as a
        // delivery man instead of being reported.
        if (record == "branch")
            actual = fixture::outcome<RestaurantModel>(patch(branchJson));
        else if (record == "zone")
            actual = fixture::outcome<ZoneModel>(patch(zoneJson));
        else if (record == "zones")
            actual = fixture::outcome<ZonesGetModel>(patch(zoneJson));
        else
            actual = fixture::outcome<DeliveryMenModel>(patch(manJson));
        QCOMPARE(actual, outcome);
    }
};

// Registration stays inside the namespace, where the class name resolves unqualified; the moc
// include follows after the closing brace, because moc writes qualified names itself.
POS_TEST(PlacesRecordsTest)

} // namespace places_records_test

#include "places_records_test.moc"
