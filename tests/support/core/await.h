#pragma once

#include "platform/core/http/request_errors.h"

#include <QEventLoop>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

namespace pos::test {

// Runs the event loop until `task` ends and returns its value; its exception propagates (which
// QCoro::waitFor does not do: it would wait for ever).
template <class T> T await(QCoro::Task<T> task) {
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    const auto run = [&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = run();
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

// Runs the event loop until `task` ends; its exception propagates.
inline void await(QCoro::Task<> task) {
    const auto finish = [](QCoro::Task<> inner) -> QCoro::Task<bool> {
        co_await std::move(inner);
        co_return true;
    };
    await(finish(std::move(task)));
}

// How `task` failed in transport, or none when it ended with a reply.
template <class T> std::optional<TransportError::Kind> transportFailure(QCoro::Task<T> task) {
    try {
        await(std::move(task));
    } catch (const TransportError& error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace pos::test
