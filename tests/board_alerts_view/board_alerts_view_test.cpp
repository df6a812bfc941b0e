/*
 * Drives the alert dialogs and the bell's sheet as a user would, over a window with an overlay
 * host and the app's routes. init() opens the home screen, clears away the alert of the failed
 * profile and gives the board a configuration; cleanup() takes it all down in the reverse
 * direction, screen first and fakes last. Announcements go straight to the handler through
 * announce(), with no real-time server, and each test then reads the overlays showing, the sounds
 * playing and the route on top.
 */
#include "app/core/widgets/customized_appbar.h"
#include "app/data/online/api_request.h"
#include "app/modules/home/components/new_order_dialog.h"
#include "app/modules/home/components/notification_widget.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/new_order_alert.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay_host.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/board_paths.h"
#include "support/core/fake_audio_player.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using pos::test::overlayTexts;
using pos::test::showingOverlays;
using pos::test::topOverlay;

namespace {

// Needs at least one route on the stack, which init() provides by pushing "/home".
QString topRoute() {
    return pos::RouteStack::instance().names().last();
}

} // namespace

// The board's alert dialogs and the bell's sheet over a main window, with the sounds recorded.
class BoardAlertsViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::FakeBackend> backend;
    // Parent of the overlay host, and through it the place where dialogs and sheets are shown; it
    // is the first thing cleanup() lets go.
    std::unique_ptr<QWidget> window;
    std::unique_ptr<pos::test::FakeAudioPlayer> audio;
    std::unique_ptr<pos::NewOrderDialogs> dialogs;
    // Not owned here: init() looks it up once the home screen is open, and it must not be used
    // after cleanup() has cleared the routes.
    HomeController* home = nullptr;

    // Announces one order of this vendor to the board, as the real-time client delivers it.
    void announce(qint64 orderId) {
        // These tests do not subscribe the board, so the first announcement makes the handler as a
        // child of the board, which then owns it. Later announcements find and reuse it.
        auto* alert = home->findChild<NewOrderAlert*>();
        if (!alert)
            alert = new NewOrderAlert(home);
        // The nested braces make a JSON object of two members. Waiting for the handler's end lets
        // the caller check dialogs and sounds straight away.
        pos::test::await(alert->handle({{"client_name", "Demo Kitchen"}, {"orderId", orderId}}));
    }

