/*
 * Drives the delivery-man list controller and the state of the add-or-edit dialog against a
 * scripted back-end. In each test a PeopleFixture comes first, then the scripted replies, then the
 * object under test, because the signed-in client and the replies must be in place before a
 * request leaves. Outcomes are read from three sides: the object's own state, the last request
 * recorded by the back-end, and the alerts recorded by the dialogs.
 */
#include "app/modules/delivery_men/delivery_man_form.h"
#include "app/modules/delivery_men/delivery_men_controller.h"
#include "people_fixture.h"
#include "support/core/await.h"
#include "support/core/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using pos::test::await;

namespace {

const QString kMen = QStringLiteral("v1/vendor/pos/deliveryMen");
const QString kStore = QStringLiteral("v1/vendor/delivery-man/store");

} // namespace

// Every delivery man, with the indicator on each load; a failed list keeps it.
class DeliveryMenControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyLoadShowsTheIndicator() {
        PeopleFixture world;
        // The second record has no f_name, so the size check below also shows that a man without a
        // name stays in the list.
        world.backend.reply("GET", kMen, 200, R"([{"id": 8, "f_name": "حسن"}, {"id": 9}])");
        DeliveryMenController controller;
        controller.onInit();
        // onInit is not awaited, so the event loop has to run until the first load switches the
        // indicator off.
        QTRY_VERIFY(!controller.isLoading());
        QCOMPARE(controller.deliveryMen().size(), 2u);
        // The raw query is compared as text: two bare keys, with no equals signs or values.
        QCOMPARE(world.backend.last().rawQuery, QByteArray("active&status"));

        QList<bool> shown;
        // Connected after the first load, so the list collects only the indicator changes of the
        // reload.
        connect(&controller.isLoading, &pos::ObservableBase::changed, this,
                [&] { shown << controller.isLoading(); });
        world.backend.reply("GET", kMen, 500, R"({"message": "boom"})");
        await(controller.getDeliveryMen());
        // One change, to true: a failed load leaves the indicator on. Had it been switched off
        // again, the list would read true, false.
        QCOMPARE(shown, QList<bool>{true});
        QCOMPARE(controller.deliveryMen().size(), 2u);
        QCOMPARE(world.alerts(),
                 QStringList{QStringLiteral("فشلت العملية!: تعذر تحميل عمال التوصيل")});
    }
};

// The delivery-man dialog's state: no role, no loading, and the password only for a new man.
class DeliveryManFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both rows type the same values into the form and differ in two lines: a new man sends an
    // empty id and his password, an edited one sends id 8 and an empty password.
    void savesWithoutARole_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QStringList>("form");
        QTest::newRow("new")
            << false
            << QStringList{
                   "id=",         "f_name=طارق",     "l_name=سعيد",      "phone=01110000003",
                   "email=t@s.x", "password=x9x9x9", "employee_role_id="};
        QTest::newRow("edited")
            << true
            << QStringList{"id=8",        "f_name=طارق", "l_name=سعيد",      "phone=01110000003",
                           "email=t@s.x", "password=",   "employee_role_id="};
    }
    void savesWithoutARole() {
        QFETCH(bool, edited);
        QFETCH(QStringList, form);
        PeopleFixture world;
        world.backend.reply("POST", kStore, 200, R"({"status": true, "message": "تم الحفظ"})");
        DeliveryMenModel man;
        man.id = 8;
        man.fName = QStringLiteral("حسن");
        // The record with id 8 is built for both rows but handed over only in the edited one;
        // nullopt makes the form a new one.
        DeliveryManForm state(edited ? std::optional(man) : std::nullopt);
        QVERIFY(!state.isLoading());
        QCOMPARE(state.isNew(), !edited);
        QCOMPARE(state.fName, edited ? QStringLiteral("حسن") : QString());
        state.fName = QStringLiteral("طارق");
        state.lName = QStringLiteral("سعيد");
        state.phone = QStringLiteral("01110000003");
        state.email = QStringLiteral("t@s.x");
        // Typed in the edited row too, where the expected line is still "password=", so the form
        // itself must hold the password back.
        state.password = QStringLiteral("x9x9x9");
        QSignalSpy saved(&state, &PersonForm::saved);
        await(state.save());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(world.backend.last().formLines(), form);
        QVERIFY(world.dialogs.alerts.isEmpty());
    }
};

POS_TEST(DeliveryMenControllerTest)
POS_TEST(DeliveryManFormTest)
#include "delivery_men_test.moc"
