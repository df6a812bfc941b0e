/*
 * Works the staff, zone and delivery-men screens end to end against a demo back-end that keeps
 * what is saved, so a later step can depend on an earlier one. Each test signs in, opens the board
 * and waits for it to be ready, then opens a screen, creates an entry, edits it and looks for it
 * as the last card. The expected card counts rest on the entries that the demo data starts with.
 * Pictures are taken along the way when a folder is set in the environment. Each test ends by
 * leaving the screens and waiting for open requests while the demo world still exists.
 */
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/card_grid.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/users/user_form.h"
#include "app/modules/users/widgets/create_user.h"
#include "app/services/auth/auth_functions.h"
#include "app/services/navigation/route_openers.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/registry.h"
#include "platform/ui/overlay.h"
#include "screen_fixture.h"
#include "support/core/await.h"
#include "support/core/demo_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using pos::test::topOverlay;

namespace {

// Without a token this returns before it sets up a client. With one, later requests go out as the
// new user, so it has to come before a screen is opened.
bool signIn(const QString& email, const QString& password) {
    const auto token = pos::test::await(AuthFunctions().getToken(email, password));
    if (!token)
        return false;
    ApiRequest::createSignedInClient(*token);
    return true;
}

// Every item the bar's menus offer.
QStringList menuItems(QWidget& window) {
    QStringList items;
    for (QToolButton* button : window.findChildren<QToolButton*>(QStringLiteral("menu"))) {
        // Raises the signal without popping the menu up, so entries that are built in answer to it
        // are there to be read.
        Q_EMIT button->menu()->aboutToShow();
        for (const QAction* action : button->menu()->actions())
            items << action->text();
    }
    return items;
}

// The board of whoever signed in, with its first loads ended.
HomeController* openBoard(AppWindow& app) {
    // Clears the route stack first, so the board is opened anew for whoever has just signed in.
    app.leave();
    app.open(openHome);
    auto* home = pos::Registry::find<HomeController>();
    const auto ready = [home] {
        const SignedInState* state = SignedInState::tryCurrent();
        // The signed-in state may not exist yet, hence the null check. A known user type and an
        // idle controller together mean that the first loads have ended.
        return state && state->userType() != userTypeUnknown && !home->isLoading();
    };
    // Gives null once the default wait runs out, so callers verify the result.
    if (!QTest::qWaitFor(ready))
        return nullptr;
    return home;
}

void pressCreate(AppWindow& app) {
    // The button sits beside the grid, so the search starts from the grid's parent.
    QTest::mouseClick(app.grid().parentWidget()->findChild<pos::appButton*>(), Qt::LeftButton);
}

// Fills the inputs from the first one on and leaves the rest as they are: two texts on an edit
// change the names and keep phone and email. There must be no more texts than inputs, since each
// text indexes one.
void fillAndSave(const QStringList& texts) {
    const auto inputs = inputsOf(topOverlay());
    for (qsizetype i = 0; i < texts.size(); ++i)
        typeInto(inputs[i], texts[i]);
    QTest::mouseClick(qobject_cast<pos::FormDialog*>(topOverlay()->content())->saveButton(),
                      Qt::LeftButton);
}

// Where the pictures go, or nothing when nobody asked for them.
void picture(QWidget& window, const char* name) {
    const QString folder = qEnvironmentVariable("POS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // Lets pending layout and painting finish before the grab.
    QTest::qWait(50);
    // A failed grab fails the test, but the return leaves just this function and the caller
    // carries on.
    QVERIFY(pos::test::grabToPng(&window, QDir(folder).filePath(QString::fromLatin1(name))));
}

} // namespace

// The back office against the demo back-end, as an administrator works it.
class PeopleDemoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anEmployeeCreatedHereSignsInWithTheRole() {
        pos::test::DemoWorld world;
        QVERIFY(signIn(QStringLiteral("demo@tendro.example"), QStringLiteral("demo1234")));
        AppWindow app;
        QVERIFY(openBoard(app));
        app.open(openUsers);
        // Eight employees at the start, so the one created below is the ninth.
        QCOMPARE(app.cards(8).size(), 8);
        picture(app.window(), "users-1400.png");

