#include "app/core/widgets/time_picker.h"

#include "app/core/widgets/ask_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace pos {
namespace {

constexpr int kDigitsPoints = 26;

// A spin box that writes its number with two digits ("05"), as a clock does.
class TwoDigits : public QSpinBox {
public:
    TwoDigits(int maximum, int value) {
        setRange(0, maximum);
        setValue(value);
        setWrapping(true);
        setAlignment(Qt::AlignCenter);
        setButtonSymbols(QAbstractSpinBox::PlusMinus);
        QFont large = font();
        large.setPointSize(kDigitsPoints);
        setFont(large);
        setMinimumWidth(110);
    }

protected:
    QString textFromValue(int value) const override {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    }
};

} // namespace

TimePicker::TimePicker(QTime shown, QWidget* parent)
    : Picker<QTime>(parent)
    , hours_(new TwoDigits(23, shown.hour()))
    , minutes_(new TwoDigits(59, shown.minute())) {
    hours_->setObjectName(QStringLiteral("hours"));
    minutes_->setObjectName(QStringLiteral("minutes"));
    auto* clock = new QWidget;
    // A time reads hours first, on the left, also in a right-to-left screen.
    clock->setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(clock);
    auto* colon = new QLabel(QStringLiteral(":"));
    QFont large = colon->font();
    large.setPointSize(kDigitsPoints);
    colon->setFont(large);
    row->addWidget(hours_);
    row->addWidget(colon);
    row->addWidget(minutes_);
    setContent(clock);
    setFocusProxy(hours_);
}

QTime TimePicker::picked() const {
    return QTime(hours_->value(), minutes_->value());
}

QCoro::Task<std::optional<QTime>> pickTime(TimePickOptions options, Clock& clock) {
    const QTime shown = options.shown.value_or(clock.now().time());
    const std::optional<QTime> picked = co_await askInDialog(new TimePicker(shown));
    if (picked)
        co_return picked;
    co_return options.onCancel.answer(clock.now());
}

} // namespace pos
