/*
 * Runs the delivery-men screen in a window against scripted replies, clicking and typing as a user
 * would. Each test scripts the list before opening the route, since opening it sends the request,
 * then waits for the cards and works on a card's switch or menu. Dialogs are reached through the
 * top overlay, and the checks cover both what is shown and what was sent. Request counts run over
 * the whole fixture, so the list load is included in them.
 */
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/card_grid.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/switch_button.h"
#include "app/modules/delivery_men/widgets/create_delivery_man.h"
#include "app/modules/users/widgets/reset_password.h"
#include "app/services/navigation/route_openers.h"
#include "platform/ui/overlay.h"
#include "screen_fixture.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"

#include <QTest>

using pos::test::ScriptedReply;
using pos::test::topOverlay;

namespace {

const QString kMen = QStringLiteral("v1/vendor/pos/deliveryMen");
// The list is a bare array here; an object with a data key is what the last test uses as a list
// that fails to load. There is no status key, which is why the switch starts off.
const QByteArray kMan = R"([{"id": 8, "f_name": "حسن", "l_name": "محمود", "phone": "01110000001",
                             "email": "h@m.x"}])";

} // namespace

// The delivery-men screen in the window: the whole list, its switch, and its two dialogs.
class DeliveryMenScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aManWithoutStatusIsOffAndSwitchesAllTheSame() {
        ScreenFixture screen;
        screen.backend.reply("GET", kMen, 200, kMan);
        // The activation fails with a 500, yet the switch must stay on and no alert may show.
        screen.backend.reply("GET", QStringLiteral("v1/vendor/pos/activate-delivery"), 500, "{}");
        screen.open(openDeliveryMen);
        pos::InfoCard* card = screen.cards(1)[0];
        // Both keys go out without a value or an equals sign.
        QCOMPARE(screen.backend.requestsTo(kMen).front().rawQuery, QByteArray("active&status"));
        QCOMPARE(card->lines(), (QStringList{"حسن محمود", "01110000001", "h@m.x"}));
        QVERIFY(!card->toggle()->value());
        QTest::mouseClick(card->toggle(), Qt::LeftButton);
        QVERIFY(card->toggle()->value());
        // The list was the first request, so the second is the switch.
        QVERIFY(screen.backend.waitForRequests(2));
        QCOMPARE(screen.backend.last().rawQuery, QByteArray("delivery_man_id=8"));
        // Gives the failed reply time to arrive; checking at once would miss a switch that turns
        // back late.
        QTest::qWait(50);
        QVERIFY(card->toggle()->value());
        QCOMPARE(alertShown(), QString());
    }

    // An edit sends no password and no role; the reload shows the indicator, then the new list.
    void editsAndReloadsWithTheIndicator() {
        ScreenFixture screen;
        screen.backend.replyOnce("GET", kMen, {200, kMan});
        // The 150 ms delay keeps the reload out long enough for the hidden grid to be seen below.
        screen.backend.reply("GET", kMen,
                             {200, R"([{"id": 8}, {"id": 9}])", "application/json", 150});
        screen.backend.reply("POST", QStringLiteral("v1/vendor/delivery-man/store"), 200,
                             R"({"status": true, "message": "تم الحفظ"})");
        screen.open(openDeliveryMen);
        chooseFromMenu(screen.cards(1)[0], QStringLiteral("تعديل"));
        auto* dialog = qobject_cast<CreateDeliveryMan*>(topOverlay()->content());
        QVERIFY(dialog);
        QCOMPARE(pos::test::overlayTexts(topOverlay()).first(), QStringLiteral("انشاء عامل توصيل"));
        // No password input on an edit, though the posted form still carries an empty password
        // line.
        QCOMPARE(inputsOf(topOverlay()).size(), 4);
        // Index 1 is the last name, the one value that differs from the loaded man in the form
        // below.
        typeInto(inputsOf(topOverlay())[1], QStringLiteral("إبراهيم"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!topOverlay());
        QCOMPARE(screen.backend.requestsTo(QStringLiteral("v1/vendor/delivery-man/store"))
                     .front()
                     .formLines(),
                 (QStringList{"id=8", "f_name=حسن", "l_name=إبراهيم", "phone=01110000001",
                              "email=h@m.x", "password=", "employee_role_id="}));
        // Must come before cards(2), which waits for the grid to be visible again.
        QTRY_VERIFY(!screen.grid().isVisible());
        QCOMPARE(screen.cards(2).size(), 2);
        QCOMPARE(alertShown(), QString());
    }

    void givesANewPassword() {
        ScreenFixture screen;
        screen.backend.reply("GET", kMen, 200, kMan);
        screen.backend.reply("PUT", QStringLiteral("v1/vendor/delivery-man/change-password"), 200,
                             R"({"status": true, "message": "تم"})");
        screen.open(openDeliveryMen);
        chooseFromMenu(screen.cards(1)[0], QStringLiteral("تغيير الباسورد"));
        auto* dialog = qobject_cast<ResetPassword*>(topOverlay()->content());
        // Both inputs get the same text, as the new password and its confirmation have to match.
        for (pos::formTextField* input : inputsOf(topOverlay()))
            typeInto(input, QStringLiteral("x9"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(alertShown(), QStringLiteral("نجحت العملية!: تم"));
        // This request carries JSON, whereas saving a man posts form lines.
        QCOMPARE(screen.backend.last().body, QByteArray(R"({"id":8,"nPassword":"x9"})"));
        // The one overlay left is the alert, so the dialog has closed.
        QCOMPARE(pos::test::showingOverlays().size(), 1);
    }

    // A failed list keeps the indicator; leaving while it is out drops the late reply.
    void aFailedListKeepsTheIndicator() {
        ScreenFixture screen;
        // The status is 200, but the body is an object instead of the array that the screen reads.
        screen.backend.reply("GET", kMen, 200, R"({"data": []})");
        screen.open(openDeliveryMen);
        QTRY_COMPARE(alertShown(), QStringLiteral("فشلت العملية!: تعذر تحميل عمال التوصيل"));
        QVERIFY(!screen.grid().isVisible());
        dismissAlert();
        screen.leave();

        // The list now reads but takes 150 ms, so the screen can be left while it is out.
        screen.backend.reply("GET", kMen, {200, kMan, "application/json", 150});
        screen.open(openDeliveryMen);
        // The count includes the failed load above, so two means that the new request has really
        // been sent.
        QVERIFY(screen.backend.waitForRequests(2));
        screen.leave();
        // The alert check below has meaning once the late reply has been delivered.
        QVERIFY(screen.backend.waitUntilAnswered());
        QCOMPARE(alertShown(), QString());
    }
};

POS_TEST(DeliveryMenScreenTest)
#include "delivery_men_screen_test.moc"
