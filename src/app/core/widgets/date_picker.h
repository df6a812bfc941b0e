#pragma once

#include "app/core/widgets/picker_cancel.h"
#include "app/core/widgets/picker_frame.h"
#include "platform/core/clock.h"

#include <QDateTime>
#include <optional>
#include <qcoro/qcorotask.h>

class QCalendarWidget;

namespace pos {

// The content of the date dialog: a calendar between a first and a last date, opened on the
// date shown. Enter or a double click on a day accepts it.
class DatePicker : public Picker<QDate> {
    Q_OBJECT
public:
    DatePicker(QDate shown, QDate first, QDate last, QWidget* parent = nullptr);

    QCalendarWidget* calendar() const { return calendar_; }

protected:
    QDate picked() const override;

private:
    QCalendarWidget* calendar_;
};

// The dates a date dialog offers, in days from today (negative: before today), taken from the
// clock when the dialog opens.
struct DaySpan {
    int first = 0;
    int last = 0;
    int shown = 0;

    // The date filters of the lists: from `days` back to today, opening on today.
    static DaySpan pastDays(int days) { return {-days, 0, 0}; }
    // A day to come: today to `days` ahead, opening on tomorrow.
    static DaySpan comingDays(int days) { return {0, days, 1}; }
};

// How far back the date filters of the lists reach.
inline constexpr int kDateFilterDays = 3600;

struct DatePickOptions {
    QDate first;
    QDate last;
    // The date the calendar opens on.
    QDate shown;
    OnCancel<QDateTime> onCancel = OnCancel<QDateTime>::now();

    static DatePickOptions within(const DaySpan& span, QDate today,
                                  OnCancel<QDateTime> onCancel = OnCancel<QDateTime>::now());
};

// Asks for a date in a dialog over the main window. Gives the picked day at its first moment, or
// what `onCancel` says when the user cancels (also when there is no window to ask in).
QCoro::Task<std::optional<QDateTime>> pickDate(DatePickOptions options,
                                               Clock& clock = Clock::system());

// The number of days the plain date dialog reaches back and ahead of today.
inline constexpr int kPickDateSpanDays = 21360;

// The plain date dialog: 21360 days either side of today, opening on today; a cancel gives the
// current date and time.
QCoro::Task<QDateTime> pickDate(Clock& clock = Clock::system());

} // namespace pos
