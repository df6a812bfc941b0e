/*
 * Asks for a day in a calendar dialog and turns the answer into a date and time. Both pickDate()
 * forms are coroutines that suspend while the dialog is open; the plain one builds its options
 * from a fixed span and awaits the other. The clock is held by reference, so it must outlive the
 * dialog.
 */
#include "app/core/widgets/date_picker.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/ask_picker.h"

#include <QCalendarWidget>

namespace pos {

DatePicker::DatePicker(QDate shown, QDate first, QDate last, QWidget* parent)
    : Picker<QDate>(parent)
    , calendar_(new QCalendarWidget) {
    // The range goes first, because the calendar keeps its selected date within the range in
    // force.
    calendar_->setDateRange(first, last);
    calendar_->setSelectedDate(shown);
    calendar_->setGridVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QPalette themed = calendar_->palette();
    themed.setColor(QPalette::Highlight, mainColor);
    calendar_->setPalette(themed);
    connect(calendar_, &QCalendarWidget::activated, this, [this] { accept(); });
    setContent(calendar_);
}

QDate DatePicker::picked() const {
    return calendar_->selectedDate();
}

DatePickOptions DatePickOptions::within(const DaySpan& span, QDate today,
                                        OnCancel<QDateTime> onCancel) {
    // With today the 10th, a span of {0, 5, 1} offers the 10th to the 15th and opens on the 11th.
    return {today.addDays(span.first), today.addDays(span.last), today.addDays(span.shown),
            std::move(onCancel)};
}

QCoro::Task<std::optional<QDateTime>> pickDate(DatePickOptions options, Clock& clock) {
    const std::optional<QDate> picked =
        co_await askInDialog(new DatePicker(options.shown, options.first, options.last));
    if (picked)
        co_return QDateTime(*picked, QTime(0, 0));
    // The clock is read after the dialog closes, not when it opened.
    co_return options.onCancel.answer(clock.now());
}

QCoro::Task<QDateTime> pickDate(Clock& clock) {
    const QDate today = clock.now().date();
    const auto span = DaySpan{-kPickDateSpanDays, kPickDateSpanDays, 0};
    const std::optional<QDateTime> answer =
        co_await pickDate(DatePickOptions::within(span, today), clock);
    co_return answer.value_or(clock.now());
}

} // namespace pos
