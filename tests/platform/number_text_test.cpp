/*
 * Checks the text made of numbers: decimalText() is to give the shortest digits that read back as
 * the same double, with at least one decimal and no exponent, and integerText() plain digits with
 * a minus where negative.
 */
#include "platform/core/number_text.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <limits>

class NumberTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 14.0 << "14.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("negative whole") << -2.0 << "-2.0";
        QTest::newRow("fraction") << 12.5 << "12.5";
        // The sum is not the double nearest to 0.3, so "0.3" would read back as another value and
        // 17 digits are needed.
        QTest::newRow("shortest round trip") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("two decimals") << 30.25 << "30.25";
        QTest::newRow("large whole") << 1234567.0 << "1234567.0";
        // The longest text a double has.
        QTest::newRow("smallest negative") << -std::numeric_limits<double>::denorm_min()
                                           << QStringLiteral("-0.") + QString(323, '0') + "5";
    }
    void decimals() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(pos::decimalText(value), text);
    }

    void integers() {
        QCOMPARE(pos::integerText(42), QStringLiteral("42"));
        QCOMPARE(pos::integerText(-7), QStringLiteral("-7"));
    }
};

POS_TEST(NumberTextTest)
#include "number_text_test.moc"
