#pragma once

#include "app/core/constants/colors.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QVariantAnimation;

namespace pos {

// One bar: the text under it and the value it stands for.
struct BarChartRow {
    QString label;
    double value = 0;
};

// A bar chart of one series, drawn by hand: one bar a row, in the order given from the reading
// start, each with its label under it (rows that share a label stay bars of their own), and a
// value axis at the start side whose ticks are written as plain numbers ("0", "2.5", "10"). It
// keeps three times as wide as high. Each new set of rows grows in from the baseline over
// 300 ms. The chart and the reports build on it:
//
//     auto* chart = new pos::BarChart(pos::mainColor);
//     chart->setRows({{"2026-03-09", 4}, {"2026-03-10", 2.5}});
class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QColor color = mainColor, QWidget* parent = nullptr);

    void setRows(std::vector<BarChartRow> rows);

    // What the chart shows, in bar order: the labels under the bars, the values the bars stand
    // for once grown in, and the value axis' tick texts from the baseline up.
    QStringList labels() const;
    std::vector<double> heights() const;
    QStringList axisLabels() const;
    // How far the bars have grown in, from 0 to 1.
    qreal growth() const { return growth_; }
    QColor color() const { return color_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Axis {
        double low = 0;
        double high = 1;
        double step = 1;
    };
    Axis axis() const;

    QColor color_;
    std::vector<BarChartRow> rows_;
    QVariantAnimation* growIn_;
    qreal growth_ = 1;
};

} // namespace pos
