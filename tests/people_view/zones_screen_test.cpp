/*
 * Runs the zones screen against a scripted back-end and checks the cards, the zone dialog, the
 * delete confirmation and the requests that leave. Each test scripts its replies before it opens
 * the screen, because opening already asks for the list. Clicks go through the real widgets, and
 * results are read from the top overlay and from the requests the back-end recorded. A change that
 * succeeds is recognised by its overlay closing and by a second request for the list.
 */
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/card_grid.h"
#include "app/core/widgets/form_text_field.h"
#include "app/modules/zones/widgets/create_zone.h"
#include "app/modules/zones/widgets/zone_card.h"
#include "app/services/navigation/route_openers.h"
#include "platform/ui/overlay.h"
#include "screen_fixture.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"

#include <QTest>

using pos::test::ScriptedReply;
using pos::test::topOverlay;

namespace {

const QString kZonesList = QStringLiteral("v1/vendor/zones/list");
const QString kZonesStore = QStringLiteral("v1/vendor/zones/store");
// The 4 at the end is the id of the first zone in kZonesReply, so the delete tests must act on the
// first card.
const QString kDelete = QStringLiteral("v1/vendor/zones/delete/4");
// The second zone has a null name and no charge at all, so both kinds of absent value are covered.
const QByteArray kZonesReply = R"({"status": true, "data": [
    {"id": 4, "name": "المعادي", "minimum_shipping_charge": 25, "coordinates": null},
    {"id": 5, "name": null}]})";

} // namespace