        pressCreate(app);
        auto* dialog = qobject_cast<CreateUser*>(topOverlay()->content());
        // The roles have to be loaded before one can be looked up by its text.
        QTRY_VERIFY(!dialog->state().isLoading());
        auto* roles = dialog->findChild<pos::DropDownButtonBase*>()->comboBox();
        // Setting the index from code does not raise activated in Qt, so the signal is emitted by
        // hand, as if the user had picked the role.
        Q_EMIT roles->activated(roles->findText(QStringLiteral("كاشير")));
        picture(app.window(), "create-user-1400.png");
        // The window is narrowed with the dialog open, so the saving and the edit below also run
        // at this width.
        app.window().resize(650, 900);
        picture(app.window(), "create-user-650.png");
        fillAndSave({QStringLiteral("مستخدم"), QStringLiteral("تجربة"),
                     QStringLiteral("01012345678"), QStringLiteral("new.cashier@tendro.example"),
                     QStringLiteral("secret1")});
        QTRY_VERIFY(!topOverlay());
        QCOMPARE(app.cards(9).last()->lines().first(), QStringLiteral("مستخدم تجربة"));
        picture(app.window(), "users-650.png");

        // An edit sends no password: the account keeps the one it was given.
        chooseFromMenu(app.cards(9).last(), QStringLiteral("تعديل"));
        dialog = qobject_cast<CreateUser*>(topOverlay()->content());
        QTRY_VERIFY(!dialog->state().isLoading());
        fillAndSave({QStringLiteral("مستخدم"), QStringLiteral("معدل")});
        QTRY_VERIFY(!topOverlay());
        // An edit leaves the count at nine, so cards(9) could return the old cards at once; the
        // test waits for the new text instead.
        QTRY_COMPARE(app.grid().cards().last()->lines().first(), QStringLiteral("مستخدم معدل"));

        app.window().resize(1400, 900);
        // Signing in with the password typed at creation shows that the edit, which sent an empty
        // one, did not replace it.
        QVERIFY(signIn(QStringLiteral("new.cashier@tendro.example"), QStringLiteral("secret1")));
        HomeController* home = openBoard(app);
        QVERIFY(home);
        QCOMPARE(SignedInState::current().userType(), userTypeEmployee);
        const QStringList items = menuItems(app.window());
        // Prints the items found when the check fails. The cashier can close the shift but is not
        // offered the staff screen.
        QVERIFY2(items.contains(QStringLiteral("اغلاق الوردية")), qPrintable(items.join(", ")));
        QVERIFY(!items.contains(QStringLiteral("الموظفين")));
        app.leave();
        pos::test::waitForRequestsToEnd();
    }

    void aZoneAndADeliveryManAreCreatedAndEdited() {
        pos::test::DemoWorld world;
        QVERIFY(signIn(QStringLiteral("admin@tendro.example"), QStringLiteral("demo1234")));
        AppWindow app;
        QVERIFY(openBoard(app));

        app.open(openZones);
        // Called for its wait: the three zones must be there before the create button is pressed.
        app.cards(3);
        pressCreate(app);
        fillAndSave({QStringLiteral("التجمع"), QStringLiteral("40")});
        QCOMPARE(app.cards(4).last()->lines().last(),
                 QStringLiteral("الحد الأدنى لرسوم الشحن : 40"));
        chooseFromMenu(app.cards(4).last(), QStringLiteral("تعديل"));
        fillAndSave({QStringLiteral("التجمع الخامس"), QStringLiteral("45")});
        // The count stays at four after the edit, so the test waits for the card's text.
        QTRY_COMPARE(app.grid().cards().last()->lines(),
                     (QStringList{"اسم المنطقة : التجمع الخامس", "الحد الأدنى لرسوم الشحن : 45"}));
        picture(app.window(), "zones-1400.png");

        app.open(openDeliveryMen);
        // Four men at the start, so the created one makes five.
        app.cards(4);
        pressCreate(app);
        fillAndSave({QStringLiteral("كريم"), QStringLiteral("سالم"), QStringLiteral("01110000009"),
                     QStringLiteral("karim@tendro.example"), QStringLiteral("driver9")});
        QCOMPARE(app.cards(5).last()->lines().first(), QStringLiteral("كريم سالم"));
        chooseFromMenu(app.cards(5).last(), QStringLiteral("تعديل"));
        fillAndSave({QStringLiteral("كريم"), QStringLiteral("سليم")});
        // Five is also the count before the reload, so it is the next comparison that shows the
        // edit has arrived.
        QTRY_COMPARE(app.grid().cards().size(), 5);
        QTRY_COMPARE(app.grid().cards().last()->lines().first(), QStringLiteral("كريم سليم"));
        picture(app.window(), "delivery-men-1400.png");
        app.leave();
        pos::test::waitForRequestsToEnd();
    }
};

POS_TEST(PeopleDemoTest)
#include "people_demo_test.moc"
