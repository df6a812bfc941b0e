#include "app/core/widgets/time_picker.h"

#include "app/core/widgets/ask_picker.h"
#include "app/core/widgets/interface_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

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
        // Its own arrows are too small to tap; large ones stand above and below it.
        setButtonSymbols(QAbstractSpinBox::NoButtons);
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

// The number with a large arrow above that counts up and one below that counts down.
QWidget* withArrows(QSpinBox* digits) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto arrow = [digits](const char* icon, bool up) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(up ? "up" : "down"));
        button->setAutoRaise(true);
        button->setIcon(materialIcon(QString::fromLatin1(icon), Qt::black, 36));
        button->setIconSize(QSize(36, 36));
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, digits, [digits, up] {
            if (up)
                digits->stepUp();
            else
                digits->stepDown();
        });
        return button;
    };
    layout->addWidget(arrow("keyboard_arrow_up", true), 0, Qt::AlignHCenter);
    layout->addWidget(digits);
    layout->addWidget(arrow("keyboard_arrow_down", false), 0, Qt::AlignHCenter);
    return column;
}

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
    row->addWidget(withArrows(hours_));
    row->addWidget(colon);
    row->addWidget(withArrows(minutes_));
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