private Q_SLOTS:
    void init() {
        // The profile is not read (its failure's alert is dismissed); the reloads find no orders.
        backend = std::make_unique<pos::test::FakeBackend>();
        backend->useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("token"));
        backend->reply("GET", board_paths::kOrders, 200, "[]");
        backend->reply("GET", board_paths::kDeliveryMen, 200, "[]");
        window = std::make_unique<QWidget>();
        window->resize(1280, 700);
        // Owned by the window, its parent. It has to exist before the home screen opens, because
        // the alert of the failed profile is an overlay too.
        new pos::OverlayHost(window.get(), pos::test::overlayClock());
        audio = std::make_unique<pos::test::FakeAudioPlayer>();
        pos::AudioPlayer::install(audio.get());
        dialogs = std::make_unique<pos::NewOrderDialogs>();
        NewOrderAlertPresenter::install(dialogs.get());
        auto& stack = pos::RouteStack::instance();
        // The pages must be known before "/home" is pushed, and the controller can be looked up
        // only after that push.
        stack.setPages(AppPages::routes());
        stack.clearAndPush(QStringLiteral("/home"));
        home = pos::Registry::find<HomeController>();
        window->show();
        // The alert of the failed profile comes late, so it is waited for and then closed. Left
        // alone, it would turn up during a test and put every count of overlays out by one.
        QTRY_COMPARE(showingOverlays().size(), 1);
        pos::test::closeOverlays();
        // Set after the failed reading, which has left no configuration to match. The name must
        // equal the one announce() sends, or the orders would be ignored.
        home->config = board::config(R"({"name": "Demo Kitchen", "is_restaurant": 1})");
    }

    // The window and the routes go first, with their deferred deletes run, so that no screen is
    // left using the fakes. The backend stays until the last request has ended, since it is what
    // answers them.
    void cleanup() {
        window.reset();
        pos::RouteStack::instance().clear();
        pos::test::flushDeletes();
        // A reload an announcement started may still be on its way.
        pos::test::waitForRequestsToEnd();
        backend.reset();
        dialogs.reset();
        audio.reset();
    }

    void dialogShows() {
        announce(5);
        QCOMPARE(showingOverlays().size(), 1);
        QCOMPARE(topOverlay()->kind(), pos::Overlay::Kind::dialog);
        // Texts and buttons are compared as whole lists, so an extra, missing or reordered one
        // fails as well.
        QCOMPARE(overlayTexts(topOverlay()),
                 QStringList({QStringLiteral("تنبيه"), QStringLiteral("يوجد طلب جديد")}));
        QCOMPARE(pos::test::overlayButtons(topOverlay()),
                 QStringList({QStringLiteral("اغلاق"), QStringLiteral("الذهاب")}));
        auto* message = topOverlay()->findChild<QLabel*>(QStringLiteral("message"));
        QCOMPARE(message->font().pointSizeF(), 15.0);
        QVERIFY(!topOverlay()->findChild<QLabel*>(QStringLiteral("bellIcon"))->pixmap().isNull());
    }

    // Three ways to leave a dialog: the first button silences the order and stays on the board,
    // the second opens the order with its sound still playing, and an empty action stands for a
    // tap outside, which closes the dialog and does nothing else.
    void actions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("soundPlays");
        QTest::addColumn<QString>("route");
        QTest::newRow("اغلاق") << "اغلاق" << false << "/home";
        QTest::newRow("الذهاب") << "الذهاب" << true << "/order-details";
        QTest::newRow("tap outside") << QString() << true << "/home";
    }

    // Each order has its own dialog, stacked; acting on the top one touches only its own sound.
    void actions() {
        QFETCH(QString, action);
        QFETCH(bool, soundPlays);
        QFETCH(QString, route);
        announce(5);
        announce(6);
        QCOMPARE(showingOverlays().size(), 2);
        QCOMPARE(audio->appSoundsPlaying(), 2);
        if (action.isEmpty())
            pos::test::tapOutside(topOverlay());
        else
            QVERIFY(pos::test::pressOverlayButton(topOverlay(), action));
        // Order 5's dialog must remain in all three cases, even when the details of order 6 have
        // opened.
        QCOMPARE(showingOverlays().size(), 1);
        QCOMPARE(audio->appSounds()[1]->playing(), soundPlays);
        QVERIFY(audio->appSounds()[0]->playing());
        QCOMPARE(topRoute(), route);
        // any_cast needs the exact type that was stored: the announced id is a qint64, but the
        // route must carry an int, and any other type would throw. The value 6 shows that the top
        // dialog opened its own order.
        if (route == QLatin1String("/order-details"))
            QCOMPARE(std::any_cast<int>(pos::RouteStack::instance().entries().back()->argument()),
                     6);
    }

    // The bell's sheet lists the announced orders, follows the list, opens an order above itself
    // and forgets them all on "مسح الكل".
    void notificationSheet() {
        auto* bar = new pos::CustomizedAppbar(true);
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(bar);
        layout->addStretch(1);
        home->notifiedOrderIds.set({11, 12, 13});
        pos::test::flushDeletes();
        QTest::mouseClick(bar->findChild<QToolButton*>(QStringLiteral("bell")), Qt::LeftButton);
        pos::Overlay* sheet = topOverlay();
        QCOMPARE(sheet->kind(), pos::Overlay::Kind::bottomSheet);
        QCOMPARE(overlayTexts(sheet), QStringList({QStringLiteral("الإشعارات (3)"),
                                                   QStringLiteral("يوجد طلب جديد, رقم: 11"),
                                                   QStringLiteral("يوجد طلب جديد, رقم: 12"),
                                                   QStringLiteral("يوجد طلب جديد, رقم: 13")}));

        // The list is changed while the sheet is open, so the sheet itself has to follow: its
        // title goes from 3 to 4 without being opened again.
        home->notifiedOrderIds.edit([](std::vector<qint64>& ids) { ids.push_back(14); });
        // Running the deferred deletes first keeps widgets that are already given up from being
        // counted among the texts and rows below.
        pos::test::flushDeletes();
        QCOMPARE(overlayTexts(sheet).value(0), QStringLiteral("الإشعارات (4)"));

        const auto rows = sheet->findChildren<QPushButton*>(QStringLiteral("notification"));
        QCOMPARE(rows.size(), 4);
        // The details open above the sheet, which comes back when they are left.
        QTest::mouseClick(rows[1], Qt::LeftButton);
        QCOMPARE(topRoute(), QStringLiteral("/order-details"));
        QCOMPARE(std::any_cast<int>(pos::RouteStack::instance().entries().back()->argument()), 12);
        // The sheet is hidden, not closed, and looking at order 12 does not take it off the bell:
        // the list still has four ids.
        QVERIFY(!sheet->isVisible());
        QCOMPARE(home->notifiedOrderIds().size(), std::size_t(4));
        pos::RouteStack::instance().back();
        QVERIFY(sheet->isVisible());
        QCOMPARE(showingOverlays(), QList<pos::Overlay*>{sheet});

        QVERIFY(pos::test::pressOverlayButton(sheet, QStringLiteral("مسح الكل")));
        pos::test::flushDeletes();
        QVERIFY(home->notifiedOrderIds().empty());
        QCOMPARE(overlayTexts(sheet), QStringList({QStringLiteral("الإشعارات (0)")}));
        QVERIFY(sheet->findChildren<QPushButton*>(QStringLiteral("notification")).isEmpty());
    }

    // The alert over the board and the bell's sheet, right to left, for looking at.
    void screenshots() {
        const QString path = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (path.isEmpty())
            QSKIP("POS_SCREENSHOT_DIR names where the pictures go");
        // Set before anything is shown, so both pictures are laid out right to left.
        window->setLayoutDirection(Qt::RightToLeft);
        announce(5);
        QVERIFY(pos::test::grabToPng(window.get(), path + QStringLiteral("/new_order_alert.png")));
        // The dialog is closed first, or it would be in the second picture too.
        QVERIFY(pos::test::pressOverlayButton(topOverlay(), QStringLiteral("اغلاق")));
        home->notifiedOrderIds.set({11, 12, 13});
        // Shown directly, since this test puts no app bar with a bell into the window.
        pos::OverlayHost::instance()->showBottomSheet(new notificationWidget(&home->signedIn));
        QVERIFY(pos::test::grabToPng(window.get(), path + QStringLiteral("/notifications.png")));
    }

    // Leaving the screen the sheet was opened on while an order is open above it ends the sheet.
    void sheetGoesWithItsScreen() {
        home->notifiedOrderIds.set({21});
        auto* content = new notificationWidget(&home->signedIn);
        pos::Overlay* sheet = pos::OverlayHost::instance()->showBottomSheet(content);
        QTest::mouseClick(content->findChild<QPushButton*>(QStringLiteral("notification")),
                          Qt::LeftButton);
        QCOMPARE(topRoute(), QStringLiteral("/order-details"));
        // A QPointer turns null when its object is deleted, so the last check can be made without
        // touching a dangling pointer.
        QPointer<pos::Overlay> watched = sheet;
        // Replaces the whole stack, including the home screen below the order that the hidden
        // sheet belongs to. Going back, as in notificationSheet(), would have shown the sheet
        // again.
        pos::RouteStack::instance().clearAndPush(QStringLiteral("/login"));
        QVERIFY(showingOverlays().isEmpty());
        pos::test::flushDeletes();
        // Not showing is not enough: the sheet must have been deleted as well, not left hidden
        // with its screen gone.
        QVERIFY(!watched);
    }
};

POS_TEST(BoardAlertsViewTest)
#include "board_alerts_view_test.moc"
