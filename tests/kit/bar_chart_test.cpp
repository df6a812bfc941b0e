#include "app/core/widgets/bar_chart.h"
#include "support/core/test_registry.h"

#include <QImage>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The columns of a picture where the chart painted its bars' colour, with the height of each
// bar's colour there; one entry a bar, from the picture's left.
std::vector<int> barHeightsFromLeft(const QImage& image, const QColor& color) {
    std::vector<int> heights;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += image.pixelColor(x, y) == color;
        if (count > 0 && !inBar)
            heights.push_back(count);
        else if (count > 0)
            heights.back() = std::max(heights.back(), count);
        inBar = count > 0;
    }
    return heights;
}

} // namespace

class BarChartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One bar a row in the order given; rows with the same label stay two bars.
    void rowsInOrderWithDuplicates() {
        pos::BarChart chart(Qt::red);
        chart.setRows({{"2026-03-09", 4}, {"2026-03-10", 2.5}, {"2026-03-10", 0}});
        QCOMPARE(chart.labels(), (QStringList{"2026-03-09", "2026-03-10", "2026-03-10"}));
        QCOMPARE(chart.heights(), (std::vector<double>{4, 2.5, 0}));
        QCOMPARE(chart.color(), QColor(Qt::red));
        chart.setRows({});
        QVERIFY(chart.labels().isEmpty());
    }

    // The value axis spans the values from 0 in about four round steps, written as plain
    // numbers.
    void axisTicks_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<QStringList>("ticks");
        QTest::newRow("whole steps")
            << std::vector<double>{3, 20, 7} << QStringList{"0", "5", "10", "15", "20"};
        QTest::newRow("steps of 2.5")
            << std::vector<double>{10} << QStringList{"0", "2.5", "5", "7.5", "10"};
        QTest::newRow("small values")
            << std::vector<double>{0.4} << QStringList{"0", "0.1", "0.2", "0.3", "0.4"};
        QTest::newRow("large values")
            << std::vector<double>{1250000} << QStringList{"0", "500000", "1000000", "1500000"};
        QTest::newRow("below zero")
            << std::vector<double>{-2, 4} << QStringList{"-2", "0", "2", "4"};
        QTest::newRow("all zero") << std::vector<double>{0, 0}
                                  << QStringList{"0", "1", "2", "3", "4"};
        QTest::newRow("no rows") << std::vector<double>{} << QStringList{"0", "1", "2", "3", "4"};
    }
    void axisTicks() {
        QFETCH(std::vector<double>, values);
        QFETCH(QStringList, ticks);
        std::vector<pos::BarChartRow> rows;
        for (double value : values)
            rows.push_back({QStringLiteral("x"), value});
        pos::BarChart chart;
        chart.setRows(rows);
        QCOMPARE(chart.axisLabels(), ticks);
    }

    // Three times as wide as high in a layout; the bars grow in from nothing and stand at their
    // values once 300 ms have passed. Right to left, the first row's bar stands at the right.
    void growsInAndReadsFromTheStart() {
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        auto* column = new QVBoxLayout(&window);
        auto* chart = new pos::BarChart(pos::mainColor);
        column->addWidget(chart);
        column->addStretch(1);
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(chart->height(), chart->width() / 3);

        chart->setRows({{"a", 10}, {"b", 5}});
        QCOMPARE(chart->growth(), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(chart->growth(), 1.0, 2000);
        const std::vector<int> fromLeft =
            barHeightsFromLeft(chart->grab().toImage(), pos::mainColor);
        QCOMPARE(fromLeft.size(), size_t(2));
        QVERIFY2(std::abs(fromLeft[1] - 2 * fromLeft[0]) <= 2, "the right bar is twice the left");
    }
};

POS_TEST(BarChartTest)
#include "bar_chart_test.moc"
