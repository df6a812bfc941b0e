/*
 * Runs the staff screen in a window against scripted replies: the cards and their switch, creating
 * and editing an employee, resetting a password, and replies that come too late. Each test scripts
 * its replies, opens the route and waits for the cards before it touches one. The employee dialog
 * then loads its roles by a request of its own, so tests wait for that to end before they save.
 * Checks that something was not sent wait a moment first, and request counts cover everything
 * since the fixture was made.
 */
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/card_grid.h"
#include "app/core/widgets/cards_screen.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/switch_button.h"
#include "app/modules/users/user_form.h"
#include "app/modules/users/widgets/create_user.h"
#include "app/modules/users/widgets/reset_password.h"
#include "app/services/navigation/route_openers.h"
#include "platform/ui/overlay.h"
#include "screen_fixture.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using pos::test::ScriptedReply;
using pos::test::topOverlay;

namespace {

const QString kList = QStringLiteral("v1/vendor/employee/list");
const QString kRoles = QStringLiteral("v1/vendor/employee/rules");
const QString kStore = QStringLiteral("v1/vendor/employee/store");
const QString kStatus = QStringLiteral("v1/vendor/employee/change-status");
const QString kPassword = QStringLiteral("v1/vendor/employee/change-password");
// The two employees differ on purpose. The first is complete, switched off and has role 3; the
// second lacks last name, phone, email and role, which shows what a card does with absent values.
const QByteArray kTwo = R"({"status": true, "data": [
    {"id": 5, "f_name": "سامي", "l_name": "علي", "phone": "01099999999", "email": "s@a.b",
     "status": 0, "employee_role_id": 3},
    {"id": 6, "f_name": "منى", "status": 1}]})";
// Role 2 comes first and is what a new employee starts with; role 3 belongs to the first employee
// above, so an edit must not fall back to the first entry.
const QByteArray kRolesReply =
    R"({"status": true, "data": [{"id": 2, "name": "كاشير"}, {"id": 3, "name": "مشرف"}]})";

// Null when no overlay shows or when its content is of another type, so an alert on top is not
// mistaken for the dialog.
template <typename T> T* content() {
    pos::Overlay* top = topOverlay();
    return top ? qobject_cast<T*>(top->content()) : nullptr;
}

void pressCreate(QWidget* screen) {
    QTest::mouseClick(screen->findChild<pos::appButton*>(), Qt::LeftButton);
}

// Fills from the first input on and replaces what is there. Needs at least as many inputs as
// texts.
void fill(const QStringList& texts) {
    const auto inputs = inputsOf(topOverlay());
    for (qsizetype i = 0; i < texts.size(); ++i)
        typeInto(inputs[i], texts[i]);
}

} // namespace

// The staff screen in the window: its cards, their switch and menu, and its two dialogs.
class UsersScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardsShowEachEmployee() {
        ScreenFixture screen;
        screen.backend.reply("GET", kList, 200, kTwo);
        // The status change is refused inside a 200 reply, which the switch is expected to ignore.
        screen.backend.reply("PUT", kStatus, 200, R"({"status": false, "message": "لا"})");
        screen.open(openUsers);
        const auto cards = screen.cards(2);
        QCOMPARE(cards[0]->lines(), (QStringList{"سامي علي", "01099999999", "s@a.b"}));
        // First and last name are joined by a space even when the last name is absent, which
        // leaves the trailing one here. Absent phone and email keep their lines, so the card still
        // has three.
        QCOMPARE(cards[1]->lines(), (QStringList{"منى ", "", ""}));
        QVERIFY(!cards[0]->toggle()->value());
        QVERIFY(cards[1]->toggle()->value());

