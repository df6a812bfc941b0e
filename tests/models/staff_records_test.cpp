/*
 * Checks the records that describe signed-in users and staff: owner and employee profiles, short
 * employee entries and roles. Each is read from JSON, and the tests compare its written form, its
 * display name or the key named by a failure. The reply reader is tested on top of these, since it
 * looks at the type of a reply and returns one of two profile kinds in a variant. Employee cases
 * start from one stored sample and change a single path, so the outcome depends on that path
 * alone.
 */
#include "app/models/employee/profile_reply.h"
#include "fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace {

// Gives the free function readProfileReply the static fromJson shape of the models, so that
// fixture::outcome can be used on a whole reply as on a single record.
struct ProfileReply {
    static SignedInProfile fromJson(const reading::Value& json) { return readProfileReply(json); }
};

// Loads the sample on every call, so one test's changes do not reach another.
nlohmann::json employee() {
    return fixture::load("employee_profile.json");
}

} // namespace

class StaffRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ownerProfileWritesItsFormBody() {
        const auto json = nlohmann::json::parse(
            R"({"id":1,"f_name":"علي","l_name":null,"phone":"0122","email":"owner@example.com",)"
            R"("employee_role_id":null,"status":1,"password":"never read"})");
        ProfileModel owner = ProfileModel::fromJson(pos::test::readable(json));
        // The input has a password, but the reader leaves the field unset. The written form still
        // has the key, as null, and leaves out status although status was read.
        QVERIFY(!owner.password);
        QCOMPARE(owner.status, 1);
        // The name is the first name, a space and the last name, with a null part counting as
        // empty. A missing last name therefore leaves a trailing space, and an empty profile gives
        // a single space.
        QCOMPARE(owner.name(), QStringLiteral("علي "));
        QCOMPARE(fixture::text(owner.toJson()),
                 QStringLiteral(R"({"id":1,"f_name":"علي","l_name":null,"phone":"0122",)"
                                R"("email":"owner@example.com","password":null,)"
                                R"("employee_role_id":null})"));
        QCOMPARE(ProfileModel{}.name(), QStringLiteral(" "));
        QCOMPARE(fixture::outcome<ProfileModel>(fixture::with(json, "/status", R"("1")")),
                 QStringLiteral("fail status"));
    }

    void employeeProfileWithRole() {
        // The sample is taken before the local variable named employee is declared, because from
        // then on that name hides the function.
        const auto json = employee();
        const EmployeeProfileModel employee =
            EmployeeProfileModel::fromJson(pos::test::readable(json));
        QCOMPARE(employee.restaurantId, 4);
        QCOMPARE(employee.role->modules, QStringLiteral("cashier,callcenter"));
        QCOMPARE(employee.name(), QStringLiteral("منى سعيد"));
        QCOMPARE(fixture::text(employee.toJson()),
                 QStringLiteral(
                     R"({"id":3,"f_name":"منى","l_name":"سعيد","phone":"0100",)"
                     R"("email":"mona@example.com","image":null,"employee_role_id":2,)"
                     R"("vendor_id":1,"restaurant_id":4,"status":1,"firebase_token":null,)"
                     R"("created_at":"2024-01-01T00:00:00.000000Z","updated_at":null,)"
                     R"("role":{"id":2,"name":"كاشير","modules":"cashier,callcenter",)"
                     R"("status":1,"created_at":null,"updated_at":null,"restaurant_id":4}})"));
        // A null role drops the key from the output altogether, unlike the other empty fields,
        // such as image, which are written as null.
        const auto roleless = EmployeeProfileModel::fromJson(
            pos::test::readable(fixture::with(json, "/role", "null")));
        QVERIFY(!roleless.role);
        QVERIFY(!fixture::text(roleless.toJson()).contains(QStringLiteral("\"role\"")));
    }

    void employeeProfileVariants_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("outcome");
        const char* rows[][3] = {
            {"/firebase_token", R"("abc")", "fail firebase_token"},
            {"/firebase_token", "absent", "ok"},
            {"/role", "[]", "fail role"},
            {"/role/modules", "[]", "fail role.modules"},
            {"/restaurant_id", "4.0", "fail restaurant_id"},
            {"/created_at", "0", "fail created_at"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s = %s", row[0], row[1]) << row[0] << row[1] << row[2];
    }
    void employeeProfileVariants() {
        QFETCH(QString, path);
        QFETCH(QString, raw);
        QFETCH(QString, outcome);
        // The temporary byte arrays live until the end of this full expression, so the pointers
        // are valid during the call but must not be kept after it.
        const auto json =
            fixture::with(employee(), path.toUtf8().constData(), raw.toUtf8().constData());
        QCOMPARE(fixture::outcome<EmployeeProfileModel>(json), outcome);
    }

    void profileReplyPicksTheRecordByType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("employee");
        QTest::newRow("employee") << R"("employee")" << true;
        // The match is exact and case-sensitive: a capital letter, another type or no type at all
        // gives the other profile kind, not an error.
        QTest::newRow("capital E") << R"("Employee")" << false;
        QTest::newRow("vendor") << R"("vendor")" << false;
        QTest::newRow("no type") << "absent" << false;
    }
    void profileReplyPicksTheRecordByType() {
        QFETCH(QString, type);
        QFETCH(bool, employee);
        // The leading colons reach the sample function, since the fetched flag of the same name
        // hides it. The data is an employee record in every row, so the type alone decides the
        // result.
        nlohmann::json reply = {{"type", nullptr}, {"data", ::employee()}};
        reply = fixture::with(reply, "/type", type.toUtf8().constData());
        const SignedInProfile profile = readProfileReply(pos::test::readable(reply));
        QCOMPARE(std::holds_alternative<EmployeeProfileModel>(profile), employee);
        // Both kinds offer name(), so one visitor serves either, and both build the same name from
        // the same data.
        QCOMPARE(std::visit([](const auto& p) { return p.name(); }, profile),
                 QStringLiteral("منى سعيد"));
        // Data that is an array fails under the key data, whichever type the row gives.
        reply["data"] = nlohmann::json::array();
        QCOMPARE(fixture::outcome<ProfileReply>(reply), QStringLiteral("fail data"));
    }

    void employeeEntriesAndRoles() {
        const auto entry = EmployeeModel::fromJson(
            pos::test::parsed(R"({"id":3,"f_name":"منى","l_name":"سعيد","phone":"0100"})"));
        // An entry without an email is accepted, and the gap is written back as null.
        QVERIFY(!entry.email);
        QCOMPARE(fixture::text(entry.toJson()),
                 QStringLiteral(
                     R"({"id":3,"f_name":"منى","l_name":"سعيد","phone":"0100","email":null})"));

        // Status and the timestamps are left out and the role still reads, but name and id are
        // required: a missing name and a null id each fail.
        const auto role = nlohmann::json::parse(R"({"id":2,"name":"كاشير","modules":"x"})");
        QCOMPARE(RoleModel::fromJson(pos::test::readable(role)).name, QStringLiteral("كاشير"));
        QCOMPARE(fixture::outcome<RoleModel>(fixture::with(role, "/name", "absent")),
                 QStringLiteral("fail name"));
        QCOMPARE(fixture::outcome<RoleModel>(fixture::with(role, "/id", "null")),
                 QStringLiteral("fail id"));
    }
};

POS_TEST(StaffRecordsTest)
#include "staff_records_test.moc"
