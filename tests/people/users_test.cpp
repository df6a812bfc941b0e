/*
 * Covers the staff list controller and the state of the employee dialog, from loading data to the
 * form that is posted. The list tests script a sequence of replies and watch how a later load
 * changes the users, the indicator and the alerts. The dialog tests follow one order: script roles
 * and store reply, build the form, await start so that the roles are in, fill the fields, then
 * save. What was sent is compared line by line, and a blocked save is proved by the absence of a
 * store request.
 */
#include "app/modules/users/user_form.h"
#include "app/modules/users/users_controller.h"
#include "people_fixture.h"
#include "support/core/await.h"
#include "support/core/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using pos::test::await;
using pos::test::ScriptedReply;

namespace {

const QString kUsersList = QStringLiteral("v1/vendor/employee/list");
const QString kRoles = QStringLiteral("v1/vendor/employee/rules");
const QString kUsersStore = QStringLiteral("v1/vendor/employee/store");
const QByteArray kCashier = R"({"status": true, "data": [{"id": 2, "name": "كاشير"}]})";
// The ids are 1 and 3, so an id can't be confused with a position, and the last role is the one
// with id 3.
const QByteArray kTwoRoles =
    R"({"status": true, "data": [{"id": 1, "name": "مدير"}, {"id": 3, "name": "كاشير"}]})";

// A stored employee with id 5 and no password. An empty roleId gives an employee without a role.
ProfileModel employee(OptInt roleId) {
    ProfileModel record;
    record.id = 5;
    record.fName = QStringLiteral("سامي");
    record.lName = QStringLiteral("علي");
    record.phone = QStringLiteral("01099999999");
    record.email = QStringLiteral("sami@x.y");
    record.employeeRoleId = roleId;
    return record;
}

// Sets the typed fields and leaves the role alone, so the role sent or missing is down to the
// form. On an edited employee it overwrites the loaded values.
void fillNewEmployee(UserForm& form) {
    form.fName = QStringLiteral("مستخدم");
    form.lName = QStringLiteral("تجربة");
    form.phone = QStringLiteral("01012345678");
    form.email = QStringLiteral("a@b.c");
    form.password = QStringLiteral("secret1");
}

} // namespace

// The staff list: loaded on entry, reloaded without the indicator, emptied when it fails.
class UsersControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsAndReloadsWithoutTheIndicator() {
        PeopleFixture world;
        // Answers the first request only; the plain reply below serves the reload.
        world.backend.replyOnce(
            "GET", kUsersList,
            {200, R"({"status": true, "data": [{"id": 5, "f_name": "سامي", "status": 0},
                                                {"id": 6, "email": "x@y.z", "status": 1}]})"});
        // This reply has no top-level status, and the list is still accepted.
        world.backend.reply("GET", kUsersList, 200, R"({"data": [{"id": 7}]})");
        UsersController controller;
        // The indicator is on from construction, before onInit has asked for anything.
        QVERIFY(controller.isLoading());
        controller.onInit();
        QTRY_VERIFY(!controller.isLoading());
        QCOMPARE(controller.users().size(), 2u);
        QCOMPARE(controller.users()[0].status, OptInt(0));
        QCOMPARE(controller.users()[1].email, OptText(QStringLiteral("x@y.z")));

        // Attached after the first load has finished, so a count of zero speaks for the reload
        // alone. Any flicker, on and off again, would count two.
        QSignalSpy loading(&controller.isLoading, &pos::ObservableBase::changed);
        await(controller.getUsers());
        QCOMPARE(controller.users().size(), 1u);
        QCOMPARE(loading.count(), 0);
        QCOMPARE(world.backend.requestsTo(kUsersList).size(), 2u);
        QCOMPARE(world.backend.requestsTo(kUsersList)[0].method, QByteArray("GET"));
        QVERIFY(world.dialogs.alerts.isEmpty());
    }

    // Four ways to fail: the connection, the HTTP code, the shape of the data and the type of one
    // field. The last two come with code 200, so they are caught while reading the body.
    void aFailedListEmptiesTheGridAndTellsOnce_data() {
        QTest::addColumn<ScriptedReply>("failure");
        QTest::newRow("no connection") << ScriptedReply{.dropConnection = true};
        QTest::newRow("server error") << ScriptedReply{500, R"({"message": "boom"})"};
        QTest::newRow("data not a list") << ScriptedReply{200, R"({"data": {"id": 1}})"};
        // One record with a status of "1" in place of 1 fails the whole list, not just that
        // record.
        QTest::newRow("a status as text") << ScriptedReply{200, R"({"data": [{"status": "1"}]})"};
    }
    void aFailedListEmptiesTheGridAndTellsOnce() {
        QFETCH(ScriptedReply, failure);
        PeopleFixture world;
        // The first load must succeed, since an already empty list could not show that the failure
        // clears it.
        world.backend.replyOnce("GET", kUsersList, {200, R"({"data": [{"id": 5}]})"});
        world.backend.reply("GET", kUsersList, failure);
        UsersController controller;
        await(controller.getUsers());
        QCOMPARE(controller.users().size(), 1u);
        await(controller.getUsers());
        QVERIFY(controller.users().empty());
        QVERIFY(!controller.isLoading());
        // Two loads ran and one alert is expected: none for the success, one for the failure.
        QCOMPARE(world.alerts(), QStringList{QStringLiteral("فشلت العملية!: تعذر تحميل الموظفين")});
    }
};

