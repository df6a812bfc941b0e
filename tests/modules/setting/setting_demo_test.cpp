/*
 * Walks one signed-in session through two edits of the settings, a delivery charge and then the
 * slogan of another branch, and checks that each saved value reaches the places that read it. The
 * steps build on each other: the sign-in and the route table come before the home screen, and the
 * board must have ended its own loads before the settings open over it. The two helpers are the
 * waits between steps, so that no check runs ahead of a request.
 */
#include "app/core/functions/permissions.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/data/config/settings.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/pickers/create_client_address_controller.h"
#include "app/modules/setting/setting_controller.h"
#include "app/modules/setting/widgets/setting_form.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "app/services/navigation/route_openers.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "setting_world.h"
#include "support/core/demo_world.h"
#include "support/core/flush.h"
#include "support/core/recording_dialogs.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/app_window.h"
#include "support/ui/screenshots.h"

#include <QComboBox>
#include <QTest>

using namespace setting_test;

namespace setting_test {

const QString kSavedLine = QStringLiteral("نجحت العملية!: تم حفظ الإعدادات بنجاح");

// The board the demo owner lands on, with its first loads ended.
bool demoBoardReady() {
    // Looked up once, before the polling: the home screen must already be open, since a null found
    // here stays null and the wait then runs to its timeout.
    auto* home = pos::Registry::tryFind<HomeController>();
    return QTest::qWaitFor([home] {
        const SignedInState* state = SignedInState::tryCurrent();
        return home && state && state->userType() == userTypeOwner && !home->isLoading();
    });
}

// Saves the form and waits for the reload that follows.
bool saveAndReload(QWidget* page, SettingController& c, pos::test::RecordingDialogs& dialogs) {
    // Counted before the press, so that an alert left by an earlier save cannot end the wait: with
    // one alert recorded, it takes a second. The loading flag is checked too, because the alert
    // alone does not tell that the reload has ended.
    const qsizetype before = dialogs.alerts.size();
    pressButton(shownForm(page), "saveButton");
    return QTest::qWaitFor([&] { return dialogs.alerts.size() > before && !c.isLoading(); });
}

} // namespace setting_test

// An administrator works the settings against the demo back-end, and the board follows.
class SettingDemoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSavedChargeReachesTheNextDeliveryOrder() {
        pos::test::DemoWorld world;
        QVERIFY(world.signIn(QStringLiteral("demo")));
        MyApp::applyTheme();
        pos::RouteStack::instance().setPages(AppPages::routes());
        pos::test::AppWindow app({1400, 900});
        pos::test::RecordingDialogs dialogs;
        QVERIFY(openHome());
        QVERIFY(demoBoardReady());
        QCOMPARE(Settings().deliveryCharge, 25.0);

        QVERIFY(openSetting());
        QWidget* page = app.routes().currentPage();
        auto& c = *pos::Registry::find<SettingController>();
        QVERIFY(shownForm(page));
        QVERIFY(settled(c));
        QVERIFY(pos::test::screenshotIfAsked(&app.window(), QStringLiteral("setting-demo-1400")));

        typeIntoField(shownForm(page), "shippingField", QStringLiteral("50"));
        // Typing changes only the form: the charge stays 25 until the save below makes it 50.
        QCOMPARE(Settings().deliveryCharge, 25.0);
        QVERIFY(saveAndReload(page, c, dialogs));
        QCOMPARE(dialogs.alertLines().last(), kSavedLine);
        QCOMPARE(c.config()->minimumShippingCharge, Number(50));
        QCOMPARE(Settings().deliveryCharge, 50.0);
        // A delivery order's address in a zone without its own charge takes the vendor's.
        CreateClientAddressController address(CustomerSearchModel{}, {});
        address.chooseZone(ZoneModel{});
        QCOMPARE(address.deliveryPrice.text(), QStringLiteral("50"));

        // The market branch: its mode and its name reach the board, and its saved slogan comes
        // back when it is loaded again.
        auto* branches = named<pos::DropDownButtonBase>(page, "branchPicker")->comboBox();
        // Emitted by hand because QComboBox sends activated only for a user's choice, not for an
        // index set from code.
        Q_EMIT branches->activated(branches->findText(QStringLiteral("ماركت التجربة")));
        QVERIFY(isResetaurant());
        pressButton(page, "searchButton");
        // The mode is polled with the loading flag, as the flag alone would not tell the new
        // record from the one shown before the press.
        QVERIFY(QTest::qWaitFor([&c] { return !c.isLoading() && !c.config()->isRestaurant; }));
        QVERIFY(!isResetaurant());
        QCOMPARE(SignedInState::current().config->name, QStringLiteral("ماركت التجربة"));
        typeIntoField(shownForm(page), "sloganField", QStringLiteral("عروض اليوم"));
        QVERIFY(saveAndReload(page, c, dialogs));
        QCOMPARE(dialogs.alertLines().last(), kSavedLine);
        QCOMPARE(c.config()->metaDescription, QStringLiteral("عروض اليوم"));
        // 25 and not 50: the charge saved for the first branch has not moved to this one.
        QCOMPARE(c.config()->minimumShippingCharge, Number(25));
        QCOMPARE(SignedInState::current().config->metaDescription, QStringLiteral("عروض اليوم"));

        // The route stack is a singleton that outlives this test, so its pages go here, after the
        // last reply and while the window and the world still exist.
        QVERIFY(pos::test::waitForRequestsToEnd());
        pos::RouteStack::instance().clear();
        pos::test::flushDeletes();
    }
};

POS_TEST(SettingDemoTest)
#include "setting_demo_test.moc"
