#include "app/core/functions/dates.h"
#include "app/core/functions/layout.h"
#include "support/core/test_registry.h"

#include <QLocale>
#include <QTest>
#include <limits>

class DatesLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void getDateIgnoresTimeAndLocale() {
        // An Arabic default locale must not turn the digits Eastern.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        QCOMPARE(pos::getDate(QDateTime(QDate(2024, 3, 7), QTime(23, 59))),
                 QStringLiteral("2024-03-07"));
        QCOMPARE(pos::getDate(QDate(987, 12, 1)), QStringLiteral("0987-12-01"));
        QLocale::setDefault(before);
    }

    // Times show on a twelve-hour clock with the Arabic marks and Latin digits, whatever the
    // default locale.
    void shortTime() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        QCOMPARE(pos::shortTime(QTime(0, 0)), QStringLiteral("12:00 ص"));
        QCOMPARE(pos::shortTime(QTime(9, 5)), QStringLiteral("9:05 ص"));
        QCOMPARE(pos::shortTime(QTime(14, 30)), QStringLiteral("2:30 م"));
        QLocale::setDefault(before);
    }

    void isSameDate_data() {
        QTest::addColumn<QDateTime>("a");
        QTest::addColumn<QDateTime>("b");
        QTest::addColumn<bool>("same");
        const QDate day(2024, 3, 7);
        QTest::newRow("start and end of a day")
            << QDateTime(day, QTime(0, 0)) << QDateTime(day, QTime(23, 59)) << true;
        QTest::newRow("a year apart")
            << QDateTime(day, QTime(9, 0)) << QDateTime(day.addYears(-1), QTime(9, 0)) << false;
        QTest::newRow("a month apart")
            << QDateTime(day, QTime(9, 0)) << QDateTime(day.addMonths(1), QTime(9, 0)) << false;
        QTest::newRow("next day") << QDateTime(day, QTime(23, 59))
                                  << QDateTime(day.addDays(1), QTime(0, 0)) << false;
    }
    void isSameDate() {
        QFETCH(QDateTime, a);
        QFETCH(QDateTime, b);
        QFETCH(bool, same);
        QCOMPARE(pos::isSameDate(a, b), same);
        QCOMPARE(pos::isSameDate(b, a), same);
    }

    void narrowBelow700_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("narrow");
        QTest::newRow("699") << qreal(699) << true;
        QTest::newRow("699.9") << qreal(699.9) << true;
        QTest::newRow("700") << qreal(700) << false;
        QTest::newRow("1920") << qreal(1920) << false;
        QTest::newRow("not a number") << std::numeric_limits<qreal>::quiet_NaN() << false;
    }
    void narrowBelow700() {
        QFETCH(qreal, width);
        QFETCH(bool, narrow);
        QCOMPARE(pos::isMobileWidth(width), narrow);
    }
};

POS_TEST(DatesLayoutTest)
#include "dates_layout_test.moc"
