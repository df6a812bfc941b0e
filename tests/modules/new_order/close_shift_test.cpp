/*
 * Drives the close-shift dialog from typed amount to printed figures, against a scripted back-end.
 * A helper opens the board for a user, shows the dialog and keeps a guarded pointer to it; a test
 * then scripts the reply, types an amount and presses save. A usable reply replaces the dialog
 * with a figures preview that can be printed, while bad input stops before sending and an
 * incomplete reply leaves the dialog open. Replies must be scripted after the helper is built and
 * before save is pressed. Because requests arrive asynchronously, checks wait for the back-end or
 * the overlays to settle first.
 */
#include "app/core/widgets/form_text_field.h"
#include "app/modules/new_order/widgets/close_shift.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"
#include "platform/ui/overlay_host.h"
#include "support/core/pdf_text.h"
#include "support/core/printing_fixture.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"
#include "till_world.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using till::TillWorld;

namespace {

const QString kCloseShiftPath = QStringLiteral("v1/vendor/pos/close-shift");
// The figures fit together: 1900 + 100 = 2000 in total, and 2000 - 1500 in hand leaves a
// settlement of 500.
const char* const kCloseShiftReply =
    R"({"status": true, "data": {"total": 2000, "in_hand": 1500, "settlement": 500,
        "admin_id": 1, "restaurant_id": 1, "vendor_id": 1, "total_order_amount": 1900,
        "total_delivery_amount": 100}})";

// The close-shift dialog of `who`, open in a window of its own.
struct ShiftWindow {
    explicit ShiftWindow(const QString& who = QStringLiteral("owner")) {
        HomeController& home = world.openBoard(who, till::kMarketConfig);
        // A name is set for the owner alone; the cashier is left as openBoard signs them in, and
        // the figures then show an empty name.
        if (who == QLatin1String("owner")) {
            ProfileModel owner;
            owner.fName = QStringLiteral("Sara");
            owner.lName = QStringLiteral("Adel");
            home.signedIn.vendorProfile.set(owner);
        }
        window.resize(1000, 700);
        new pos::OverlayHost(&window, pos::test::overlayClock());
        // Puts the world's own dialog service in place before the dialog opens, so that a test can
        // read the alerts raised.
        pos::DialogService::install(&world.dialogs);
        window.show();
        openCloseShift();
        // The dialog is picked up from the top overlay, so this must follow openCloseShift
        // directly, before another overlay can cover it.
        shift = qobject_cast<CloseShift*>(pos::test::topOverlay()->content());
        // Forgets the requests made while the board opened, so that later counts start from zero.
        world.backend.clearRequests();
    }
    // Runs before the members are destroyed, so the overlays close while the window and the world
    // still exist.
    ~ShiftWindow() { pos::test::closeOverlays(); }

    // Goes through the real input and button, so the field's own checks apply. An empty string
    // leaves the field cleared.
    void save(const QString& typed) {
        QLineEdit* input = shift->findChild<pos::formTextField*>(QStringLiteral("inHand"))->input();
        input->clear();
        QTest::keyClicks(input, typed);
        shift->findChild<QPushButton*>(QStringLiteral("saveShift"))->click();
    }
    size_t posted() const { return world.backend.requestsTo(kCloseShiftPath).size(); }

    // Members are destroyed in reverse order, so the window goes before the world; keep the world
    // declared first.
    TillWorld world;
    QWidget window;
    // Becomes null once the dialog is deleted, which is how tests tell a kept dialog from a closed
    // one.
    QPointer<CloseShift> shift;
};

} // namespace

