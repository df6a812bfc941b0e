#include "platform/core/huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace pos {

void preferHugePages(void* start, std::size_t length) {
    constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;
    const auto from = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t begin = (from + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t end = (from + length) & ~(hugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace pos
