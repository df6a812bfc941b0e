#include "app/core/constants/colors.h"
#include "app/core/widgets/time_counter.h"
#include "support/core/fake_clock.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

QColor shownColour(const pos::TimeCounter& counter) {
    return counter.palette().color(QPalette::WindowText);
}

} // namespace

class TimeCounterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countsFromFirstShowing() {
        pos::test::FakeClock clock;
        const QDateTime start = clock.now().addSecs(-(30 * 60 + 59));
        pos::TimeCounter counter(start, clock);
        QCOMPARE(counter.minutes(), 0);
        QCOMPARE(counter.text(), QString());

        clock.advance(10s); // not shown yet: nothing counts
        counter.show();
        QCOMPARE(counter.text(), QStringLiteral("31"));
        QCOMPARE(shownColour(counter), pos::redColor);
    }

    void keepsItsOwnPeriod() {
        pos::test::FakeClock clock;
        QWidget screen;
        auto* first = new pos::TimeCounter(clock.now().addSecs(-(30 * 60 + 1)), clock, &screen);
        auto* second = new pos::TimeCounter(clock.now().addSecs(-(30 * 60 + 1)), clock);
        screen.show();
        QCOMPARE(first->text(), QStringLiteral("30"));
        QCOMPARE(shownColour(*first), pos::greenColor);

        clock.advance(20s);
        second->show(); // 30 min 21 s
        QCOMPARE(second->minutes(), 30);

        clock.advance(39s); // 59 s after the first showing: no tick yet
        QCOMPARE(first->minutes(), 30);
        clock.advance(1s); // the first counter's tick
        QCOMPARE(first->text(), QStringLiteral("31"));
        QCOMPARE(shownColour(*first), pos::redColor);
        QCOMPARE(second->minutes(), 30);
        clock.advance(20s); // the second's
        QCOMPARE(second->minutes(), 31);

        // Once off the screen, ticks change nothing.
        screen.hide();
        clock.advance(5min);
        QCOMPARE(first->minutes(), 31);
        delete second;
        clock.advance(1min);
    }

    void futureStartShowsMinusOneInGreen() {
        pos::test::FakeClock clock;
        pos::TimeCounter counter(clock.now().addSecs(90), clock);
        counter.show();
        QCOMPARE(counter.text(), QStringLiteral("-1"));
        QCOMPARE(shownColour(counter), pos::greenColor);
    }
};

POS_TEST(TimeCounterTest)
#include "time_counter_test.moc"
