#include "platform/core/json/list_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace reading {
namespace list_scan {

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A bit for each byte of the block that is the character asked for: the first byte's the lowest.
class Block {
public:
    explicit Block(const char* bytes) {
#if defined(__SSE2__)
        for (int i = 0; i < 4; ++i)
            parts_[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
#else
        std::memcpy(bytes_, bytes, sizeof bytes_);
#endif
    }

    std::uint64_t matching(char c) const {
#if defined(__SSE2__)
        const __m128i wanted = _mm_set1_epi8(c);
        std::uint64_t mask = 0;
        for (int i = 0; i < 4; ++i)
            mask |=
                std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(parts_[i], wanted))))
                << (16 * i);
        return mask;
#else
        std::uint64_t mask = 0;
        for (int i = 0; i < 64; ++i)
            mask |= std::uint64_t(bytes_[i] == c) << i;
        return mask;
#endif
    }

    // The bytes that are `c` or `c` without its 0x20 bit: '{' and '[', '}' and ']'.
    std::uint64_t matchingEitherCase(char c) const {
        return matching(c) | matching(char(c & ~0x20));
    }

private:
#if defined(__SSE2__)
    __m128i parts_[4];
#else
    char bytes_[64];
#endif
};

// Each bit the parity of the bits up to and including it: set from an opening quote up to its
// closing one.
std::uint64_t prefixParity(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

} // namespace list_scan

using namespace list_scan;

void ListScan::walk(std::string_view stretch) {
    std::size_t at = 0;
    while (at < stretch.size() && !broken_) {
        if (opened_ == 0) {
            const char c = stretch[at++];
            ++walked_;
            if (c == '[') {
                opened_ = walked_;
                depth_ = 1;
            } else if (!isSpace(c)) {
                broken_ = true;
            }
            continue;
        }
        if (closed_ != 0) {
            walkAfterClosing(stretch.substr(at));
            walked_ += stretch.size() - at;
            return;
        }
        const std::size_t length = std::min<std::size_t>(64, stretch.size() - at);
        walkBlock(stretch.data() + at, length);
        at += length;
    }
}

void ListScan::walkAfterClosing(std::string_view bytes) {
    if (!std::all_of(bytes.begin(), bytes.end(), isSpace))
        broken_ = true;
}

void ListScan::walkBlock(const char* bytes, std::size_t length) {
    // A short block is read from a copy whose bytes past its end match nothing.
    char copy[64] = {};
    if (length < 64) {
        std::memcpy(copy, bytes, length);
        bytes = copy;
    }
    const Block block(bytes);
    const std::size_t base = walked_;
    walked_ += length;

    // A backslash escapes the byte after it unless it is escaped itself.
    std::uint64_t escaped = escapesNext_ ? 1 : 0;
    escapesNext_ = false;
    for (std::uint64_t backslashes = block.matching('\\'); backslashes != 0;
         backslashes &= backslashes - 1) {
        const int i = std::countr_zero(backslashes);
        if ((escaped >> i) & 1)
            continue;
        if (std::size_t(i) + 1 == length)
            escapesNext_ = true;
        else
            escaped |= std::uint64_t(1) << (i + 1);
    }
    const std::uint64_t quotes = block.matching('"') & ~escaped;
    const std::uint64_t inside = prefixParity(quotes) ^ (inString_ ? ~std::uint64_t(0) : 0);
    inString_ = (inside >> 63) != 0;

    const std::uint64_t outside = ~inside;
    const std::uint64_t opens = block.matchingEitherCase('{') & outside;
    const std::uint64_t closes = block.matchingEitherCase('}') & outside;
    const std::uint64_t commas = block.matching(',') & outside;
    if ((opens | closes) == 0) {
        if (depth_ == 1 && commas != 0) {
            lastComma_ = base + std::size_t(63 - std::countl_zero(commas));
            commas_ += std::size_t(std::popcount(commas));
        }
        return;
    }
    for (std::uint64_t marks = opens | closes | commas; marks != 0; marks &= marks - 1) {
        const int i = std::countr_zero(marks);
        const std::uint64_t bit = std::uint64_t(1) << i;
        if ((commas & bit) != 0) {
            if (depth_ == 1) {
                lastComma_ = base + std::size_t(i);
                ++commas_;
            }
        } else if ((opens & bit) != 0) {
            ++depth_;
        } else if (--depth_ == 0) {
            if (bytes[i] != ']') {
                broken_ = true;
                return;
            }
            closed_ = base + std::size_t(i);
            walkAfterClosing(std::string_view(bytes + i + 1, length - std::size_t(i) - 1));
            return;
        }
    }
}

} // namespace reading
