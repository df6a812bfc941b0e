#pragma once

#include "platform/core/freed_memory.h"
#include "platform/core/observable.h"

#include <QThreadPool>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace pos {

// A list whose records take this much in themselves, besides what they point to, is a long one.
inline constexpr std::size_t kLongListBytes = std::size_t(1) << 20;

// Shows `records` in place of the list's records and frees the replaced ones on the pool: tens
// of thousands of records take the window's thread milliseconds to free, and nothing of the
// window holds them once the list has changed. After a long list, what the heaps hold free goes
// back to the system once lists stop coming. The views hear of it as of any edit.
template <typename T>
void replaceFreeingOnPool(Observable<std::vector<T>>& list, std::vector<T> records) {
    std::vector<T> replaced;
    list.edit([&records, &replaced](std::vector<T>& value) {
        replaced.swap(value);
        value = std::move(records);
    });
    // A long list leaves the heaps with room: what the records it replaced held, or what its
    // reply, its decoding and its reading used for a while.
    const bool longList = std::max(replaced.size(), list().size()) * sizeof(T) >= kLongListBytes;
    QThreadPool::globalInstance()->start([old = std::move(replaced)]() mutable { old = {}; });
    if (longList)
        handBackFreedMemoryWhenQuiet();
}

} // namespace pos
