#include "platform/core/task_launcher.h"

#include <QtGlobal>
#include <exception>

namespace pos {

namespace {

// The frame owns the task, so it lives until the task ends; the discarded outer task detaches.
QCoro::Task<> runLogged(QCoro::Task<> task, const char* what) {
    try {
        co_await std::move(task);
    } catch (const std::exception& error) {
        qWarning("%s: %s", what, error.what());
    } catch (...) {
        qWarning("%s: failed", what);
    }
}

} // namespace

void launch(QCoro::Task<> task, const char* what) {
    runLogged(std::move(task), what);
}

} // namespace pos
