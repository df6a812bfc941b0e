#include "app/core/widgets/bar_chart.h"

#include "platform/ui/painted_texts.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace pos {
namespace {

constexpr int kGrowInMs = 300;
constexpr int kAspect = 3;
constexpr int kTickCount = 4;
constexpr int kMinimumHeight = 120;
constexpr qreal kBarShare = 0.5; // of each bar's slot
constexpr qreal kWidestBar = 48;
constexpr qreal kCornerRadius = 4;
constexpr int kBarGap = 6;

const QColor kGridColor{0xE0, 0xE0, 0xE0};

// The step between ticks: 1, 2, 2.5 or 5 times a power of ten, so that about four steps span
// the values.
double niceStep(double span) {
    const double raw = span / kTickCount;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double scaled = raw / magnitude;
    const double nice = scaled <= 1     ? 1
                        : scaled <= 2   ? 2
                        : scaled <= 2.5 ? 2.5
                        : scaled <= 5   ? 5
                                        : 10;
    return nice * magnitude;
}

// A tick as plain digits: no exponent, no trailing zeros, never "-0".
QString tickText(double value, double step) {
    int decimals = std::max(0, int(std::ceil(-std::log10(step) - 1e-9)));
    // 2.5 times a power of ten needs one digit more than its power.
    if (std::abs(std::round(step * std::pow(10.0, decimals)) - step * std::pow(10.0, decimals)) >
        1e-6)
        ++decimals;
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

BarChart::BarChart(QColor color, QWidget* parent)
    : QWidget(parent)
    , color_(std::move(color))
    , growIn_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("barChart"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    growIn_->setStartValue(0.0);
    growIn_->setEndValue(1.0);
    growIn_->setDuration(kGrowInMs);
    growIn_->setEasingCurve(QEasingCurve::OutCubic);
    connect(growIn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        growth_ = value.toReal();
        update();
    });
}

void BarChart::setRows(std::vector<BarChartRow> rows) {
    rows_ = std::move(rows);
    growIn_->stop();
    growth_ = 0;
    growIn_->start();
    update();
}

QStringList BarChart::labels() const {
    QStringList texts;
    for (const BarChartRow& row : rows_)
        texts << row.label;
    return texts;
}

std::vector<double> BarChart::heights() const {
    std::vector<double> values;
    values.reserve(rows_.size());
    for (const BarChartRow& row : rows_)
        values.push_back(row.value);
    return values;
}

QStringList BarChart::axisLabels() const {
    const Axis a = axis();
    QStringList texts;
    const int steps = int(std::lround((a.high - a.low) / a.step));
    for (int i = 0; i <= steps; ++i)
        texts << tickText(a.low + i * a.step, a.step);
    return texts;
}

// The baseline is always on the axis, so bars rise from 0 (and negative ones hang below it).
BarChart::Axis BarChart::axis() const {
    double low = 0;
    double high = 0;
    for (const BarChartRow& row : rows_) {
        low = std::min(low, row.value);
        high = std::max(high, row.value);
    }
    if (high - low <= 0)
        high = low + kTickCount;
    const double step = niceStep(high - low);
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

int BarChart::heightForWidth(int width) const {
    return width / kAspect;
}

QSize BarChart::sizeHint() const {
    return {kAspect * 2 * kMinimumHeight, 2 * kMinimumHeight};
}

QSize BarChart::minimumSizeHint() const {
    return {kAspect * kMinimumHeight, kMinimumHeight};
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPointSizeF(std::max<qreal>(8, small.pointSizeF() * 0.8));
    painter.setFont(small);
    const QFontMetrics metrics(small);

    const Axis a = axis();
    const QStringList ticks = axisLabels();
    int axisWidth = 0;
    for (const QString& tick : ticks)
        axisWidth = std::max(axisWidth, metrics.horizontalAdvance(tick));
    axisWidth += kBarGap;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Labels wider than a bar's slot (the dates of a week in a narrow chart) go on two rows, every
    // other one lower, so that each has two slots' room instead of ending in an ellipsis.
    int widestLabel = 0;
    for (const BarChartRow& row : rows_)
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(row.label));
    const qreal plotWidth = width() - axisWidth;
    const bool staggered =
        !rows_.empty() && widestLabel + kBarGap > plotWidth / qreal(rows_.size());
    const int labelHeight = metrics.height() * (staggered ? 2 : 1) + kBarGap;
    const QRectF plot = QRectF(rect()).adjusted(rtl ? 0 : axisWidth, metrics.height() / 2.0,
                                                rtl ? -axisWidth : 0, -labelHeight);
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const auto yOf = [&](double value) {
        return plot.bottom() - (value - a.low) / (a.high - a.low) * plot.height();
    };

    // Grid lines and their ticks at the start side.
    for (int i = 0; i < ticks.size(); ++i) {
        const qreal y = yOf(a.low + i * a.step);
        painter.setPen(QPen(kGridColor, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        const QRectF tickBox(rtl ? plot.right() + kBarGap : 0, y - metrics.height() / 2.0,
                             axisWidth - kBarGap, metrics.height());
        painted_texts::drawText(painter, tickBox,
                                Qt::AlignVCenter | Qt::AlignAbsolute | Qt::AlignRight, ticks[i]);
    }
    if (rows_.empty())
        return;

    const qreal slot = plot.width() / qreal(rows_.size());
    const qreal barWidth = std::min(slot * kBarShare, kWidestBar);
    const qreal baseline = yOf(0);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const qreal slotLeft = rtl ? plot.right() - (i + 1) * slot : plot.left() + i * slot;
        const qreal centre = slotLeft + slot / 2;
        const qreal top = baseline + (yOf(rows_[i].value) - baseline) * growth_;
        const QRectF bar(QPointF(centre - barWidth / 2, std::min(top, baseline)),
                         QPointF(centre + barWidth / 2, std::max(top, baseline)));
        if (bar.height() > 0) {
            QPainterPath path;
            path.addRoundedRect(bar, std::min(kCornerRadius, bar.height() / 2),
                                std::min(kCornerRadius, bar.height() / 2));
            painter.fillPath(path, color_);
        }
        painter.setPen(Qt::black);
        const qreal room = staggered ? 2 * slot : slot;
        const qreal lower = staggered && i % 2 == 1 ? metrics.height() : 0;
        const QRectF labelBox(centre - room / 2, plot.bottom() + kBarGap / 2.0 + lower, room,
                              metrics.height());
        painted_texts::drawText(painter, labelBox, Qt::AlignCenter,
                                metrics.elidedText(rows_[i].label, Qt::ElideRight, int(room)),
                                rows_[i].label);
    }
}

} // namespace pos
