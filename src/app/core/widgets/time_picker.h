#pragma once

#include "app/core/widgets/picker_cancel.h"
#include "app/core/widgets/picker_frame.h"
#include "platform/core/clock.h"

#include <QTime>
#include <optional>
#include <qcoro/qcorotask.h>

class QSpinBox;

namespace pos {

// The content of the time dialog: the hour (0 to 23) and the minute, read left to right as a
// time is written, opened on the time shown.
class TimePicker : public Picker<QTime> {
    Q_OBJECT
public:
    explicit TimePicker(QTime shown, QWidget* parent = nullptr);

    QSpinBox* hours() const { return hours_; }
    QSpinBox* minutes() const { return minutes_; }

protected:
    QTime picked() const override;

private:
    QSpinBox* hours_;
    QSpinBox* minutes_;
};

struct TimePickOptions {
    // The time the dialog opens on; the current time when none is given.
    std::optional<QTime> shown{};
    OnCancel<QTime> onCancel = OnCancel<QTime>::now();
};

// Asks for a time of day in a dialog over the main window. Gives the picked hour and minute, or
// what `onCancel` says when the user cancels (also when there is no window to ask in).
QCoro::Task<std::optional<QTime>> pickTime(TimePickOptions options, Clock& clock = Clock::system());

} // namespace pos
