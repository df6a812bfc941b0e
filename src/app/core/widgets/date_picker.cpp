#include "app/core/widgets/date_picker.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/buttons.h"
#include "platform/ui/overlay_host.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <qcoro/qcorosignal.h>

namespace pos {
namespace {

// Carries the picker's answer to the waiting coroutine; it lives in the coroutine, so the answer
// arrives even when the dialog is already gone.
class Answer : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void given(std::optional<QDate> picked);
};

} // namespace

DatePicker::DatePicker(QDate initial, QDate first, QDate last, QWidget* parent)
    : QWidget(parent)
    , calendar_(new QCalendarWidget(this)) {
    calendar_->setDateRange(first, last);
    calendar_->setSelectedDate(initial);
    calendar_->setGridVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QPalette themed = calendar_->palette();
    themed.setColor(QPalette::Highlight, mainColor);
    calendar_->setPalette(themed);

    auto* cancel = new textButton(
        {.text = QStringLiteral("إلغاء"), .onPressed = [this] { finish(std::nullopt); }});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* ok = new textButton({.text = QStringLiteral("حسنًا"),
                               .onPressed = [this] { finish(calendar_->selectedDate()); }});
    ok->setObjectName(QStringLiteral("okButton"));
    Overlay::markPrimary(ok);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* column = new QVBoxLayout(this);
    column->addWidget(calendar_);
    column->addLayout(buttons);
}

// Closed from outside (a tap beside the dialog) counts as cancelled.
DatePicker::~DatePicker() {
    report(std::nullopt);
}

void DatePicker::finish(std::optional<QDate> picked) {
    report(picked);
    Overlay::closeContaining(this);
}

void DatePicker::report(std::optional<QDate> picked) {
    if (const auto done = std::exchange(done_, nullptr))
        done(picked);
}

QCoro::Task<QDateTime> pickDate(Clock& clock) {
    OverlayHost* host = OverlayHost::instance();
    if (!host) // no window to ask in: the same as a cancelled dialog
        co_return clock.now();
    const QDate today = clock.now().date();
    auto* picker =
        new DatePicker(today, today.addDays(-kPickDateSpanDays), today.addDays(kPickDateSpanDays));
    Answer answer;
    auto answered = qCoro(&answer, &Answer::given);
    QPointer<Answer> to(&answer);
    auto done = [to](std::optional<QDate> picked) {
        if (to)
            Q_EMIT to->given(picked);
    };
    picker->setOnDone(done);
    host->showDialog(picker);

    const std::optional<QDate> picked = co_await std::move(answered);
    if (picked)
        co_return QDateTime(*picked, QTime(0, 0));
    co_return clock.now();
}

} // namespace pos

#include "date_picker.moc"
