#include "app/models/public/config_model.h"
#include "fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>

namespace {

nlohmann::json config() {
    return fixture::load("config.json");
}

// The written value of one key, as JSON text.
QString written(const ConfigModel& model, const char* key) {
    return QString::fromStdString(model.toJson().at(key).dump());
}

} // namespace

class ConfigRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsEveryKind() {
        const ConfigModel m = ConfigModel::fromJson(pos::test::readable(config()));
        QCOMPARE(m.name, QStringLiteral("مطعم الريف"));
        QCOMPARE(m.colorCode, QString());
        QCOMPARE(QString::fromStdString(m.comission.dump()), QStringLiteral("10.0"));
        QVERIFY(m.footerText.is_null());
        QCOMPARE(m.tax, Number(14.5));
        QCOMPARE(m.taxes, Number(14));
        QCOMPARE(m.addedPercentageOnDinning, Number(12.0));
        QCOMPARE(m.minimumShippingCharge, Number(30));
        QVERIFY(!m.openingTime);
        QCOMPARE(m.closeingTime, QDateTime(QDate(2025, 1, 31), QTime(23, 30), Qt::LocalTime));
        QVERIFY(m.isRestaurant && m.isStockAutomatic);
        QVERIFY(!m.isCustomerInfoRequiredInTakeaway);
        QVERIFY(!m.isTakeawayCanBeEdited);
        QVERIFY(!m.isAdditionalDiscountAvailableForCallcenter);
        QCOMPARE(m.stockId, 3);
        QVERIFY(!m.damageStockId);
        const ConfigModel empty =
            ConfigModel::fromJson(pos::test::readable(nlohmann::json::object()));
        QCOMPARE(empty.minimumShippingCharge, Number(0));
        QVERIFY(!empty.isRestaurant && !empty.stockId);
    }

    void brokenKinds_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("outcome");
        const char* rows[][3] = {
            {"/cover_photo", "5", "fail cover_photo"},
            {"/gst_status", "0", "fail gst_status"},
            {"/created_at", "0", "fail created_at"},
            {"/stock_id", "3.0", "fail stock_id"},
            {"/stock_id", "null", "ok"},
            {"/vendor_id", "1.5", "fail vendor_id"},
            {"/name", "7", "fail name"},
            {"/delivery", R"("1")", "fail delivery"},
            {"/taxes", R"("14")", "fail taxes"},
            {"/opening_time", "10", "fail opening_time"},
            {"/footer_text", "42", "ok"},
            {"/is_restaurant", R"("x")", "ok"},
            {"/off_day", "5", "ok"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s = %s", row[0], row[1]) << row[0] << row[1] << row[2];
    }
    void brokenKinds() {
        QFETCH(QString, path);
        QFETCH(QString, raw);
        QFETCH(QString, outcome);
        QCOMPARE(fixture::outcome<ConfigModel>(
                     fixture::with(config(), path.toUtf8().constData(), raw.toUtf8().constData())),
                 outcome);
    }

    void flagReadsOnlyTheNumberOne_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("1.0") << "1.0" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("text 1") << R"("1")" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("absent") << "absent" << false;
    }
    void flagReadsOnlyTheNumberOne() {
        QFETCH(QString, raw);
        QFETCH(bool, on);
        const auto json = fixture::with(config(), "/is_restaurant", raw.toUtf8().constData());
        QCOMPARE(ConfigModel::fromJson(pos::test::readable(json)).isRestaurant, on);
    }

    void writesTheFullBody() {
        const ConfigModel m = ConfigModel::fromJson(pos::test::readable(config()));
        QCOMPARE(fixture::text(m.toJson()),
                 QStringLiteral(
                     R"({"name":"مطعم الريف","phone":"0225551234","email":"info@example.com",)"
                     R"("logo":"https://example.com/storage/restaurant/logo.png","color_code":"",)"
                     R"("latitude":"29.96","longitude":"31.25","address":"المعادي، القاهرة",)"
                     R"("footer_text":null,"minimum_order":0,"comission":10.0,)"
                     R"("schedule_order":false,"opening_time":"10:00:00",)"
                     R"("closeing_time":"2025-01-31T23:30:00.000","status":1,"vendor_id":1,)"
                     R"("delivery":true,"take_away":true,"food_section":true,"tax":14.5,)"
                     R"("zone_id":2,"reviews_section":true,"active":true,)"
                     R"("self_delivery_system":1,"pos_system":true,"minimum_shipping_charge":30,)"
                     R"("delivery_time":"30-40 min","veg":1,"non_veg":1,"order_count":1520,)"
                     R"("total_order":1600,"restaurant_model":"commission","slug":"el-reef",)"
                     R"("order_subscription_active":false,"cutlery":true,)"
                     R"("meta_description":"أطيب أكل بيتي","announcement":0,"taxes":14,)"
                     R"("added_percentage_on_dinning":12.0,"is_restaurant":1,)"
                     R"("is_stock_automatic":1,"is_customer_info_required_in_takeaway":0,)"
                     R"("is_takeaway_can_be_edited":0,)"
                     R"("is_additional_discount_available_for_callcenter":0,"stock_id":3,)"
                     R"("damage_stock_id":null})"));
    }

    void savedFlagsReadBackTheSame() {
        ConfigModel m = ConfigModel::fromJson(pos::test::readable(config()));
        m.isTakeawayCanBeEdited = true;
        const auto echoed = nlohmann::json::parse(m.toJson().dump());
        const ConfigModel back = ConfigModel::fromJson(pos::test::readable(echoed));
        QVERIFY(back.isRestaurant && back.isStockAutomatic && back.isTakeawayCanBeEdited);
        QVERIFY(!back.isCustomerInfoRequiredInTakeaway);
        QCOMPARE(back.openingTimeAsReceived, QStringLiteral("10:00:00"));
        QCOMPARE(back.closeingTime, m.closeingTime);
    }

    void openingTimesAsWritten_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("written");
        QTest::newRow("time of day kept") << R"("10:00:00")"
                                          << R"("10:00:00")";
        QTest::newRow("local date-time") << R"("2025-01-31 10:00:00")"
                                         << R"("2025-01-31T10:00:00.000")";
        QTest::newRow("utc") << R"("2025-01-31T09:30:00.000000Z")"
                             << R"("2025-01-31T09:30:00.000Z")";
        QTest::newRow("offset") << R"("2025-01-31T11:30:00+02:00")"
                                << R"("2025-01-31T09:30:00.000Z")";
        QTest::newRow("null") << "null"
                              << "null";
        QTest::newRow("empty") << R"("")"
                               << "null";
    }
    void openingTimesAsWritten() {
        QFETCH(QString, raw);
        QFETCH(QString, written);
        const auto json = fixture::with(config(), "/opening_time", raw.toUtf8().constData());
        QCOMPARE(::written(ConfigModel::fromJson(pos::test::readable(json)), "opening_time"),
                 written);
    }

    void aTimeSetOnTheScreenReplacesTheReceivedText() {
        ConfigModel m = ConfigModel::fromJson(pos::test::readable(config()));
        m.openingTime = QDateTime(QDate(2025, 2, 1), QTime(9, 0), Qt::LocalTime);
        QCOMPARE(written(m, "opening_time"), QStringLiteral(R"("2025-02-01T09:00:00.000")"));
        m.openingTime.reset();
        m.openingTimeAsReceived.clear();
        QCOMPARE(written(m, "opening_time"), QStringLiteral("null"));
    }
};

POS_TEST(ConfigRecordTest)
#include "config_record_test.moc"