// The employee dialog's state: its roles, its checks and the one store request it sends.
class UserFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createsAnEmployeeWithOneRequest() {
        PeopleFixture world;
        world.backend.reply("GET", kRoles, 200, kCashier);
        world.backend.reply("POST", kUsersStore,
                            {200, R"({"status": true, "message": "ok"})", "application/json", 200});
        UserForm form(std::nullopt);
        // A new form counts as loading until start has brought the roles.
        QVERIFY(form.isLoading());
        await(form.start());
        QVERIFY(!form.isLoading());
        // The list holds a single role, and the form has it chosen without a call to chooseRole.
        QCOMPARE(form.chosenRole()->id, 2);
        fillNewEmployee(form);

        QSignalSpy saved(&form, &PersonForm::saved);
        // Both saves are called before either is awaited, so the second meets the first still
        // under way. Awaiting the first at once would turn this into two separate saves.
        auto first = form.save();
        auto second = form.save(); // a second press while the first waits
        await(std::move(second));
        await(std::move(first));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(world.backend.requestsTo(kUsersStore).size(), 1u);
        const auto sent = world.backend.requestsTo(kUsersStore).front();
        QCOMPARE(sent.method, QByteArray("POST"));
        // The order of the lines counts too. The id line is sent empty for a new employee, not
        // left out.
        QCOMPARE(sent.formLines(),
                 (QStringList{"id=", "f_name=مستخدم", "l_name=تجربة", "phone=01012345678",
                              "email=a@b.c", "password=secret1", "employee_role_id=2"}));
        QVERIFY(world.dialogs.alerts.isEmpty());
    }

    // A refusal shows its message, anything else that the save went nowhere; the inputs stay
    // and the next press sends again.
    void aFailedSaveKeepsTheForm_data() {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<QString>("alert");
        // Shared by the three rows without a readable answer; only a proper refusal brings its own
        // text.
        const QString failed = QStringLiteral("فشلت العملية!: تعذر إتمام العملية، حاول مرة أخرى");
        QTest::newRow("refused") << ScriptedReply{200, R"({"status": false, "message": "مكرر"})"}
                                 << QStringLiteral("فشلت العملية!: مكرر");
        QTest::newRow("no connection") << ScriptedReply{.dropConnection = true} << failed;
        // The text "true" is not accepted as a boolean, so this counts as a failure and its "ok"
        // is not shown.
        QTest::newRow("status as text")
            << ScriptedReply{200, R"({"status": "true", "message": "ok"})"} << failed;
        QTest::newRow("not json") << ScriptedReply{500, "oops", "text/html"} << failed;
    }
    void aFailedSaveKeepsTheForm() {
        QFETCH(ScriptedReply, reply);
        QFETCH(QString, alert);
        PeopleFixture world;
        world.backend.reply("GET", kRoles, 200, kCashier);
        world.backend.reply("POST", kUsersStore, reply);
        UserForm form(std::nullopt);
        await(form.start());
        fillNewEmployee(form);
        QSignalSpy saved(&form, &PersonForm::saved);
        await(form.save());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(world.alerts(), QStringList{alert});
        QCOMPARE(form.fName, QStringLiteral("مستخدم"));
        // The saving mark has to be cleared after a failure, or the form would treat the next
        // press as a repeat and drop it.
        QVERIFY(!form.saving.isSaving());
        // The scripted reply stays in force, so this save fails as well; what matters is that a
        // second request goes out.
        await(form.save());
        QCOMPARE(world.backend.requestsTo(kUsersStore).size(), 2u);
    }

    void editsWithTheEmployeesOwnRole() {
        PeopleFixture world;
        world.backend.reply("GET", kRoles, 200, kTwoRoles);
        world.backend.reply("POST", kUsersStore, 200, R"({"status": true, "message": "ok"})");
        // Role 3 is second in the list, so finding it chosen after start shows that the employee's
        // own role wins over the first one listed.
        UserForm form(employee(3));
        QVERIFY(!form.isNew());
        QCOMPARE(form.fName, QStringLiteral("سامي"));
        await(form.start());
        QCOMPARE(form.chosenRole()->id, 3);
        // The one field changed. The others must go out as loaded, and the password line stays
        // empty because none was typed.
        form.phone = QStringLiteral("01100000000");
        await(form.save());
        QCOMPARE(world.backend.requestsTo(kUsersStore).front().formLines(),
                 (QStringList{"id=5", "f_name=سامي", "l_name=علي", "phone=01100000000",
                              "email=sami@x.y", "password=", "employee_role_id=3"}));
    }

    // Without a role nothing is saved: the picker asks for one until it is chosen.
    void noRoleNoSave_data() {
        QTest::addColumn<QByteArray>("roles");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<OptInt>("roleId");
        // With no roles at all a new employee can't get one, so this row ends at the blocked save.
        QTest::newRow("empty list") << QByteArray(R"({"data": []})") << false << OptInt();
        // Role 9 is not among 1 and 3. The form must leave the choice open and not fall back to a
        // listed role.
        QTest::newRow("role not listed") << kTwoRoles << true << OptInt(9);
        QTest::newRow("employee without a role") << kTwoRoles << true << OptInt();
    }
    void noRoleNoSave() {
        QFETCH(QByteArray, roles);
        QFETCH(bool, edited);
        QFETCH(OptInt, roleId);
        PeopleFixture world;
        world.backend.reply("GET", kRoles, 200, roles);
        world.backend.reply("POST", kUsersStore, 200, R"({"status": true, "message": "ok"})");
        // The roleId column matters only for edited rows; a new form ignores it.
        UserForm form(edited ? std::optional(employee(roleId)) : std::nullopt);
        await(form.start());
        QVERIFY(!form.isLoading());
        QVERIFY(!form.chosenRole());
        // With the other fields filled, the role is the one thing left that can stop the save.
        fillNewEmployee(form);
        await(form.save());
        // Checked after save, which is the step that has to raise the mark.
        QVERIFY(form.roleMissing());
        QVERIFY(world.backend.requestsTo(kUsersStore).empty());
        if (form.roles().empty())
            return;
        // In both remaining rows the last role is the one with id 3, matching the line expected
        // below.
        form.chooseRole(form.roles().back());
        // The choice itself clears the mark, before another save is tried.
        QVERIFY(!form.roleMissing());
        await(form.save());
        // The first recorded store request is this one, because the blocked save sent none. The
        // role is the last line of the form.
        QCOMPARE(world.backend.requestsTo(kUsersStore).front().formLines().last(),
                 "employee_role_id=3");
    }

    void aFailedRoleListKeepsTheIndicator() {
        PeopleFixture world;
        // The role has an id but no name, which is enough to fail the whole list despite code 200.
        world.backend.reply("GET", kRoles, 200, R"({"data": [{"id": 1}]})");
        UserForm form(std::nullopt);
        await(form.start());
        // start has ended, yet the form still counts as loading, so a finished start does not by
        // itself mean that roles are available.
        QVERIFY(form.isLoading());
        QCOMPARE(world.alerts(),
                 QStringList{QStringLiteral("فشلت العملية!: تعذر تحميل الصلاحيات")});
    }
};

POS_TEST(UsersControllerTest)
POS_TEST(UserFormTest)
#include "users_test.moc"
