#pragma once

#include "platform/core/clock.h"

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorofwd.h>

class QCalendarWidget;

namespace pos {

// The content of the date dialog: a calendar and its two buttons. It reports once, with the
// picked day or with nothing when cancelled or closed unanswered.
class DatePicker : public QWidget {
    Q_OBJECT
public:
    DatePicker(QDate initial, QDate first, QDate last, QWidget* parent = nullptr);
    ~DatePicker() override;

    void setOnDone(std::function<void(std::optional<QDate>)> done) { done_ = std::move(done); }
    QCalendarWidget* calendar() const { return calendar_; }

private:
    void finish(std::optional<QDate> picked);
    void report(std::optional<QDate> picked);

    QCalendarWidget* calendar_;
    std::function<void(std::optional<QDate>)> done_;
};

// The number of days the date dialog reaches back and ahead of today.
inline constexpr int kPickDateSpanDays = 21360;

// Asks for a date in a dialog over the main window, starting at today. Gives the picked day at
// its first moment, or the current date and time when the user cancels.
QCoro::Task<QDateTime> pickDate(Clock& clock = Clock::system());

} // namespace pos
