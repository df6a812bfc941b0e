/*
 * Runs the delivery men activation, order log and kitchen screens against a scripted back-end,
 * checking both what they show and which requests they send. A test builds its own
 * SideScreenWorld, scripts the replies, opens a view with its binding, acts on the widgets and
 * then compares the recorded requests. Replies must be scripted before the action that asks for
 * them. Delays hold a request open long enough to look at the screen in between, and clearing the
 * recorded requests separates those of opening a screen from those of the next action.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/form_text_field.h"
#include "app/modules/activate_delivery_men/activate_delivery_men_binding.h"
#include "app/modules/activate_delivery_men/activate_delivery_men_view.h"
#include "app/modules/activate_delivery_men/delivery_men_rows.h"
#include "app/modules/kitchen/kitchen_binding.h"
#include "app/modules/kitchen/kitchen_controller.h"
#include "app/modules/kitchen/kitchen_view.h"
#include "app/modules/order_logs/order_logs_binding.h"
#include "app/modules/order_logs/order_logs_controller.h"
#include "app/modules/order_logs/order_logs_view.h"
#include "side_screen_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/typing.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using side::SideScreenWorld;

namespace {

const QString kActivate = QStringLiteral("v1/vendor/pos/activate-delivery");
const QString kLogs = QStringLiteral("v1/vendor/pos/logs");

// Three men for three cases: one active, one inactive, and one with neither id nor phone and a
// null name, which must still get a row with blank texts.
const QByteArray kMenBefore = R"([{"id":3,"f_name":"Omar","phone":"0103","active":1},)"
                              R"({"id":4,"f_name":"Sami","phone":"0104","active":0},)"
                              R"({"f_name":null}])";
// Differs from kMenBefore in one value, the active flag of id 4, so a changed switch in row 1 can
// only come from this second list.
const QByteArray kMenAfter = R"([{"id":3,"f_name":"Omar","phone":"0103","active":1},)"
                             R"({"id":4,"f_name":"Sami","phone":"0104","active":1},)"
                             R"({"f_name":null}])";

// Reads the check state from the table's model, not from what is painted, so it tells what the
// loaded data says even before a repaint.
Qt::CheckState switchOf(const pos::DataTable* table, int row) {
    return table->model()
        ->index(row, DeliveryMenRows::activeColumn)
        .data(Qt::CheckStateRole)
        .value<Qt::CheckState>();
}

} // namespace

class ActivationAndLogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Requests belonging to the test before may still be running; waiting for them here keeps
    // their replies out of the next test.
    void init() { pos::test::waitForRequestsToEnd(); }

    // Every man, active or not; a flip asks the back-end to switch him and the switch follows
    // the reloaded list, not the tap.
    void activationFollowsTheReloadedList() {
        SideScreenWorld world;
        // The two single replies are used in order: the first fills the table on opening, the
        // second answers the reload after the switch. The 150 ms on the reload and on the
        // activation leave time to see the switch unchanged during both.
        world.backend.replyOnce("GET", side::kDeliveryMen, {.body = kMenBefore});
        world.backend.replyOnce("GET", side::kDeliveryMen, {.body = kMenAfter, .delayMs = 150});
        world.backend.reply("GET", kActivate, {.body = "{}", .delayMs = 150});
        auto* view = world.open<ActivateDeliveryMenView>(
            "/activate-delivery-men", std::make_shared<ActivateDeliveryMenBinding>());
        QVERIFY(view);
        pos::DataTable* table = view->table();
        QTRY_COMPARE(table->model()->rowCount(), 3);
        QCOMPARE(world.sent(), QStringList{"GET " + side::kDeliveryMen + "?active&status"});
        QCOMPARE(side::columnTexts(table, DeliveryMenRows::nameColumn),
                 (QStringList{"Omar", "Sami", ""}));
        QCOMPARE(side::columnTexts(table, DeliveryMenRows::phoneColumn),
                 (QStringList{"0103", "0104", ""}));
        // Row 1 is the inactive man with id 4, the one flipped below.
        QCOMPARE(switchOf(table, 1), Qt::Unchecked);

        world.backend.clearRequests();
        side::pressCellPart(table, 1, DeliveryMenRows::activeColumn);
        // A second tap while the switch runs sends nothing more.
        side::pressCellPart(table, 1, DeliveryMenRows::activeColumn);
        QVERIFY(world.waitForSent(1));
        // The activation is on its way but unanswered, so the switch must still be off. After the
        // second request, the reload, it must be off as well, since the new list has not arrived.
        QCOMPARE(switchOf(table, 1), Qt::Unchecked);
        QVERIFY(world.waitForSent(2));
        QCOMPARE(switchOf(table, 1), Qt::Unchecked);
        QTRY_COMPARE(switchOf(table, 1), Qt::Checked);
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Exactly two requests in this order: one activation for id 4 and one reload. The second
        // tap would have shown up here as a further activation.
        QCOMPARE(world.sent(), (QStringList{"GET " + kActivate + "?delivery_man_id=4",
                                            "GET " + side::kDeliveryMen + "?active&status"}));
    }

    // A switch the back-end could not be reached for reloads nothing and stays; the user is
    // told.
    void failedActivationKeepsTheSwitch() {
        SideScreenWorld world;
        // This reply is not limited to one use, so a reload would be answered normally; its
        // absence further down is the screen's own choice and not a lack of data.
        world.backend.reply("GET", side::kDeliveryMen, 200, kMenBefore);
        world.backend.dropConnection("GET", kActivate);
        auto* view = world.open<ActivateDeliveryMenView>(
            "/activate-delivery-men", std::make_shared<ActivateDeliveryMenBinding>());
        QTRY_COMPARE(view->table()->model()->rowCount(), 3);
        world.backend.clearRequests();
        // Row 0 is active to begin with, so a switch that followed the tap would end up unchecked.
        side::pressCellPart(view->table(), 0, DeliveryMenRows::activeColumn);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(world.dialogs().alerts.size(), 1);
        QCOMPARE(world.dialogs().alerts[0].message, QStringLiteral("تعذر تغيير حالة عامل التوصيل"));
        QCOMPARE(world.sent().first(), "GET " + kActivate + "?delivery_man_id=3");
        // filter() keeps the requests that contain the list's path; an empty result means that no
        // reload followed the failure.
        QVERIFY(world.sent().filter(side::kDeliveryMen).isEmpty());
        QCOMPARE(switchOf(view->table(), 0), Qt::Checked);
        // The man without an id is switched as id 0, as the back-end expects.
        world.backend.clearRequests();
        // This press also shows that the failed attempt no longer blocks the table, as a running
        // switch would.
        side::pressCellPart(view->table(), 2, DeliveryMenRows::activeColumn);
        QVERIFY(world.waitForSent(1));
        QCOMPARE(world.sent().first(), "GET " + kActivate + "?delivery_man_id=0");
    }

    // The search button sends what was typed (nothing typed: an empty number); Enter sends
    // nothing. A row reads the order and who acted, the action, its details and its time.
    void logsSearch() {
        SideScreenWorld world;
        // The second entry has only a model_id, to show how a row reads when the actor, action,
        // details and time are absent.
        world.backend.reply(
            "GET", kLogs, 200,
            R"({"data":[{"model_id":123,"logable":{"f_name":"Ali","l_name":"Hassan"},)"
            R"("action_type":"update","action_details":"status to confirmed",)"
            R"("created_at":"2024-05-01 09:00"},{"model_id":123}]})");
        auto* view = world.open<OrderLogsView>("/order-logs", std::make_shared<OrderLogsBinding>());
        QVERIFY(view);
        QVERIFY(view->shownEntries().isEmpty());
        side::click(view->searchButton());
        QVERIFY(world.waitForSent(1));
        QTRY_COMPARE(view->shownEntries().size(), 2);
        // One click with an empty field still sends the parameter, with nothing after the equals
        // sign.
        QCOMPARE(world.sent(), QStringList{"GET " + kLogs + "?order_id="});

        world.backend.clearRequests();
        pos::test::typeText(view->numberField()->input(), QStringLiteral("123"));
        QTest::keyClick(view->numberField()->input(), Qt::Key_Return);
        // A request that must not be sent cannot be waited for, so the test allows 50 ms for one
        // to appear before checking that there is none.
        QTest::qWait(50);
        QVERIFY(world.sent().isEmpty());
        side::click(view->searchButton());
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(world.sent(), QStringList{"GET " + kLogs + "?order_id=123"});
        QTRY_VERIFY(!view->showsLoading());
        QCOMPARE(view->shownEntries().value(0),
                 (QStringList{"الطلب#123  - Ali Hassan", "update", "status to confirmed",
                              "2024-05-01 09:00"}));
        // The first and last name are both blank here but the space between them stays, which is
        // why the text ends in two spaces after the dash.
        QCOMPARE(view->shownEntries().value(1), (QStringList{"الطلب#123  -  ", "", "", ""}));

        // An empty list clears the rows; a failed search keeps the indicator until one succeeds.
        world.backend.reply("GET", kLogs, 200, R"({"data":[]})");
        side::click(view->searchButton());
        QTRY_VERIFY(view->shownEntries().isEmpty());
        // The status is 200, yet a body without "data" counts as a failed search.
        world.backend.reply("GET", kLogs, 200, R"({"no":"data"})");
        side::click(view->searchButton());
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The button is enabled again although the indicator stays, so the user can search once
        // more; the next click relies on that.
        QTRY_VERIFY(view->searchButton()->isEnabled());
        QVERIFY(view->showsLoading());
        world.backend.reply("GET", kLogs, 200, R"({"data":[{"model_id":5}]})");
        side::click(view->searchButton());
        QTRY_VERIFY(!view->showsLoading());
        QCOMPARE(view->shownEntries().size(), 1);
    }

    // The kitchen's route: an empty screen without a bar, over a controller holding a count.
    void kitchenIsEmpty() {
        SideScreenWorld world;
        auto* view = world.open<KitchenView>("/kitchen", std::make_shared<KitchenBinding>());
        QVERIFY(view);
        // The view reaches its controller through the binding passed to open(), and the count
        // starts at 0.
        QCOMPARE(view->controller()->count(), 0);
        QVERIFY(view->findChildren<QWidget*>().isEmpty());
    }

    // Leaving with the requests on their way: the late replies find no screen.
    void leavingWhileLoading() {
        SideScreenWorld world;
        // The 200 ms delays make sure that leave() comes before the reply: each screen is left as
        // soon as its request is seen to be sent.
        world.backend.reply("GET", side::kDeliveryMen, {.body = kMenBefore, .delayMs = 200});
        world.backend.reply("GET", kLogs, {.body = R"({"data":[]})", .delayMs = 200});
        QVERIFY(world.open<ActivateDeliveryMenView>(
            "/activate-delivery-men", std::make_shared<ActivateDeliveryMenBinding>()));
        QVERIFY(world.waitForSent(1));
        world.leave();
        auto* logs = world.open<OrderLogsView>("/order-logs", std::make_shared<OrderLogsBinding>());
        side::click(logs->searchButton());
        // The recorded requests are not cleared between the two screens, so the total of 2 is the
        // delivery men list plus the log search.
        QVERIFY(world.waitForSent(2));
        world.leave();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Nothing is compared after this. The wait lets handlers of the late replies run while the
        // world still exists, and the test passes if they do so without touching the screens that
        // were left.
        QTest::qWait(50);
    }
};

POS_TEST(ActivationAndLogsTest)
#include "activation_and_logs_test.moc"
