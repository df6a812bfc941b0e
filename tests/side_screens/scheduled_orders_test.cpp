/*
 * Follows the scheduled orders screen from its two date boxes to the request it sends and the day
 * sections it draws. init() builds a world and opens the screen before each test, and cleanup()
 * destroys it; pick() and search() then work the picker and the search button as a user would. The
 * fake back-end answers with the same four orders whatever range is asked for, so the days and
 * cards that appear show how the view itself sorts the reply.
 */
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/order_card.h"
#include "app/modules/scheduled_orders/scheduled_orders_binding.h"
#include "app/modules/scheduled_orders/scheduled_orders_controller.h"
#include "app/modules/scheduled_orders/scheduled_orders_view.h"
#include "side_screen_world.h"
#include "support/core/board_orders.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <nlohmann/json.hpp>

using side::SideScreenWorld;

namespace {

// Builds the line that sent() should give for a search, with the query decoded; only the two dates
// vary between tests.
QString query(const QString& from, const QString& to) {
    return "GET " + side::kAllOrders + QLatin1Char('?') + side::kOwnerTypes + QLatin1Char('&') +
           side::kAllStatuses + "&active=1&cash_collected=0&scheduled_from=" + from +
           "&schedule_to=" + to;
}

// Two orders fall on 2 May, one falls late on 3 May and one has no time. All were placed on 30
// April, a day outside the ranges searched, so a card's section cannot come from the placing date.
QByteArray scheduledOrders() {
    nlohmann::json list = nlohmann::json::array();
    list.push_back(pos::test::boardOrderJson("2024-04-30T09:00:00",
                                             R"({"id": 1, "schedule_at": "2024-05-02T13:00:00"})"));
    list.push_back(pos::test::boardOrderJson("2024-04-30T09:00:00", R"({"id": 2})"));
    list.push_back(pos::test::boardOrderJson("2024-04-30T09:00:00",
                                             R"({"id": 3, "schedule_at": "2024-05-03T23:30:00"})"));
    list.push_back(pos::test::boardOrderJson("2024-04-30T09:00:00",
                                             R"({"id": 4, "schedule_at": "2024-05-02T08:00:00"})"));
    return QByteArray::fromStdString(list.dump());
}

// The ids of the cards under each day shown.
QList<QList<int>> cardsByDay(QWidget* view) {
    QList<QList<int>> days;
    // Sections are found by object name, and an order without an id would be listed as 0.
    for (QWidget* section : view->findChildren<QWidget*>(QStringLiteral("daySection"))) {
        QList<int> ids;
        for (const pos::orderCard* card : section->findChildren<pos::orderCard*>())
            ids << int(card->order.id.value_or(0));
        days << ids;
    }
    return days;
}

} // namespace

class ScheduledOrdersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SideScreenWorld> world_;
    // Points to the page opened by init() and does not own it; it must not be used after leave()
    // or cleanup().
    ScheduledOrdersView* view_ = nullptr;

    // Looks for the picker straight after the click, so the box has to open it without blocking.
    // Gives null when none has opened.
    pos::DatePicker* openPicker(QPushButton* box) {
        side::click(box);
        return world_->window().findChild<pos::DatePicker*>();
    }
    // Finds the button by its object name, then waits for the picker to go, so that the next
    // openPicker() cannot pick up the old one.
    void closePicker(pos::DatePicker* picker, const char* button) {
        QTest::mouseClick(picker->findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
        QTRY_VERIFY(!world_->window().findChild<pos::DatePicker*>());
    }
    void pick(QPushButton* box, QDate day) {
        pos::DatePicker* picker = openPicker(box);
        QVERIFY(picker);
        picker->calendar()->setSelectedDate(day);
        closePicker(picker, "okButton");
    }
    // Clears the earlier requests first, so sent() afterwards holds just what this search sent.
    void search() {
        world_->backend.clearRequests();
        side::click(view_->range()->searchButton());
        QVERIFY(world_->waitForSent(1));
        QVERIFY(pos::test::waitForRequestsToEnd());
    }

private Q_SLOTS:
    void init() {
        pos::test::waitForRequestsToEnd();
        world_ = std::make_unique<SideScreenWorld>();
        world_->backend.reply("GET", side::kAllOrders, 200, scheduledOrders());
        view_ = world_->open<ScheduledOrdersView>(
            "/scheduled-orders", std::make_shared<ScheduledOrdersBinding>(world_->clock));
        QVERIFY(view_);
    }
    // Destroys the world before the next init() builds another. Assigning over a living one would
    // create the new world first, and the old destructor would then sign out and drop the client
    // just set up.
    void cleanup() { world_.reset(); }

    // Nothing loads on opening; "بحث" asks for today's open orders and shows today's section,
    // an order without a time among them.
    void searchesToday() {
        QTest::qWait(50);
        QVERIFY(world_->sent().isEmpty());
        QCOMPARE(view_->range()->fromBox()->text(), QStringLiteral("2024-05-01"));
        QCOMPARE(view_->range()->toBox()->text(), QStringLiteral("2024-05-01"));
        search();
        QCOMPARE(world_->sent(), QStringList{query("2024-05-01", "2024-05-01")});
        QTRY_COMPARE(view_->sectionDates(), QStringList{"2024-05-01"});
        // Orders 1, 3 and 4 are in the reply too, but their days lie outside the range and get no
        // section.
        QTRY_COMPARE(cardsByDay(view_), (QList<QList<int>>{{2}}));
    }

    // With the from box left at today 10:00 and the to box on the 3rd, every calendar day shows,
    // the 3rd included, each with its own orders.
    void everyDayOfTheRange() {
        pick(view_->range()->toBox(), QDate(2024, 5, 3));
        QTest::qWait(50);
        QVERIFY(world_->sent().isEmpty()); // picking does not search
        search();
        QCOMPARE(world_->sent(), QStringList{query("2024-05-01", "2024-05-03")});
        QTRY_COMPARE(view_->sectionDates(),
                     (QStringList{"2024-05-01", "2024-05-02", "2024-05-03"}));
        // Order 1 at 13:00 comes before order 4 at 08:00: cards follow the reply, not the time.
        // Order 3 at 23:30 still belongs to the last day.
        QTRY_COMPARE(cardsByDay(view_), (QList<QList<int>>{{2}, {1, 4}, {3}}));
        world_->screenshot(QStringLiteral("scheduled_orders_wide"));
        world_->window().resize(650, 900);
        world_->screenshot(QStringLiteral("scheduled_orders_narrow"));
    }

    // An inverted range shows no day but is still sent.
    void invertedRange() {
        pick(view_->range()->fromBox(), QDate(2024, 5, 5));
        pick(view_->range()->toBox(), QDate(2024, 5, 3));
        search();
        QCOMPARE(world_->sent(), QStringList{query("2024-05-05", "2024-05-03")});
        // The list of days could be empty merely because the view has not drawn yet, so it gets
        // time to do so before the check.
        QTest::qWait(50);
        QCOMPARE(view_->sectionDates(), QStringList{});
    }

    // The picker offers today to thirty days ahead, opening on tomorrow; a cancel gives today.
    void pickerSpan() {
        pos::DatePicker* picker = openPicker(view_->range()->fromBox());
        QVERIFY(picker);
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2024, 5, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2024, 5, 31));
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 5, 2));
        closePicker(picker, "okButton");
        QCOMPARE(view_->range()->fromBox()->text(), QStringLiteral("2024-05-02"));

        // Moves today to 2 May, which still leaves 4 May within the picker's thirty days.
        world_->clock.advance(std::chrono::hours(24));
        closePicker(openPicker(view_->range()->fromBox()), "cancelButton");
        QCOMPARE(view_->range()->fromBox()->text(), QStringLiteral("2024-05-02"));
        pick(view_->range()->toBox(), QDate(2024, 5, 4));
        search();
        QCOMPARE(world_->sent(), QStringList{query("2024-05-02", "2024-05-04")});
    }

    // Leaving with the search on its way: the late reply finds no screen.
    void leavingWhileLoading() {
        world_->backend.reply("GET", side::kAllOrders, {.body = scheduledOrders(), .delayMs = 200});
        // Clicks directly instead of calling search(), which would wait for the reply and leave
        // nothing on its way.
        side::click(view_->range()->searchButton());
        QVERIFY(world_->waitForSent(1));
        world_->leave();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
    }
};

POS_TEST(ScheduledOrdersTest)
#include "scheduled_orders_test.moc"
