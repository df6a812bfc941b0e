#include "app/core/constants/colors.h"
#include "app/core/functions/time_counter.h"
#include "support/core/test_registry.h"

#include <QTest>

class TimeCounterRuleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void minutesAndColour_data() {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("red");
        QTest::newRow("just now") << qint64(0) << 0 << false;
        QTest::newRow("59 s") << qint64(59'999) << 0 << false;
        QTest::newRow("30 min") << qint64(30 * 60'000) << 30 << false;
        QTest::newRow("30 min 59 s") << qint64(30 * 60'000 + 59'000) << 30 << false;
        QTest::newRow("31 min") << qint64(31 * 60'000) << 31 << true;
        QTest::newRow("a day") << qint64(24 * 3'600'000) << 1440 << true;
        QTest::newRow("90 s ahead") << qint64(-90'000) << -1 << false;
        QTest::newRow("59 s ahead") << qint64(-59'000) << 0 << false;
    }
    void minutesAndColour() {
        QFETCH(qint64, elapsedMs);
        QFETCH(int, minutes);
        QFETCH(bool, red);
        const QDateTime start(QDate(2024, 3, 7), QTime(10, 0));
        const int shown = pos::timeCounterMinutes(start, start.addMSecs(elapsedMs));
        QCOMPARE(shown, minutes);
        QCOMPARE(pos::timeCounterColor(shown), red ? pos::redColor : pos::greenColor);
    }

    void lastTickKeepsThePeriodOfFirstShowing_data() {
        QTest::addColumn<qint64>("sinceShownMs");
        QTest::addColumn<qint64>("tickMs");
        QTest::newRow("at showing") << qint64(0) << qint64(0);
        QTest::newRow("before the first tick") << qint64(59'999) << qint64(0);
        QTest::newRow("first tick") << qint64(60'000) << qint64(60'000);
        QTest::newRow("later") << qint64(185'000) << qint64(180'000);
        QTest::newRow("clock set back") << qint64(-5'000) << qint64(0);
    }
    void lastTickKeepsThePeriodOfFirstShowing() {
        QFETCH(qint64, sinceShownMs);
        QFETCH(qint64, tickMs);
        const QDateTime shown(QDate(2024, 3, 7), QTime(10, 0, 17));
        QCOMPARE(pos::timeCounterLastTick(shown, shown.addMSecs(sinceShownMs)),
                 shown.addMSecs(tickMs));
    }
};

POS_TEST(TimeCounterRuleTest)
#include "time_counter_rule_test.moc"
