#include "app/models/reading/shared_texts.h"

#include "platform/core/json/short_hash.h"

#include <array>
#include <cstring>
#include <memory>

namespace reading {

namespace {

// Longer texts (descriptions, notes) seldom repeat and are converted each time, as is an empty
// one, which costs nothing.
constexpr std::size_t kLongestShared = 48;
constexpr std::size_t kSets = 128;
constexpr std::size_t kWays = 4;

// A few places for each hash, taken in turn by new texts: with one, the few texts of a record that
// met in a place took it from each other in every record. The sizes come first, so that looking
// through the places reads one line until the bytes match in size.
struct Set {
    std::array<std::uint8_t, kWays> sizes{};
    std::uint8_t next = 0;
    std::array<std::array<char, kLongestShared>, kWays> bytes;
    std::array<QString, kWays> texts;
};

using Sets = std::array<Set, kSets>;

Sets& remembered() {
    thread_local const std::unique_ptr<Sets> table = std::make_unique<Sets>();
    return *table;
}

[[gnu::always_inline]] inline bool holds(const Set& set, std::size_t way, std::string_view utf8) {
    return set.sizes[way] == utf8.size() &&
           sameShortBytes(set.bytes[way].data(), utf8.data(), utf8.size());
}

// The text looked up by its hash, and remembered when it is not found; `place` is set to where
// it is. Apart from the look at the last place, which most texts of a list's fields find their
// text at and which then saves no registers for this.
[[gnu::noinline]] const QString& sharedTextByHash(std::string_view utf8, std::uint16_t& place) {
    const std::size_t index = shortHash(utf8) % kSets;
    Set& set = remembered()[index];
    std::size_t way = 0;
    while (way < kWays && !holds(set, way, utf8))
        ++way;
    if (way == kWays) {
        way = set.next;
        set.next = std::uint8_t((way + 1) % kWays);
        set.texts[way] = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        set.sizes[way] = std::uint8_t(utf8.size());
        std::memcpy(set.bytes[way].data(), utf8.data(), utf8.size());
    }
    place = std::uint16_t(index * kWays + way);
    return set.texts[way];
}

} // namespace

QString sharedText(std::string_view utf8, std::uint16_t& place) {
    if (utf8.empty() || utf8.size() > kLongestShared)
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    if (const Set& last = remembered()[place / kWays % kSets]; holds(last, place % kWays, utf8))
        return last.texts[place % kWays];
    return sharedTextByHash(utf8, place);
}

QString sharedText(std::string_view utf8) {
    std::uint16_t place = 0;
    return sharedText(utf8, place);
}

} // namespace reading
