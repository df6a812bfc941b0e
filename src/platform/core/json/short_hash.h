#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace reading {

namespace detail {

inline std::uint64_t loadBytes(const char* bytes, std::size_t size) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, size);
    return word;
}

// One to three bytes as a word, the same bytes always the same word for a given count: the first,
// the middle and the last one, read one at a time, as a copy of a count known only at run time is
// a call of memcpy.
inline std::uint64_t loadFewBytes(const char* bytes, std::size_t size) {
    const auto at = [bytes](std::size_t i) { return std::uint64_t(std::uint8_t(bytes[i])); };
    return at(0) | at(size / 2) << 8 | at(size - 1) << 16;
}

} // namespace detail

// A hash of a short text (a key, a name) from its first and last eight bytes (overlapping when
// shorter), eight at a time in between: a byte at a time made hashing most of the cost of a
// lookup. Always inline, as its call cost a fair part of its work.
[[gnu::always_inline]] inline std::size_t shortHash(std::string_view text) {
    using detail::loadBytes;
    using detail::loadFewBytes;
    constexpr std::uint64_t odd = 0x9E3779B97F4A7C15ull;
    const char* bytes = text.data();
    const std::size_t size = text.size();
    std::uint64_t hash = size * odd;
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8)
            hash = (hash ^ loadBytes(bytes + at, 8)) * odd;
        hash = (hash ^ loadBytes(bytes + size - 8, 8)) * odd;
    } else if (size >= 4) {
        hash = (hash ^ (loadBytes(bytes, 4) << 32 | loadBytes(bytes + size - 4, 4))) * odd;
    } else if (size > 0) {
        hash = (hash ^ loadFewBytes(bytes, size)) * odd;
    }
    return hash ^ (hash >> 29);
}

// Whether `size` bytes at `a` and at `b` are the same, for short texts: compared eight bytes at
// a time (overlapping at the end), without the call a memcmp costs for each key of each record.
// Always inline: called, it cost as much again as its comparisons.
[[gnu::always_inline]] inline bool sameShortBytes(const char* a, const char* b, std::size_t size) {
    using detail::loadBytes;
    using detail::loadFewBytes;
    if (size >= 8) {
        // The first word apart: most texts are compared in two words, with no loop.
        if (loadBytes(a, 8) != loadBytes(b, 8))
            return false;
        for (std::size_t at = 8; at + 8 < size; at += 8)
            if (loadBytes(a + at, 8) != loadBytes(b + at, 8))
                return false;
        return loadBytes(a + size - 8, 8) == loadBytes(b + size - 8, 8);
    }
    if (size >= 4)
        return loadBytes(a, 4) == loadBytes(b, 4) &&
               loadBytes(a + size - 4, 4) == loadBytes(b + size - 4, 4);
    return size == 0 || loadFewBytes(a, size) == loadFewBytes(b, size);
}

} // namespace reading
