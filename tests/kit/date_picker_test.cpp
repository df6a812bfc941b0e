#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/screen_layout.h"
#include "platform/ui/overlay_host.h"
#include "support/core/fake_clock.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <qcoro/qcorotask.h>

class DatePickerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        clock_ = pos::test::FakeClock();
        screen_ = std::make_unique<QWidget>();
        screen_->resize(800, 600);
        new pos::OverlayHost(screen_.get());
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
