#include "platform/core/in_ranges.h"

#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <vector>

namespace pos {

void inRanges(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work) {
    // A range is worth handing to another thread when it holds this many items.
    constexpr std::size_t rangeSize = 64;
    if (count <= 2 * rangeSize) {
        work(0, count);
        return;
    }
    std::vector<std::size_t> starts;
    for (std::size_t start = 0; start < count; start += rangeSize)
        starts.push_back(start);
    // The calling thread takes ranges too, so this never waits on a pool that is all busy.
    QtConcurrent::blockingMap(
        starts, [&](std::size_t start) { work(start, std::min(count, start + rangeSize)); });
}

} // namespace pos