// The zones screen in the window: its cards, the zone dialog and the delete confirmation.
class ZonesScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardsShowNameAndCharge() {
        ScreenFixture screen;
        screen.backend.reply("GET", kZonesList, 200, kZonesReply);
        screen.open(openZones);
        const auto cards = screen.cards(2);
        QCOMPARE(cards[0]->lines(),
                 (QStringList{"اسم المنطقة : المعادي", "الحد الأدنى لرسوم الشحن : 25"}));
        // An absent value leaves its label with nothing behind it; the line itself stays on the
        // card.
        QCOMPARE(cards[1]->lines(), (QStringList{"اسم المنطقة : ", "الحد الأدنى لرسوم الشحن : "}));
        chooseFromMenu(cards[1], QStringLiteral("تعديل"));
        QCOMPARE(pos::test::overlayTexts(topOverlay()).first(), QStringLiteral("تعديل منطقة"));
        QStringList texts;
        // Editing the zone without values must open two empty inputs, not a 0 or the word null.
        for (const pos::formTextField* input : inputsOf(topOverlay()))
            texts << input->text();
        QCOMPARE(texts, (QStringList{QString(), QString()}));
    }

    // Only a whole number is a charge: other text is refused under the input and nothing is sent.
    void savesAZoneWithAWholeCharge() {
        ScreenFixture screen;
        screen.backend.reply("GET", kZonesList, 200, kZonesReply);
        // Scripted before the refused attempt as well, so a request sent by mistake would be
        // answered and recorded.
        screen.backend.reply("POST", kZonesStore, 200, R"({"status": true, "message": "تم"})");
        QWidget* view = screen.open(openZones);
        screen.cards(2);
        QTest::mouseClick(view->findChild<pos::appButton*>(), Qt::LeftButton);
        // The cast gives null for any other content, and the save button is reached through this
        // pointer.
        auto* dialog = qobject_cast<CreateZone*>(topOverlay()->content());
        QCOMPARE(pos::test::overlayTexts(topOverlay()).first(), QStringLiteral("انشاء منطقة"));
        const auto inputs = inputsOf(topOverlay());
        typeInto(inputs[0], QStringLiteral("المعادي"));
        typeInto(inputs[1], QStringLiteral("25"));
        // Replaces the valid 25, so the save below is judged by the latest text.
        typeInto(inputs[1], QStringLiteral("25.5"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // One entry an input, in their order: the name has no error, the charge has one.
        QCOMPARE(inputErrors(topOverlay()),
                 (QStringList{QString(), QStringLiteral("ادخل رقم صحيح")}));
        // Gives a wrongly sent request time to arrive; checked at once, the list could be empty
        // just because it was early.
        QTest::qWait(50);
        QVERIFY(screen.backend.requestsTo(kZonesStore).empty());

        typeInto(inputs[1], QStringLiteral("25"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!topOverlay());
        // A new zone goes out with an empty id, and the charge is the corrected 25.
        QCOMPARE(screen.backend.requestsTo(kZonesStore).front().formLines(),
                 (QStringList{"id=", "name=المعادي", "minimum_shipping_charge=25"}));
        // The first list request came from opening the screen, the second from the save.
        QTRY_COMPARE(screen.backend.requestsTo(kZonesList).size(), 2u);
    }

    void deletesOnlyAfterItIsConfirmed() {
        ScreenFixture screen;
        screen.backend.reply("GET", kZonesList, 200, kZonesReply);
        // The refusal comes with HTTP 200 and "status": false, so the body decides. It is used up
        // by the first delete; the reply scripted next answers the second.
        screen.backend.replyOnce("DELETE", kDelete,
                                 {200, R"({"status": false, "message": "مستخدمة"})"});
        screen.backend.reply("DELETE", kDelete, 200, R"({"status": true, "message": "تم الحذف"})");
        screen.open(openZones);
        // The card is used again after the cancel, which works because the list is not loaded anew
        // until a delete succeeds.
        pos::InfoCard* card = screen.cards(2)[0];

        chooseFromMenu(card, QStringLiteral("حذف"));
        QVERIFY(qobject_cast<ZoneDeleteConfirmation*>(topOverlay()->content()));
        QCOMPARE(pos::test::overlayTexts(topOverlay()),
                 QStringList{QStringLiteral("هل تريد حذف هذة المنطقة")});
        QVERIFY(pos::test::pressOverlayButton(topOverlay(), QStringLiteral("الغاء")));
        QTRY_VERIFY(!topOverlay());

        chooseFromMenu(card, QStringLiteral("حذف"));
        QVERIFY(pos::test::pressOverlayButton(topOverlay(), QStringLiteral("حذف")));
        QTRY_COMPARE(alertShown(), QStringLiteral("فشلت العملية!: مستخدمة"));
        dismissAlert();
        // With the alert gone the confirmation is on top again: a refused delete leaves it open
        // for another try.
        QVERIFY(qobject_cast<ZoneDeleteConfirmation*>(topOverlay()->content()));
        // One request so far also proves that the cancelled round sent nothing.
        QCOMPARE(screen.backend.requestsTo(kDelete).size(), 1u);
        QVERIFY(pos::test::pressOverlayButton(topOverlay(), QStringLiteral("حذف")));
        QTRY_VERIFY(!topOverlay());
        QTRY_COMPARE(screen.backend.requestsTo(kZonesList).size(), 2u);
        QCOMPARE(screen.backend.requestsTo(kDelete).size(), 2u);
    }

    // Leaves the screen twice with a reply still on its way, first for the list and then for a
    // delete. Passing means the late replies touch nothing that is gone.
    void lateRepliesFindNobody() {
        ScreenFixture screen;
        screen.backend.reply("GET", kZonesList, {200, kZonesReply, "application/json", 150});
        screen.open(openZones);
        // The request must be out before leaving, or there would be no late reply to test.
        QVERIFY(screen.backend.waitForRequests(1));
        screen.leave();
        QVERIFY(screen.backend.waitUntilAnswered());

        // Takes the place of the delayed reply, so the second opening shows its cards without that
        // wait.
        screen.backend.reply("GET", kZonesList, 200, kZonesReply);
        screen.backend.reply(
            "DELETE", kDelete,
            {200, R"({"status": true, "message": "تم"})", "application/json", 150});
        screen.open(openZones);
        chooseFromMenu(screen.cards(2)[0], QStringLiteral("حذف"));
        QVERIFY(pos::test::pressOverlayButton(topOverlay(), QStringLiteral("حذف")));
        pos::test::tapOutside(topOverlay());
        screen.leave();
        QVERIFY(screen.backend.waitUntilAnswered());
        // One list request for each opening; the late delete reply does not cause a third.
        QCOMPARE(screen.backend.requestsTo(kZonesList).size(), 2u);
    }
};

// The moc include after this is needed because the Q_OBJECT class is declared in a source file.
POS_TEST(ZonesScreenTest)
#include "zones_screen_test.moc"
