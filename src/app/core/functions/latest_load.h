#pragma once

#include "platform/core/observable.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <variant>

namespace pos {

// What a failed load does to the screen's loading state: its indicator stops, or it stays until
// a later load succeeds.
enum class FailedLoad { endsLoading, keepsLoading };

// What started a load. A search that runs as the user types tells no one of its failure (the log
// keeps it): an alert would take the keys that follow, and the next key searches again anyway.
enum class LoadCause { request, typing };

// The loads of one list on a screen (its search, its reloads), by one rule: only the reply of
// the latest request is shown, and each failed load tells the user once (a retry that fails
// again is told again), with a clear message in an error alert and the failure's detail in the
// log. Keep one as a member of the controller for each list it loads:
//
//     pos::LatestLoad recordsLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الحركات"),
//                                   .isLoading = &isLoading}};
//     QCoro::Task<> getRecords() {
//         auto show = [this](std::vector<Record> rows) { records.set(std::move(rows)); };
//         co_await recordsLoad_.run(InventoryRemoteDatasource().getInventoryTransactions(q), show);
//     }
//
// `show` runs only while the load is alive and still the latest, so it may use the controller
// freely; nothing else in the coroutine may touch the controller after the co_await, unless it
// gave true (a load in steps goes on to its next step only then). Name the lambda before the
// co_await: GCC 12 miscompiles one written inside the awaited expression.
class LatestLoad : public QObject {
    Q_OBJECT
public:
    struct Options {
        // The alert's text when the latest load fails.
        QString failureMessage{};
        // Set while the latest load runs, cleared once its reply is shown; it must live as long
        // as this object (a member of the same controller).
        Observable<bool>* isLoading = nullptr;
        FailedLoad onFailure = FailedLoad::endsLoading;
        // Runs after the latest load failed, for a screen that stops showing the list it held
        // (it must live as long as this object too).
        std::function<void()> onFailed{};
        // Set while the latest request runs, cleared once it is answered, whatever the answer:
        // a search button disabled by it takes no second tap, yet a failed search can be sent
        // again while the loading state stays.
        Observable<bool>* isRunning = nullptr;
    };

    explicit LatestLoad(Options options, QObject* parent = nullptr);

    // Awaits `request` as the latest load and hands its result to `show`. An older request's
    // reply, or its failure, is dropped and leaves the loading state to the newer one. Gives
    // whether `show` ran and the controller is still there, so that a coroutine may go on to
    // its next step; never throws.
    template <typename T, typename Show>
    QCoro::Task<bool> run(QCoro::Task<T> request, Show show, LoadCause cause = LoadCause::request);

    // Drops the load on its way as a newer one would, without starting one: its reply or its
    // failure is neither shown nor told, and the loading state ends (the list it would have
    // filled no longer applies).
    void dropRunning();

    // Whether a load has started and not yet been answered.
    bool isRunning() const { return running_; }

private:
    void setRunning(bool running);
    quint64 begin();
    bool isLatest(quint64 load) const { return load == latest_; }
    void finished();
    void failed(const std::exception_ptr& failure, LoadCause cause);
    void dropped(const std::exception_ptr& failure) const;

    Options options_;
    quint64 latest_ = 0;
    bool running_ = false;
};

template <typename T, typename Show>
QCoro::Task<bool> LatestLoad::run(QCoro::Task<T> request, Show show, LoadCause cause) {
    QPointer<LatestLoad> self(this);
    const quint64 load = begin();
    using Held = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Held> result;
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(request);
            result.emplace();
        } else {
            result.emplace(co_await std::move(request));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) // the screen has gone: nobody is left to tell
        co_return false;
    if (!self->isLatest(load)) {
        self->dropped(failure);
        co_return false;
    }
    if (failure) {
        self->failed(failure, cause);
        co_return false;
    }
    if constexpr (std::is_void_v<T>)
        show();
    else
        show(std::move(*result));
    if (!self)
        co_return false;
    self->finished();
    co_return true;
}

} // namespace pos
