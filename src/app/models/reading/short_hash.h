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

} // namespace detail

// A hash of a short text (a key, a name) from its first and last eight bytes (overlapping when
// shorter), eight at a time in between: a byte at a time made hashing most of the cost of a
// lookup.
inline std::size_t shortHash(std::string_view text) {
    using detail::loadBytes;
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
        hash = (hash ^ loadBytes(bytes, size)) * odd;
    }
    return hash ^ (hash >> 29);
}

// Whether `size` bytes at `a` and at `b` are the same, for short texts: compared eight bytes at
// a time (overlapping at the end), without the call a memcmp costs for each key of each record.
inline bool sameShortBytes(const char* a, const char* b, std::size_t size) {
    using detail::loadBytes;
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8)
            if (loadBytes(a + at, 8) != loadBytes(b + at, 8))
                return false;
        return loadBytes(a + size - 8, 8) == loadBytes(b + size - 8, 8);
    }
    if (size >= 4)
        return loadBytes(a, 4) == loadBytes(b, 4) &&
               loadBytes(a + size - 4, 4) == loadBytes(b + size - 4, 4);
    return loadBytes(a, size) == loadBytes(b, size);
}

} // namespace reading
