/*
 * Checks the state behind the new-password dialog, which is handed its request as a function and
 * so serves employees and delivery men alike. A test picks that function with sendFor, sets the
 * two password fields and calls save, then looks at the recorded request, the changed signal and
 * the alerts. A mismatch is stopped before the network, while a refusal by the server arrives as a
 * normal reply with a false status.
 */
#include "app/data/online/delivery_men_remote_data_source.h"
#include "app/data/online/users_remote_datasource.h"
#include "app/modules/users/password_change.h"
#include "people_fixture.h"
#include "support/core/await.h"
#include "support/core/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using pos::test::await;

namespace {

// The request behind the dialog, as the employee card and the delivery-man card give it.
PasswordChange::Send sendFor(const QString& who) {
    // Any name other than "employee" selects the delivery-man request, so a misspelt row shows up
    // as a wrong path.
    if (who == QLatin1String("employee"))
        return [](qint64 id, QString password) {
            return UsersRemoteDatasource().resetPassword(id, password);
        };
    return [](qint64 id, QString password) {
        return DeliveryMenRemoteDataSource().resetPassword(id, password);
    };
}

} // namespace

// The new-password dialog's state, for an employee and for a delivery man.
class PasswordChangeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows differ in path, id and password, while the body keeps the same two keys.
    // Two-character passwords are sent as they are, so the dialog state leaves a minimum length to
    // the server.
    void sendsOnlyAMatchingPassword_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("employee") << "employee"
                                  << "v1/vendor/employee/change-password" << qint64(5) << "a1"
                                  << QByteArray(R"({"id":5,"nPassword":"a1"})");
        QTest::newRow("delivery man") << "delivery man"
                                      << "v1/vendor/delivery-man/change-password" << qint64(8)
                                      << "x9" << QByteArray(R"({"id":8,"nPassword":"x9"})");
    }
    void sendsOnlyAMatchingPassword() {
        QFETCH(QString, who);
        QFETCH(QString, path);
        QFETCH(qint64, id);
        QFETCH(QString, password);
        QFETCH(QByteArray, body);
        PeopleFixture world;
        world.backend.reply("PUT", path, 200, R"({"status": true, "message": "تم"})");
        PasswordChange change(id, sendFor(who));
        QSignalSpy changed(&change, &PasswordChange::changed);

        change.password = password;
        // For the employee row this compares "a1" with "a1x", which must end in an alert and no
        // request.
        change.confirmation = password + QLatin1Char('x');
        await(change.save());
        QVERIFY(world.backend.requests().empty());
        QCOMPARE(world.alerts(),
                 QStringList{QStringLiteral(
                     "فشلت العملية!: يجب ان يكون الباسورد وتأكيد الباسورد نفس الشيء!")});

        change.confirmation = password;
        // The same object is saved again, so a mismatch must not leave it blocked.
        await(change.save());
        // Counted since the fixture was built, so the mismatched attempt is covered as well.
        QCOMPARE(world.backend.requests().size(), 1u);
        QCOMPARE(world.backend.last().method, QByteArray("PUT"));
        QCOMPARE(world.backend.last().path, path);
        QCOMPARE(world.backend.last().body, body);
        // One signal after two saves: the mismatch emitted none.
        QCOMPARE(changed.count(), 1);
        // The mismatch alert is still first in the list, hence last().
        QCOMPARE(world.alerts().last(), QStringLiteral("نجحت العملية!: تم"));
    }

    void aRefusalKeepsTheDialog() {
        PeopleFixture world;
        // The HTTP code is 200, so the refusal can be recognised only by the status in the body.
        world.backend.reply("PUT", QStringLiteral("v1/vendor/employee/change-password"), 200,
                            R"({"status": false, "message": "قصيرة"})");
        PasswordChange change(5, sendFor(QStringLiteral("employee")));
        QSignalSpy changed(&change, &PasswordChange::changed);
        change.password = change.confirmation = QStringLiteral("a1");
        await(change.save());
        // Without the signal, whoever listens to it has no cue that the password was changed.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(world.alerts(), QStringList{QStringLiteral("فشلت العملية!: قصيرة")});
    }
};

POS_TEST(PasswordChangeTest)
#include "passwords_test.moc"
