#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/screen_layout.h"
#include "app/core/widgets/time_picker.h"
#include "platform/ui/overlay_host.h"
#include "support/core/fake_clock.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <qcoro/qcorotask.h>

using pos::DaySpan;
using DateCancel = pos::OnCancel<QDateTime>;
using TimeCancel = pos::OnCancel<QTime>;
using OptionalMoment = std::optional<QDateTime>;
using OptionalTime = std::optional<QTime>;
Q_DECLARE_METATYPE(DaySpan)
Q_DECLARE_METATYPE(DateCancel)
Q_DECLARE_METATYPE(TimeCancel)
Q_DECLARE_METATYPE(OptionalMoment)
Q_DECLARE_METATYPE(OptionalTime)

namespace {

void press(QWidget* picker, const char* button) {
    QTest::mouseClick(picker->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

} // namespace

class DatePickerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        clock_ = pos::test::FakeClock();
        screen_ = std::make_unique<QWidget>();
        screen_->resize(800, 600);
        new pos::OverlayHost(screen_.get(), pos::test::overlayClock());
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
    }
    void cleanup() { screen_.reset(); }

    void opensOnTodayWithinItsSpan() {
        auto task = pos::pickDate(clock_);
        auto* picker = screen_->findChild<pos::DatePicker*>();
        QVERIFY(picker);
        const QDate today = clock_.now().date();
        QCOMPARE(picker->calendar()->selectedDate(), today);
        QCOMPARE(picker->calendar()->minimumDate(), today.addDays(-21360));
        QCOMPARE(picker->calendar()->maximumDate(), today.addDays(21360));

        picker->calendar()->setSelectedDate(QDate(2024, 3, 20));
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(std::move(task)), QDateTime(QDate(2024, 3, 20), QTime(0, 0)));
        QTRY_VERIFY(!screen_->findChild<pos::DatePicker*>());
        QVERIFY(pos::test::showingOverlays().isEmpty());
    }

    void withoutAWindowCountsAsCancelled() {
        screen_.reset();
        QCOMPARE(QCoro::waitFor(pos::pickDate(clock_)), clock_.now());
    }

    // Cancelled or closed unanswered, the answer is now, with its time of day.
    void cancelledGivesTheCurrentMoment_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("cancel button") << true;
        QTest::newRow("tap outside") << false;
    }
    void cancelledGivesTheCurrentMoment() {
        QFETCH(bool, byButton);
        auto task = pos::pickDate(clock_);
        auto* picker = screen_->findChild<pos::DatePicker*>();
        QVERIFY(picker);
        picker->calendar()->setSelectedDate(QDate(2024, 3, 20));
        clock_.advance(std::chrono::minutes(3));
        if (byButton)
            QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("cancelButton")),
                              Qt::LeftButton);
        else
            pos::test::tapOutside(pos::test::topOverlay());
        const QDateTime answer = QCoro::waitFor(std::move(task));
        QCOMPARE(answer, clock_.now());
        QCOMPARE(answer.time(), QTime(12, 3));
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
    }

    // What each screen's date dialog offers and opens on (the clock stands at 7 March 2024,
    // 12:00), and what its cancel gives three minutes later.
    void spansAndCancels_data() {
        QTest::addColumn<DaySpan>("span");
        QTest::addColumn<DateCancel>("onCancel");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<OptionalMoment>("cancelled");

        const QDate today(2024, 3, 7);
        const QDateTime now(today, QTime(12, 3));
        QTest::newRow("the till's day: cancel gives now")
            << DaySpan::comingDays(30) << DateCancel::now() << today << QDate(2024, 4, 6)
            << QDate(2024, 3, 8) << OptionalMoment(now);
        QTest::newRow("a date filter: cancel clears")
            << DaySpan::pastDays(3600) << DateCancel::nothing() << today.addDays(-3600) << today
            << today << OptionalMoment();
        QTest::newRow("a date filter: cancel gives today")
            << DaySpan::pastDays(3600) << DateCancel::give(QDateTime(today, QTime(0, 0)))
            << today.addDays(-3600) << today << today
            << OptionalMoment(QDateTime(today, QTime(0, 0)));
        QTest::newRow("the narrow treasury: opens on its first day")
            << DaySpan{-3600, 0, -3600} << DateCancel::now() << today.addDays(-3600) << today
            << today.addDays(-3600) << OptionalMoment(now);
    }
    void spansAndCancels() {
        QFETCH(DaySpan, span);
        QFETCH(DateCancel, onCancel);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QDate, shown);
        QFETCH(OptionalMoment, cancelled);

        const auto options = pos::DatePickOptions::within(span, clock_.now().date(), onCancel);
        auto picking = pos::pickDate(options, clock_);
        auto* picker = screen_->findChild<pos::DatePicker*>();
        QVERIFY(picker);
        QCOMPARE(picker->calendar()->minimumDate(), first);
        QCOMPARE(picker->calendar()->maximumDate(), last);
        QCOMPARE(picker->calendar()->selectedDate(), shown);
        picker->calendar()->setSelectedDate(last);
        press(picker, "okButton");
        QCOMPARE(QCoro::waitFor(std::move(picking)), OptionalMoment(QDateTime(last, QTime(0, 0))));
        QTRY_VERIFY(!screen_->findChild<pos::DatePicker*>());

        auto cancelling = pos::pickDate(options, clock_);
        clock_.advance(std::chrono::minutes(3));
        press(screen_->findChild<pos::DatePicker*>(), "cancelButton");
        QCOMPARE(QCoro::waitFor(std::move(cancelling)), cancelled);
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
    }

    // The day the calendar shows is taken with Enter (a double click does the same).
    void enterTakesTheDayShown() {
        auto picking = pos::pickDate(clock_);
        auto* picker = screen_->findChild<pos::DatePicker*>();
        picker->calendar()->setSelectedDate(QDate(2024, 3, 1));
        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(QCoro::waitFor(std::move(picking)), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    }

    // The treasury's times open on now; a cancel gives 0:00 for a start and now for an end.
    void timePicker_data() {
        QTest::addColumn<TimeCancel>("onCancel");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<QTime>("cancelled");
        QTest::newRow("start, cancel button")
            << TimeCancel::give(QTime(0, 0)) << true << QTime(0, 0);
        QTest::newRow("start, tap outside")
            << TimeCancel::give(QTime(0, 0)) << false << QTime(0, 0);
        QTest::newRow("end, cancel button") << TimeCancel::now() << true << QTime(12, 3);
        QTest::newRow("end, tap outside") << TimeCancel::now() << false << QTime(12, 3);
    }
    void timePicker() {
        QFETCH(TimeCancel, onCancel);
        QFETCH(bool, byButton);
        QFETCH(QTime, cancelled);

        auto picking = pos::pickTime({.onCancel = onCancel}, clock_);
        auto* picker = screen_->findChild<pos::TimePicker*>();
        QVERIFY(picker);
        QCOMPARE(picker->hours()->value(), 12);
        QCOMPARE(picker->minutes()->value(), 0);
        picker->hours()->setValue(9);
        picker->minutes()->setValue(5);
        QCOMPARE(picker->minutes()->text(), QStringLiteral("05"));
        press(picker, "okButton");
        QCOMPARE(QCoro::waitFor(std::move(picking)), OptionalTime(QTime(9, 5)));
        QTRY_VERIFY(!screen_->findChild<pos::TimePicker*>());

        auto cancelling = pos::pickTime({.shown = QTime(18, 30), .onCancel = onCancel}, clock_);
        picker = screen_->findChild<pos::TimePicker*>();
        QCOMPARE(picker->hours()->value(), 18);
        QCOMPARE(picker->minutes()->value(), 30);
        clock_.advance(std::chrono::minutes(3));
        if (byButton)
            press(picker, "cancelButton");
        else
            pos::test::tapOutside(pos::test::topOverlay());
        QCOMPARE(QCoro::waitFor(std::move(cancelling)), OptionalTime(cancelled));
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
    }

    // The large arrows count, Enter in the hour box takes the time, Escape is a cancel.
    void timePickerKeys() {
        auto picking = pos::pickTime({.shown = QTime(7, 45)}, clock_);
        auto* picker = screen_->findChild<pos::TimePicker*>();
        QTest::mouseClick(picker->findChildren<QToolButton*>(QStringLiteral("up")).at(0),
                          Qt::LeftButton);
        QTest::mouseClick(picker->findChildren<QToolButton*>(QStringLiteral("down")).at(1),
                          Qt::LeftButton);
        QTest::keyClick(picker->hours(), Qt::Key_Return);
        QCOMPARE(QCoro::waitFor(std::move(picking)), OptionalTime(QTime(8, 44)));
        QTRY_VERIFY(!screen_->findChild<pos::TimePicker*>());

        auto cancelling = pos::pickTime({.onCancel = TimeCancel::nothing()}, clock_);
        QTest::keyClick(screen_->findChild<pos::TimePicker*>(), Qt::Key_Escape);
        QCOMPARE(QCoro::waitFor(std::move(cancelling)), OptionalTime());
    }

    void isMobileAt699And700() {
        QWidget screen;
        screen.resize(699, 400);
        QVERIFY(pos::isMobile(&screen));
        screen.resize(700, 400);
        QVERIFY(!pos::isMobile(&screen));
    }

private:
    pos::test::FakeClock clock_;
    std::unique_ptr<QWidget> screen_;
};

POS_TEST(DatePickerTest)
#include "date_picker_test.moc"
