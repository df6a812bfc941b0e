#include "app/core/widgets/busy_button.h"
#include "app/enums/inv_transaction_types.h"
#include "app/services/navigation/route_openers.h"
#include "modules/setting/setting_world.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/fake_clock.h"
#include "support/core/order_details_fixture.h"
#include "support/core/recording_url_opener.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screen_world.h"

#include <QAbstractButton>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <functional>
#include <map>
#include <set>

using pos::test::ScreenWorld;

// Named after the file: its neighbours in a unity build have helpers of their own.
namespace sending_buttons_test {

// A reply slow enough that a double press's second press lands while the first one's request
// runs.
constexpr int kReplyDelayMs = 400;
// Longer than any double-click interval: a dialog opened by a press takes presses after it.
constexpr std::chrono::milliseconds kPause(2000);

// What outlives the window: the overlay layer's clock and the recorded browser.
struct PressSurroundings {
    pos::test::FakeClock clock;
    pos::test::RecordingUrlOpener browser;
};

// The application's routes over the fake back-end, with the overlay layer on a clock the test
// moves.
struct PressWorld : PressSurroundings, ScreenWorld {
    PressWorld(const char* who, const char* config) { open(who, config, &clock); }
};

// One button that sends a request: the screen it sits on (by the opener that shows it), the
// replies that screen needs, and the request a press sends.
struct SendingButton {
    const char* screen;
    const char* name;
    std::function<void(PressWorld&)> open;
    QByteArray method;
    QString path;
    // Part of the request that tells the press's request from others to the same path.
    QByteArray body{};
    QByteArray reply = R"({"status":true,"success":true,"data":[]})";
    // The press asks first; "نعم" sends.
    bool confirms = false;
    // The press opens the browser with its request.
    bool opensBrowser = false;
    // What follows the press's reply (a reload), made slow: a press while it runs sends nothing.
    QString followUp{};
    QByteArray followUpReply{};
    // How many follow-up requests go before the press that must send nothing.
    size_t followUps = 1;
    const char* who = "owner";
    const char* config = R"({"is_restaurant":1})";
};

const QString kAllOrders = QStringLiteral("v1/vendor/all-orders");

void openOrder(PressWorld& w) {
    w.backend.reply("GET", pos::test::kOrderDetailsPath, 200, pos::test::orderDetailsReply());
    w.backend.reply("GET", pos::test::kDeliveryMenPath, 200, "[]");
    openOrderDetails(40);
}

const QByteArray kTreasuryOrders =
    R"([{"id":7,"order_code":"C7","order_type":"pos","order_amount":30.0,)"
    R"("coupon_discount_amount":0,"total_tax_amount":0}])";

void openTreasury(PressWorld& w) {
    w.backend.reply("GET", kAllOrders, 200, kTreasuryOrders);
    openTreasuryReview();
}

void openSettings(PressWorld& w) {
    w.backend.reply("GET", QStringLiteral("v1/vendor/pos/restaurants"), 200,
                    setting_test::branchesReply());
    w.backend.reply("GET", QStringLiteral("v1/vendor/master/get"), 200,
                    setting_test::storesReply());
    w.backend.reply("GET", QStringLiteral("v1/vendor/config/get"), 200,
                    setting_test::configReply());
    openSetting();
}

const std::vector<SendingButton>& sendingButtons() {
    static const std::vector<SendingButton> table{
        {.screen = "order details",
         .name = "paidButton",
         .open = openOrder,
         .method = "PUT",
         .path = QStringLiteral("v1/vendor/update-order-status"),
         .body = R"("status":"paid")",
         .followUp = pos::test::kOrderDetailsPath,
         .followUpReply = pos::test::orderDetailsReply(),
         .followUps = 2},
        {.screen = "order details",
         .name = "cancelLink",
         .open = openOrder,
         .method = "GET",
         .path = QStringLiteral("v1/vendor/pos/cancel-order"),
         .confirms = true,
         .followUp = pos::test::kOrderDetailsPath,
         .followUpReply = pos::test::orderDetailsReply()},
        {.screen = "treasury",
         .name = "searchButton",
         .open = openTreasury,
         .method = "GET",
         .path = kAllOrders},
        {.screen = "treasury",
         .name = "exportButton",
         .open = openTreasury,
         .method = "GET",
         .path = kAllOrders,
         .opensBrowser = true},
        {.screen = "treasury",
         .name = "collectButton",
         .open = openTreasury,
         .method = "POST",
         .path = QStringLiteral("v1/vendor/collect-cash"),
         .reply = R"({"status":true})",
         .confirms = true,
         .followUp = kAllOrders,
         .followUpReply = kTreasuryOrders},
        {.screen = "treasury",
         .name = "closeDayButton",
         .open = openTreasury,
         .method = "POST",
         .path = QStringLiteral("v1/vendor/collect-cash"),
         .reply = R"({"status":true})",
         .confirms = true,
         .followUp = kAllOrders,
         .followUpReply = kTreasuryOrders,
         .followUps = 2},
        {.screen = "settings",
         .name = "searchButton",
         .open = openSettings,
         .method = "GET",
         .path = QStringLiteral("v1/vendor/config/get"),
         .reply = setting_test::configReply()},
        {.screen = "settings",
         .name = "saveButton",
         .open = openSettings,
         .method = "POST",
         .path = QStringLiteral("v1/vendor/config/store"),
         .followUp = QStringLiteral("v1/vendor/config/get"),
         .followUpReply = setting_test::configReply()},
        {.screen = "stock",
         .name = "searchButton",
         .open = [](PressWorld&) { openStock(); },
         .method = "GET",
         .path = QStringLiteral("v1/vendor/inventory/stock")},
        {.screen = "stock",
         .name = "moreButton",
         .open = [](PressWorld&) { openStock(); },
         .method = "GET",
         .path = QStringLiteral("v1/vendor/inventory/stock"),
         .body = {}},
        {.screen = "categories",
         .name = "searchButton",
         .open = [](PressWorld&) { openPosCategories(); },
         .method = "GET",
         .path = QStringLiteral("v1/vendor/categories"),
         .reply = "[]"},
        {.screen = "inventory transactions",
         .name = "searchButton",
         .open = [](PressWorld&) { openInventoryTransaction(InvTransactionTypes::add); },
         .method = "GET",
         .path = QStringLiteral("v1/vendor/inventory/list")},
        {.screen = "scheduled payments",
         .name = "searchButton",
         .open = [](PressWorld&) { openScheduledPayments(); },
         .method = "GET",
         .path = QStringLiteral("v1/vendor/pos/scheduled-payments"),
         .config = R"({"is_restaurant":0})"},
        {.screen = "cancelled orders",
         .name = "searchButton",
         .open = [](PressWorld&) { openCanceledOrders(); },
         .method = "GET",
         .path = kAllOrders,
         .reply = "[]"},
    };
    return table;
}

QAbstractButton* shownButton(QWidget& window, const char* name) {
    for (auto* button : window.findChildren<QAbstractButton*>(QLatin1String(name))) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}

// Scrolls the button into view, as the user would before pressing it.
void bringIntoView(QWidget* button) {
    for (QWidget* up = button->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up))
            area->ensureWidgetVisible(button);
    }
}

