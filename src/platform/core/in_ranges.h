#pragma once

#include <cstddef>
#include <functional>

namespace pos {

// Calls `work(begin, end)` on consecutive ranges that cover [0, count): a long run on several
// threads of the shared pool and on this one, a short one here. Returns when every range is done.
// The ranges run at once, so `work` may only write what belongs to its own range, and must not
// throw.
void inRanges(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work);

} // namespace pos
