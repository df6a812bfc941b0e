#pragma once

// Include in .cpp files only: it brings QtConcurrent and QCoro's futures.
#include <QtConcurrent/QtConcurrentRun>
#include <QtConcurrent/qtconcurrenttask.h>
#include <exception>
#include <memory>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <variant>

namespace pos {

namespace detail {

template <class Result> using Outcome = std::variant<std::exception_ptr, Result>;

// Starts the work on the pool. Outside the coroutine below: GCC 12 miscompiles a lambda that
// captures inside a coroutine's co_await.
template <class Work> auto startOnPool(Work work, int priority) {
    using Result = std::invoke_result_t<Work>;
    return QtConcurrent::task([work = std::move(work)]() mutable {
               auto done = std::make_shared<Outcome<Result>>();
               try {
                   done->template emplace<Result>(work());
               } catch (...) {
                   *done = std::current_exception();
               }
               return done;
           })
        .withPriority(priority)
        .spawn();
}

} // namespace detail

// Runs `work` on the shared thread pool and resumes the awaiting coroutine on its own thread with
// the result, or with the exception the work ended with. The work must touch no QObject of the
// awaiting thread, and own what it reads: the awaiting coroutine may be gone when it ends, in
// which case the result is dropped. Work of a higher `priority` starts before the work queued
// with a lower one.
template <class Work>
auto offThread(Work work, int priority = 0) -> QCoro::Task<std::invoke_result_t<Work>> {
    using Result = std::invoke_result_t<Work>;
    // Handed back through a shared pointer: the future copies what it holds, a list of records
    // included, and the records are moved out instead.
    auto future = detail::startOnPool(std::move(work), priority);
    const std::shared_ptr<detail::Outcome<Result>> outcome = co_await future;
    if (auto* error = std::get_if<std::exception_ptr>(outcome.get()))
        std::rethrow_exception(*error);
    co_return std::move(std::get<Result>(*outcome));
}

} // namespace pos