// A user's click: it lands on whatever the window shows at the button's middle, a dialog that
// has opened over it included.
void clickAt(QWidget& window, QWidget* button) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      button->mapTo(&window, button->rect().center()));
}

size_t sentBy(const ScreenWorld& world, const SendingButton& row) {
    size_t count = 0;
    for (const auto& request : world.backend.requests()) {
        if (request.method == row.method && request.path == row.path &&
            request.body.contains(row.body))
            ++count;
    }
    return count;
}

// The screen open and still, its own loads answered and their alerts closed.
void settle(PressWorld& w) {
    QVERIFY(pos::test::waitForRequestsToEnd());
    w.clock.advance(kPause);
    pos::test::closeOverlays();
}

} // namespace sending_buttons_test

using namespace sending_buttons_test;

// Every button that sends a request sends one per press: a double press while the reply is slow
// sends one request, a press after the reply sends the next.
class SendingButtonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { pos::test::closeOverlays(); }

    void onePressOneRequest_data() {
        QTest::addColumn<int>("row");
        const auto& table = sendingButtons();
        for (size_t i = 0; i < table.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(table[i].screen),
                                                                  QLatin1String(table[i].name))))
                << int(i);
    }
    void onePressOneRequest() {
        QFETCH(int, row);
        const SendingButton& button = sendingButtons()[size_t(row)];
        PressWorld w(button.who, button.config);
        button.open(w);
        settle(w);
        w.backend.reply(button.method, button.path,
                        {.status = 200, .body = button.reply, .delayMs = kReplyDelayMs});
        w.backend.clearRequests();
        const auto press = [&](int times) {
            QAbstractButton* shown = shownButton(w.window(), button.name);
            QVERIFY2(shown, button.name);
            QVERIFY2(pos::sendsRequests(shown), "not built on disableWhile");
            QVERIFY(shown->isEnabled());
            bringIntoView(shown);
            for (int i = 0; i < times; ++i)
                clickAt(w.window(), shown);
            if (button.confirms) {
                w.clock.advance(kPause);
                QVERIFY(
                    pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
            }
        };

        if (!button.followUp.isEmpty())
            w.backend.reply("GET", button.followUp,
                            {.status = 200, .body = button.followUpReply, .delayMs = 1500});
        press(2);
        QTRY_COMPARE(sentBy(w, button), 1u);
        if (!button.followUp.isEmpty()) {
            QTRY_VERIFY(w.backend.requestsTo(button.followUp).size() >= button.followUps);
            // Hidden under the screen's indicator, or shown and held back.
            if (QAbstractButton* shown = shownButton(w.window(), button.name)) {
                QVERIFY(!shown->isEnabled());
                clickAt(w.window(), shown);
            }
        }
        QVERIFY(pos::test::waitForRequestsToEnd());
        settle(w);
        QTRY_VERIFY(shownButton(w.window(), button.name) &&
                    shownButton(w.window(), button.name)->isEnabled());
        QCOMPARE(sentBy(w, button), 1u);
        if (button.opensBrowser)
            QCOMPARE(w.browser.opened.size(), 1);

        press(1);
        QTRY_COMPARE(sentBy(w, button), 2u);
        QVERIFY(pos::test::waitForRequestsToEnd());
        if (button.opensBrowser)
            QCOMPARE(w.browser.opened.size(), 2);
    }

    // Each screen of the table shows no sending button the table leaves out.
    void theTableHasEverySendingButton() {
        std::map<std::string, std::set<std::string>> listed;
        std::map<std::string, const SendingButton*> first;
        for (const SendingButton& button : sendingButtons()) {
            listed[button.screen].insert(button.name);
            first.emplace(button.screen, &button);
        }
        for (const auto& [screen, button] : first) {
            PressWorld w(button->who, button->config);
            button->open(w);
            settle(w);
            for (auto* shown : w.window().findChildren<QWidget*>()) {
                if (!shown->isVisible() || !pos::sendsRequests(shown))
                    continue;
                QVERIFY2(listed[screen].count(shown->objectName().toStdString()),
                         qPrintable(QStringLiteral("%1 of %2 is not in the table")
                                        .arg(shown->objectName(), QLatin1String(screen.c_str()))));
            }
        }
    }
};

POS_TEST(SendingButtonsTest)
#include "sending_buttons_test.moc"
