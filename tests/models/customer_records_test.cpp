#include "app/models/public/customer_search_model.h"
#include "fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace {

nlohmann::json address() {
    return nlohmann::json::parse(
        R"({"id":512,"address_type":"home","contact_person_number":"01001234567",)"
        R"("contact_person_number_2":"01119876543","address":"شارع التحرير",)"
        R"("latitude":"30.0444","longitude":31.2357,"user_id":77,"house":"7","floor":"3",)"
        R"("road":"12","contact_person_name":"أحمد علي","deliveryFee":30,)"
        R"("created_at":"2024-05-01T14:05:00.000000Z","updated_at":null})");
}

} // namespace

class CustomerRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchResults() {
        const auto json = nlohmann::json::parse(
            R"j({"phone":"0100","f_name":"أحمد","text":"أحمد (0100)","id":77})j");
        const CustomerSearchModel customer =
            CustomerSearchModel::fromJson(pos::test::readable(json));
        QCOMPARE(customer.text, QStringLiteral("أحمد (0100)"));
        QCOMPARE(
            fixture::text(customer.toJson()),
            QStringLiteral(R"j({"id":77,"text":"أحمد (0100)","f_name":"أحمد","phone":"0100"})j"));
        QCOMPARE(fixture::text(CustomerSearchModel{}.toJson()),
                 QStringLiteral(R"({"id":null,"text":null,"f_name":null,"phone":null})"));
        QCOMPARE(fixture::outcome<CustomerSearchModel>(fixture::with(json, "/id", "77.5")),
                 QStringLiteral("fail id"));
        QCOMPARE(fixture::outcome<CustomerSearchModel>(fixture::with(json, "/phone", "100")),
                 QStringLiteral("fail phone"));
    }

    void addressReadsAndWritesItsTenKeys() {
        const CustomerAddressModel a =
            CustomerAddressModel::fromJson(pos::test::readable(address()));
        QCOMPARE(a.latitude, 30.0444);
        QCOMPARE(a.longitude, 31.2357);
        QCOMPARE(a.deliveryFee, Number(30));
        QCOMPARE(a.contactPersonNumber2, QStringLiteral("01119876543"));
        QCOMPARE(
            fixture::text(a.toJson()),
            QStringLiteral(R"({"id":512,"address_type":"home",)"
                           R"("contact_person_number":"01001234567","address":"شارع التحرير",)"
                           R"("latitude":30.0444,"longitude":31.2357,"user_id":77,)"
                           R"("contact_person_name":"أحمد علي",)"
                           R"("created_at":"2024-05-01T14:05:00.000000Z","updated_at":null})"));
    }

    void addressVariants_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("outcome");
        const char* rows[][3] = {
            {"/id", R"("512")", "fail id"},       {"/latitude", R"("north")", "ok"},
            {"/latitude", "absent", "ok"},        {"/deliveryFee", R"("30")", "fail deliveryFee"},
            {"/deliveryFee", "30.5", "ok"},       {"/house", "7", "fail house"},
            {"/user_id", "77.0", "fail user_id"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s = %s", row[0], row[1]) << row[0] << row[1] << row[2];
    }
    void addressVariants() {
        QFETCH(QString, path);
        QFETCH(QString, raw);
        QFETCH(QString, outcome);
        const auto json =
            fixture::with(address(), path.toUtf8().constData(), raw.toUtf8().constData());
        QCOMPARE(fixture::outcome<CustomerAddressModel>(json), outcome);
        if (outcome == "ok" && path == "/latitude")
            QVERIFY(!CustomerAddressModel::fromJson(pos::test::readable(json)).latitude);
    }
};

POS_TEST(CustomerRecordsTest)
#include "customer_records_test.moc"
