#pragma once

#include "app/core/widgets/picker_frame.h"
#include "platform/ui/overlay_host.h"

#include <QObject>
#include <QPointer>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

namespace pos {
namespace detail {

// Wakes the coroutine waiting for a picker; it lives in the coroutine, so the answer arrives
// even when the dialog is already gone.
class PickerAnswered : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void given();
};

} // namespace detail

// Shows `picker` in a dialog over the main window and waits for its answer: the value accepted,
// or nothing when it was cancelled or when there is no window to ask in.
template <typename T> QCoro::Task<std::optional<T>> askInDialog(Picker<T>* picker) {
    OverlayHost* host = OverlayHost::instance();
    if (!host) {
        delete picker;
        co_return std::nullopt;
    }
    detail::PickerAnswered answered;
    std::optional<T> answer;
    auto wake = qCoro(&answered, &detail::PickerAnswered::given);
    QPointer<detail::PickerAnswered> to(&answered);
    auto done = [to, &answer](std::optional<T> given) {
        if (!to)
            return;
        answer = std::move(given);
        Q_EMIT to->given();
    };
    picker->setOnDone(done);
    host->showDialog(picker);
    co_await std::move(wake);
    co_return answer;
}

} // namespace pos
