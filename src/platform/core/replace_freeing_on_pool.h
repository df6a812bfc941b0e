#pragma once

#include "platform/core/observable.h"

#include <QThreadPool>
#include <utility>
#include <vector>

namespace pos {

// Shows `records` in place of the list's records and frees the replaced ones on the pool: tens
// of thousands of records take the window's thread milliseconds to free, and nothing of the
// window holds them once the list has changed. The views hear of it as of any edit.
template <typename T>
void replaceFreeingOnPool(Observable<std::vector<T>>& list, std::vector<T> records) {
    std::vector<T> replaced;
    list.edit([&records, &replaced](std::vector<T>& value) {
        replaced.swap(value);
        value = std::move(records);
    });
    QThreadPool::globalInstance()->start([old = std::move(replaced)]() mutable { old = {}; });
}

} // namespace pos