// Closing the shift: the amount sent once, the figures shown and printed, and the dialog kept
// when the back-end gives no usable figures.
class CloseShiftTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresAndPrints_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("cashier");
        QTest::newRow("owner") << "owner"
                               << "الكاشير: Sara Adel";
        QTest::newRow("employee") << "cashier"
                                  << "الكاشير: ";
    }
    void figuresAndPrints() {
        QFETCH(QString, who);
        QFETCH(QString, cashier);
        printing::CaptureFolder capture;
        ShiftWindow shown(who);
        shown.world.backend.reply("POST", kCloseShiftPath, 200, kCloseShiftReply);
        shown.save(QStringLiteral("1500"));
        // Waits for the reply to bring up the preview. The overlay count of one below then shows
        // that it took the dialog's place instead of lying on top of it.
        QTRY_VERIFY(qobject_cast<CloseShiftPrintPreview*>(pos::test::topOverlay()->content()));
        QCOMPARE(shown.world.lastForm(kCloseShiftPath), QStringList{"in_hand=1500"});
        QCOMPARE(pos::test::showingOverlays().size(), 1);
        pos::Overlay* figures = pos::test::topOverlay();
        QStringList lines;
        for (QLabel* line : figures->findChildren<QLabel*>(QStringLiteral("shiftFigure")))
            lines << line->text();
        // The orders line shows total, 2000, and not total_order_amount, which is 1900 in the
        // reply.
        QCOMPARE(lines, (QStringList{cashier, "موجود في الدرج: 1500", "اجمالي الطلبات: 2000",
                                     "مبلغ التسوية: 500"}));
        pos::test::screenshotIfAsked(&shown.window, QStringLiteral("close-shift-") + who);
        auto* print = figures->findChild<QPushButton*>(QStringLiteral("printShift"));
        print->click();
        // Waiting for the first file before pressing again ties each press to one print.
        QTRY_COMPARE(capture.files().size(), 1);
        print->click();
        QTRY_COMPARE(capture.files().size(), 2);
        for (const QString& file : capture.files())
        // pdftotext may break an Arabic word where its letters join.
        {
            const QString text =
                pos::test::pdfText(capture.path() + '/' + file).remove(QLatin1Char(' '));
            QVERIFY2(text.contains(QStringLiteral("الكاشير")), qPrintable(text));
            // The label before the name is 9 characters long, colon and space included, so mid(9)
            // leaves "Sara Adel", compared as "SaraAdel" because spaces were removed from the page
            // text too. For the employee the rest is empty, which any text contains.
            QVERIFY2(text.contains(cashier.mid(9).remove(QLatin1Char(' '))), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("موجودفيالدرج")) && text.contains("1500"),
                     qPrintable(text));
        }
    }

    void nothingSent_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "مطلوب";
        QTest::newRow("not a number") << "abc"
                                      << "ادخل رقم صحيح";
    }
    void nothingSent() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ShiftWindow shown;
        shown.save(typed);
        // Settling first gives a request time to show up before the count is taken.
        QVERIFY(TillWorld::settle());
        QCOMPARE(shown.posted(), size_t(0));
        QCOMPARE(shown.shift->findChild<pos::formTextField*>(QStringLiteral("inHand"))->errorText(),
                 message);
    }

    // Figures the back-end did not give in full end the save quietly, the dialog still open.
    void unusableReplyKeepsTheDialog() {
        ShiftWindow shown;
        // The reply is a success with status true, but it lacks the order and delivery amounts and
        // the ids, so the figures cannot be built from it.
        shown.world.backend.reply(
            "POST", kCloseShiftPath, 200,
            R"({"status": true, "data": {"total": 2000, "in_hand": 1500, "settlement": 500}})");
        shown.save(QStringLiteral("1500"));
        QVERIFY(TillWorld::settle());
        // Leaves time for a late alert or preview to appear before the checks that there is none.
        QTest::qWait(50);
        QCOMPARE(shown.posted(), size_t(1));
        QVERIFY(shown.shift);
        QCOMPARE(pos::test::topOverlay()->content(), shown.shift.data());
        QVERIFY(shown.world.dialogs.alerts.isEmpty());
    }

    // Presses while the closing is on its way send nothing more; closing the dialog then lets
    // the late reply find nobody.
    void oneClosingPerPress() {
        ShiftWindow shown;
        shown.world.backend.reply("POST", kCloseShiftPath,
                                  {200, kCloseShiftReply, "application/json", 200});
        shown.save(QStringLiteral("1500"));
        auto* save = shown.shift->findChild<QPushButton*>(QStringLiteral("saveShift"));
        QVERIFY(!save->isEnabled());
        // The button is already disabled and a click would do nothing, so save() is started
        // directly. The single request counted at the end shows that save() itself refuses a
        // second run.
        pos::launch(shown.shift->save(), "a second press");
        // The request must have reached the back-end before the dialog closes, or there would be
        // no late reply to test.
        QVERIFY(shown.world.backend.waitForRequests(1));
        pos::test::topOverlay()->close();
        QTRY_VERIFY(!shown.shift);
        QVERIFY(TillWorld::settle());
        // Lets the reply come in after the dialog is gone; no preview may open for it.
        QVERIFY(shown.world.backend.waitUntilAnswered());
        QCOMPARE(shown.posted(), size_t(1));
        QVERIFY(pos::test::showingOverlays().isEmpty());
    }
};

POS_TEST(CloseShiftTest)

#include "close_shift_test.moc"
