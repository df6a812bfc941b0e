#include "app/core/functions/dates.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/time_picker.h"
#include "platform/ui/overlay_host.h"
#include "support/core/fake_clock.h"
#include "support/core/test_registry.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

using Range = std::pair<std::optional<QDate>, std::optional<QDate>>;

void pressButton(QWidget* in, const char* name) {
    QTest::mouseClick(in->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

} // namespace

class DateRangeFilterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        clock_ = pos::test::FakeClock();
        searches_.clear();
        changes_ = 0;
        screen_ = std::make_unique<QWidget>();
        screen_->resize(900, 600);
        new QVBoxLayout(screen_.get());
        new pos::OverlayHost(screen_.get(), pos::test::overlayClock());
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
    }
    void cleanup() { screen_.reset(); }

    // Picking a date only shows it; "بحث" hands both dates over, once per press.
    void pickingLoadsNothingAndSearchHandsBoth() {
        auto* filter = make({.from = today(), .to = today()});
        QCOMPARE(filter->fromBox()->text(), QStringLiteral("2024-03-07"));
        pick(filter->fromBox(), QDate(2024, 3, 1));
        pick(filter->toBox(), QDate(2024, 3, 5));
        QCOMPARE(filter->fromBox()->text(), QStringLiteral("2024-03-01"));
        QCOMPARE(filter->toBox()->text(), QStringLiteral("2024-03-05"));
        QCOMPARE(changes_, 2);
        QVERIFY(searches_.isEmpty());

        QTest::mouseClick(filter->searchButton(), Qt::LeftButton);
        QCOMPARE(searches_, (QList<Range>{{QDate(2024, 3, 1), QDate(2024, 3, 5)}}));
    }

    // The dialog offers the span the screen gives, opening on today.
    void opensOnItsSpan() {
        auto* filter = make({.span = pos::DaySpan::pastDays(pos::kDateFilterDays)});
        QTest::mouseClick(filter->toBox(), Qt::LeftButton);
        auto* picker = screen_->findChild<pos::DatePicker*>();
        QVERIFY(picker);
        QCOMPARE(picker->calendar()->minimumDate(), today().addDays(-3600));
        QCOMPARE(picker->calendar()->maximumDate(), today());
        QCOMPARE(picker->calendar()->selectedDate(), today());
        pressButton(picker, "cancelButton");
        waitClosed();
    }

    // A cancelled "من" clears the date (the box shows its caption again) or gives today, by the
    // screen's rule; either way nothing is searched.
    void aCancelClearsOrGivesToday_data() {
        QTest::addColumn<bool>("clears");
        QTest::newRow("clears") << true;
        QTest::newRow("gives today") << false;
    }
    void aCancelClearsOrGivesToday() {
        QFETCH(bool, clears);
        auto* filter = make(
            {.from = QDate(2024, 1, 1),
             .onCancel = clears ? pos::OnCancel<QDate>::nothing() : pos::OnCancel<QDate>::now(),
             .captions = false});
        QCOMPARE(filter->toBox()->text(), QStringLiteral("الي تاريخ"));
        QTest::mouseClick(filter->fromBox(), Qt::LeftButton);
        pressButton(screen_->findChild<pos::DatePicker*>(), "cancelButton");
        waitClosed();
        QCOMPARE(changes_, 1);
        QCOMPARE(filter->from(), clears ? std::nullopt : std::optional(today()));
        QCOMPARE(filter->fromBox()->text(),
                 clears ? QStringLiteral("من تاريخ") : QStringLiteral("2024-03-07"));
        QVERIFY(searches_.isEmpty());
        QTest::mouseClick(filter->searchButton(), Qt::LeftButton);
        QCOMPARE(searches_, (QList<Range>{{filter->from(), std::nullopt}}));
    }

    // With time boxes, a cancel gives 0:00 at the start and the current time at the end.
    void timeBoxes() {
        auto* filter =
            make({.from = today(), .to = today(), .fromTime = QTime(0, 0), .toTime = QTime(12, 0)});
        QCOMPARE(filter->fromTimeBox()->text(), QStringLiteral("12:00 ص"));
        QTest::mouseClick(filter->fromTimeBox(), Qt::LeftButton);
        auto* picker = screen_->findChild<pos::TimePicker*>();
        QVERIFY(picker);
        QCOMPARE(picker->hours()->value(), 12); // opens on now
        picker->hours()->setValue(9);
        picker->minutes()->setValue(5);
        pressButton(picker, "okButton");
        waitClosed();
        QCOMPARE(filter->fromTime(), std::optional(QTime(9, 5)));
        QCOMPARE(filter->fromTimeBox()->text(), QStringLiteral("9:05 ص"));

        clock_.advance(std::chrono::minutes(90));
        for (QPushButton* box : {filter->fromTimeBox(), filter->toTimeBox()}) {
            QTest::mouseClick(box, Qt::LeftButton);
            pressButton(screen_->findChild<pos::TimePicker*>(), "cancelButton");
            waitClosed();
        }
        QCOMPARE(filter->toTime(), std::optional(QTime(13, 30)));
        QCOMPARE(filter->fromTime(), std::optional(QTime(0, 0)));
        QVERIFY(searches_.isEmpty());
    }

    // The screen may leave while a dialog is open: a late answer finds no filter.
    void leavingWithTheDialogOpen() {
        auto* filter = make({});
        QTest::mouseClick(filter->fromBox(), Qt::LeftButton);
        auto* picker = screen_->findChild<pos::DatePicker*>();
        QVERIFY(picker);
        delete filter;
        pressButton(picker, "okButton");
        waitClosed();
        QCOMPARE(changes_, 0);
    }

private:
    QDate today() const { return clock_.now().date(); }

    // Until the dialog is gone, not only closed, so that the next one found is the next one.
    void waitClosed() {
        QTRY_VERIFY(!screen_->findChild<pos::DatePicker*>() &&
                    !screen_->findChild<pos::TimePicker*>());
    }

    pos::DateRangeFilter* make(pos::DateRangeFilterOptions options) {
        options.onChanged = [this] { ++changes_; };
        options.onSearch = [this](std::optional<QDate> from, std::optional<QDate> to) {
            searches_.append({from, to});
        };
        auto* filter = new pos::DateRangeFilter(std::move(options), screen_.get(), clock_);
        screen_->layout()->addWidget(filter);
        return filter;
    }

    void pick(QPushButton* box, QDate date) {
        QTest::mouseClick(box, Qt::LeftButton);
        auto* picker = screen_->findChild<pos::DatePicker*>();
        QVERIFY(picker);
        picker->calendar()->setSelectedDate(date);
        pressButton(picker, "okButton");
        waitClosed();
        QCOMPARE(box->text(), pos::getDate(date));
    }

    pos::test::FakeClock clock_;
    std::unique_ptr<QWidget> screen_;
    QList<Range> searches_;
    int changes_ = 0;
};

POS_TEST(DateRangeFilterTest)
#include "date_range_filter_test.moc"
#include "support/ui/overlays.h"