        // The switch flips at once and stays so whatever the back-end says.
        QTest::mouseClick(cards[0]->toggle(), Qt::LeftButton);
        // Checked before any waiting, so the flip cannot depend on the reply.
        QVERIFY(cards[0]->toggle()->value());
        QVERIFY(screen.backend.waitForRequests(2));
        QCOMPARE(screen.backend.last().method, QByteArray("PUT"));
        QCOMPARE(screen.backend.last().path, kStatus);
        // Just the id goes out, without the new value.
        QCOMPARE(screen.backend.last().body, QByteArray(R"({"id":5})"));
        // Time for the refusal to arrive and, if it were heeded, to turn the switch back or raise
        // an alert.
        QTest::qWait(50);
        QVERIFY(cards[0]->toggle()->value());
        QCOMPARE(alertShown(), QString());
        // Still the one load from opening: switching does not fetch the list again.
        QCOMPARE(screen.backend.requestsTo(kList).size(), 1u);
    }

    // "حفظ" checks every input first; only then is the employee sent, and the list reloads.
    void createsAnEmployee_data() {
        // The phone is judged by length alone: 10 and 12 characters are refused, while the last
        // row passes with 3 + 1 + 3 + 1 + 3 = 11 characters, letters and dashes included.
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("sent");
        QTest::newRow("10 characters") << "0101234567" << false;
        QTest::newRow("12 characters") << "010123456789" << false;
        QTest::newRow("11 of any kind") << "٠١٠-abc-٤٥٦" << true;
    }
    void createsAnEmployee() {
        QFETCH(QString, phone);
        QFETCH(bool, sent);
        ScreenFixture screen;
        // The screen opens on an empty list. Later loads give two employees after 100 ms, so the
        // reload after saving can be told from the first load and watched while it is out.
        screen.backend.replyOnce("GET", kList, {200, R"({"data": []})"});
        screen.backend.reply("GET", kList, {200, kTwo, "application/json", 100});
        screen.backend.reply("GET", kRoles, 200, kRolesReply);
        screen.backend.reply("POST", kStore, 200, R"({"status": true, "message": "ok"})");
        QWidget* view = screen.open(openUsers);
        // An empty grid has to be showing first, which means that the first load has ended.
        screen.cards(0);
        pressCreate(view);
        auto* dialog = content<CreateUser>();
        QVERIFY(dialog);
        QTRY_VERIFY(!dialog->state().isLoading());
        QCOMPARE(pos::test::overlayTexts(topOverlay()).first(), QStringLiteral("انشاء موظف"));
        QCOMPARE(inputsOf(topOverlay()).size(), 5);
        // The first role in the reply is chosen without the user doing anything.
        QCOMPARE(dialog->findChild<pos::DropDownButtonBase*>()->shownText(),
                 QStringLiteral("كاشير"));

        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // All five inputs are checked in one go, so each has its message and not just the first.
        QCOMPARE(inputErrors(topOverlay()), QStringList(5, QStringLiteral("مطلوب")));
        fill({QStringLiteral("مستخدم"), QStringLiteral("تجربة"), phone, QStringLiteral("a@b.c"),
              QStringLiteral("secret1")});
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        if (!sent) {
            // Just the phone, third in order, keeps a message; the other four have cleared theirs.
            QCOMPARE(inputErrors(topOverlay()),
                     (QStringList{"", "", "ادخل رقم هاتف صحيح", "", ""}));
            // A request sent by mistake would have time to show up before the store is found
            // untouched.
            QTest::qWait(50);
            QVERIFY(screen.backend.requestsTo(kStore).empty());
            return;
        }
        // The four are the list, the roles, the save and the list again.
        QVERIFY(screen.backend.waitForRequests(4));
        QCOMPARE(screen.backend.requestsTo(kStore).front().formLines().at(3),
                 QStringLiteral("phone=") + phone);
        // Closed without an alert; the grid stays up while the list reloads.
        QTRY_VERIFY(!topOverlay());
        // Looked at while the 100 ms reload may still be out. The delivery-men screen differs
        // here, as it hides its grid during a reload.
        QVERIFY(screen.grid().isVisible());
        QCOMPARE(screen.cards(2).size(), 2);
        QCOMPARE(screen.backend.requestsTo(kList).size(), 2u);
    }

    void editsWithoutAPassword() {
        ScreenFixture screen;
        screen.backend.reply("GET", kList, 200, kTwo);
        screen.backend.reply("GET", kRoles, 200, kRolesReply);
        // A refused save, so the dialog has to survive with what it holds.
        screen.backend.reply("POST", kStore, 200, R"({"status": false, "message": "مكرر"})");
        screen.open(openUsers);
        chooseFromMenu(screen.cards(2)[0], QStringLiteral("تعديل"));
        auto* dialog = content<CreateUser>();
        // The employee's role can be shown by name once the roles are in.
        QTRY_VERIFY(!dialog->state().isLoading());
        QStringList texts;
        for (const pos::formTextField* input : inputsOf(topOverlay()))
            texts << input->text();
        // Four inputs on an edit against five on a new employee: the password input is left out.
        QCOMPARE(texts, (QStringList{"سامي", "علي", "01099999999", "s@a.b"}));
        QCOMPARE(dialog->findChild<pos::DropDownButtonBase*>()->shownText(),
                 QStringLiteral("مشرف"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(alertShown(), QStringLiteral("فشلت العملية!: مكرر"));
        // Skips id, both names, phone and email. The password line is sent empty, and the role is
        // the employee's own 3.
        QCOMPARE(screen.backend.requestsTo(kStore).front().formLines().mid(5),
                 (QStringList{"password=", "employee_role_id=3"}));
        dismissAlert();
        // With the alert gone the same dialog is on top again, its texts kept, so the user can
        // correct and save again.
        QCOMPARE(topOverlay()->content(), dialog);
        QCOMPARE(inputsOf(topOverlay())[0]->text(), QStringLiteral("سامي"));
    }

    void anEmptyRoleListAsksForARole() {
        ScreenFixture screen;
        screen.backend.reply("GET", kList, 200, kTwo);
        // The employee being edited has role 3, but with no roles on offer there is nothing to
        // select.
        screen.backend.reply("GET", kRoles, 200, R"({"data": []})");
        screen.open(openUsers);
        chooseFromMenu(screen.cards(2)[0], QStringLiteral("تعديل"));
        auto* dialog = content<CreateUser>();
        QTRY_VERIFY(!dialog->state().isLoading());
        auto* missing = dialog->findChild<QWidget*>(QStringLiteral("roleMissing"));
        // The message must stay hidden until a save is tried.
        QVERIFY(!missing->isVisible());
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // Visible straight after the click, so the missing role is found without asking the
        // back-end.
        QVERIFY(missing->isVisible());
        QTest::qWait(50);
        QVERIFY(screen.backend.requestsTo(kStore).empty());
    }

    void resetsAPassword() {
        ScreenFixture screen;
        screen.backend.reply("GET", kList, 200, kTwo);
        // The first password sent is refused and the next one accepted, so a single dialog goes
        // through both outcomes.
        screen.backend.replyOnce("PUT", kPassword,
                                 {200, R"({"status": false, "message": "قصيرة"})"});
        screen.backend.reply("PUT", kPassword, 200, R"({"status": true, "message": "تم التغيير"})");
        screen.open(openUsers);
        chooseFromMenu(screen.cards(2)[0], QStringLiteral("تغيير الباسورد"));
        auto* dialog = content<ResetPassword>();
        QVERIFY(dialog);
        QCOMPARE(dialog->width(), 250);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // Both empty inputs are refused before the two are compared with each other.
        QCOMPARE(inputErrors(topOverlay()), QStringList(2, QStringLiteral("مطلوب")));

        fill({QStringLiteral("a1"), QStringLiteral("a2")});
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // Compared without waiting: the mismatch is found in the dialog and no reply is involved.
        QCOMPARE(alertShown(),
                 QStringLiteral("فشلت العملية!: يجب ان يكون الباسورد وتأكيد الباسورد نفس الشيء!"));
        dismissAlert();
        fill({QStringLiteral("a1"), QStringLiteral("a1")});
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // This one is waited for, as the message comes from the back-end.
        QTRY_COMPARE(alertShown(), QStringLiteral("فشلت العملية!: قصيرة"));
        dismissAlert();
        QCOMPARE(topOverlay()->content(), dialog);
        // Pressed again without retyping: the inputs still hold the matching pair after the
        // refusal.
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(alertShown(), QStringLiteral("نجحت العملية!: تم التغيير"));
        // The alert is the one overlay left, so the accepted change has closed the dialog under
        // it.
        QCOMPARE(pos::test::showingOverlays().size(), 1);
        QCOMPARE(screen.backend.last().body, QByteArray(R"({"id":5,"nPassword":"a1"})"));
    }

    // The screen left, or its dialog closed, while a request is out: the late reply finds
    // nobody.
    void lateRepliesFindNobody() {
        ScreenFixture screen;
        const ScriptedReply late{200, kTwo, "application/json", 150};
        screen.backend.reply("GET", kList, late);
        screen.open(openUsers);
        // Makes sure the request is out before the screen goes; leaving earlier might test
        // nothing.
        QVERIFY(screen.backend.waitForRequests(1));
        screen.leave();
        // Keeps the test running until the late reply is delivered, the moment when a screen
        // already gone could be touched.
        QVERIFY(screen.backend.waitUntilAnswered());

        screen.backend.reply("GET", kList, 200, kTwo);
        // The roles are slow, so the dialog can be closed while they are still on their way.
        screen.backend.reply("GET", kRoles, {200, kRolesReply, "application/json", 150});
        screen.backend.reply(
            "POST", kStore, {200, R"({"status": true, "message": "ok"})", "application/json", 150});
        screen.open(openUsers);
        chooseFromMenu(screen.cards(2)[0], QStringLiteral("تعديل"));
        // Closes the dialog with its roles request out; the screen beneath stays open.
        pos::test::tapOutside(topOverlay());
        QVERIFY(screen.backend.waitUntilAnswered());
        // A new dialog sends its own roles request and must load in full after the abandoned one.
        chooseFromMenu(screen.cards(2)[0], QStringLiteral("تعديل"));
        auto* dialog = content<CreateUser>();
        QTRY_VERIFY(!dialog->state().isLoading());
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // Save stays disabled while the request is out, so a second click cannot send the employee
        // twice.
        QVERIFY(!dialog->saveButton()->isEnabled());
        // Takes the screen and its open dialog away together, with the save still unanswered.
        screen.leave();
        QVERIFY(screen.backend.waitUntilAnswered());
        // The save went out once, and its late success started nothing further on that path.
        QCOMPARE(screen.backend.requestsTo(kStore).size(), 1u);
    }
};

POS_TEST(UsersScreenTest)
#include "users_screen_test.moc"
