/*
 * Exercises the demo back-end through the real remote data sources, from sign-in to stored
 * records. Each test creates a DemoWorld, signs the owner in so that later calls carry a token,
 * and then changes staff or zones and reads them back through the list calls. The steps within a
 * test build on each other: ids returned by one call feed the next, and later expectations count
 * on the earlier changes, so they can't be reordered freely.
 */
#include "app/data/online/users_remote_datasource.h"
#include "app/data/online/zones_remote_datasource.h"
#include "app/services/auth/auth_functions.h"
#include "support/core/await.h"
#include "support/core/demo_world.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <qcoro/qcorotask.h>

using pos::test::await;

namespace {

// A missing token and an empty one both count as a refused sign-in. The token is dropped, so
// checking an employee's password does not replace the owner's client.
bool signsIn(const QString& email, const QString& password) {
    const auto token = await(AuthFunctions().getToken(email, password));
    return token && !token->isEmpty();
}

// Needs a DemoWorld to exist already. The token goes into the shared client, which is why the data
// sources in the tests are given none.
void signInOwner() {
    const auto token = await(AuthFunctions().getToken(QStringLiteral("demo@tendro.example"),
                                                      QStringLiteral("demo1234")));
    QVERIFY(token);
    ApiRequest::createSignedInClient(*token);
}

// Returns a copy of the first match, so the result stays valid after the temporary list passed in
// is gone. A user without an email matches nothing, and no match gives nullopt.
std::optional<ProfileModel> byEmail(const std::vector<ProfileModel>& users, const QString& email) {
    for (const ProfileModel& user : users)
        if (user.email == email)
            return user;
    return std::nullopt;
}

} // namespace

// The demo back-end keeps the staff accounts it signs in, and the zones with their charge.
class DemoPeopleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsTheAccountsItSignsIn() {
        pos::test::DemoWorld world;
        signInOwner();
        UsersRemoteDatasource users;
        const std::vector<RoleModel> roles = await(users.getRoles());
        QCOMPARE(roles.size(), 5u);
        // Pins the position as well as the name, because index 2 supplies the role id for the new
        // account below.
        QCOMPARE(roles[2].name, QStringLiteral("كاشير"));

        ProfileModel fresh;
        fresh.fName = QStringLiteral("مستخدم");
        fresh.lName = QStringLiteral("جديد");
        fresh.phone = QStringLiteral("01012345678");
        fresh.email = QStringLiteral("new@tendro.example");
        fresh.password = QStringLiteral("secret1");
        fresh.employeeRoleId = roles[2].id;
        QVERIFY(await(users.storeUser(fresh)).status);
        // The same record again, still without an id, is taken as another new account and refused
        // for its email.
        const ResponseModel twice = await(users.storeUser(fresh));
        QVERIFY(!twice.status);
        QCOMPARE(twice.message, QStringLiteral("البريد الالكتروني مستخدم بالفعل"));
        QVERIFY(signsIn(*fresh.email, QStringLiteral("secret1")));

        const std::optional<ProfileModel> listed = byEmail(await(users.getUsers()), *fresh.email);
        QVERIFY(listed);
        // No status was set on the record sent, so the 1 comes from the back-end: new accounts
        // start active.
        QCOMPARE(listed->status, OptInt(1));
        QCOMPARE(listed->employeeRoleId, OptInt(roles[2].id));

        // An edit without a password keeps the old one.
        ProfileModel edit = *listed;
        // The copy carries the listed id, which makes this store an edit; without it the email
        // would be refused as a duplicate.
        edit.lName = QStringLiteral("معدل");
        QVERIFY(await(users.storeUser(edit)).status);
        QVERIFY(signsIn(*fresh.email, QStringLiteral("secret1")));

        // Three characters are refused and the seven of "secret2" are accepted.
        QVERIFY(!await(users.resetPassword(*listed->id, QStringLiteral("abc"))).status);
        QVERIFY(await(users.resetPassword(*listed->id, QStringLiteral("secret2"))).status);
        QVERIFY(signsIn(*fresh.email, QStringLiteral("secret2")));

        // The call takes only an id, so it flips whatever is stored: 1 becomes 0 here, and the
        // second call brings back 1.
        QVERIFY(await(users.changeStatus(*listed->id)).status);
        QCOMPARE(byEmail(await(users.getUsers()), *fresh.email)->status, OptInt(0));
        QVERIFY(await(users.changeStatus(*listed->id)).status);
        QCOMPARE(byEmail(await(users.getUsers()), *fresh.email)->status, OptInt(1));
    }

    void keepsZonesAndRefusesToDropOneInUse() {
        pos::test::DemoWorld world;
        signInOwner();
        ZonesRemoteDatasource zones;
        const ResponseModel stored =
            await(zones.storeZone({std::nullopt, QStringLiteral("المعادي الجديدة"), 40}));
        QVERIFY(stored.status);
        // A reply without an id becomes 0 and fails here, before the id is dereferenced further
        // down.
        QVERIFY(stored.id.value_or(0) > 0);
        // An empty name is refused even with a valid charge.
        QVERIFY(!await(zones.storeZone({std::nullopt, QString(), 40})).status);
        // Storing under an existing id replaces the whole zone: the name changes, and the omitted
        // charge clears the earlier 40 instead of keeping it.
        QVERIFY(await(zones.storeZone({stored.id, QStringLiteral("التجمع"), std::nullopt})).status);
        const std::vector<ZonesGetModel> listed = await(zones.getZones());
        // Relies on the newly added zone being last in the list.
        QCOMPARE(listed.back().name, OptText(QStringLiteral("التجمع")));
        QCOMPARE(listed.back().minimumShippingCharge, OptInt());

        // Zone 1 belongs to the demo data and is in use there, so the refusal depends on that
        // data.
        const ResponseModel inUse = await(zones.deleteZone(1));
        QVERIFY(!inUse.status);
        QCOMPARE(inUse.message, QStringLiteral("لا يمكن حذف منطقة مستخدمة"));
        QVERIFY(await(zones.deleteZone(*stored.id)).status);
        // The list was read before both deletions, so a drop of exactly one shows that the refused
        // deletion removed nothing.
        QCOMPARE(await(zones.getZones()).size(), listed.size() - 1);
    }
};

POS_TEST(DemoPeopleTest)
#include "demo_people_test.moc"
