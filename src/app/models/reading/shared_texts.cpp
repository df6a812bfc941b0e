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
// A field whose texts were found nowhere this many times, with none of them found by its hash in
// between, has its texts converted without a look until its count of misses wraps round and it
// looks again. A text found where the field's last one was leaves the count as it is, so that
// the field's fast path stays as short as it was.
constexpr std::uint8_t kMissesBeforeUnshared = 8;

// A few places for each hash, taken in turn by new texts: with one, the few texts of a record that
// met in a place took it from each other in every record. Each of a place's parts in a table of
// its own, so that the sizes of a hash's places are side by side, and looking through them reads
// one line until the bytes match in size; and so that a place is found from its number with no
// multiplication by the size of a hash's places.
constexpr std::size_t kPlaces = kSets * kWays;

struct Places {
    std::array<std::uint8_t, kPlaces> sizes{};
    std::array<std::uint8_t, kSets> next{};
    std::array<std::array<char, kLongestShared>, kPlaces> bytes;
    std::array<QString, kPlaces> texts;
};

// This thread's table once it has one, for the look at a field's last place: read without the
// check that the table below is made yet.
thread_local const Places* rememberedHere = nullptr;

Places& remembered() {
    thread_local const std::unique_ptr<Places> table = std::make_unique<Places>();
    rememberedHere = table.get();
    return *table;
}

[[gnu::always_inline]] inline bool holds(const Places& places, std::size_t place,
                                         std::string_view utf8) {
    return places.sizes[place] == utf8.size() &&
           sameShortBytes(places.bytes[place].data(), utf8.data(), utf8.size());
}

QString converted(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The text looked up by its hash, and remembered when it is not found; `at` is set to where it
// is, and counts the miss.
const QString& sharedTextByHash(std::string_view utf8, TextPlace& at) {
    const std::size_t index = shortHash(utf8) % kSets;
    Places& places = remembered();
    const std::size_t first = index * kWays;
    std::size_t way = 0;
    while (way < kWays && !holds(places, first + way, utf8))
        ++way;
    if (way == kWays) {
        way = places.next[index];
        places.next[index] = std::uint8_t((way + 1) % kWays);
        places.texts[first + way] = converted(utf8);
        places.sizes[first + way] = std::uint8_t(utf8.size());
        std::memcpy(places.bytes[first + way].data(), utf8.data(), utf8.size());
        ++at.misses;
    } else {
        at.misses = 0;
    }
    at.place = std::uint16_t(first + way);
    return places.texts[first + way];
}

// The text when it is not where the field's last one was.
[[gnu::noinline]] QString sharedTextElsewhere(std::string_view utf8, TextPlace& at) {
    if (utf8.empty() || utf8.size() > kLongestShared)
        return converted(utf8);
    if (at.misses >= kMissesBeforeUnshared && ++at.misses != 0)
        return converted(utf8);
    return sharedTextByHash(utf8, at);
}

} // namespace

// The look at the last place alone, which most texts of a list's fields end with: apart from the
// rest, it makes no call.
QString sharedText(std::string_view utf8, TextPlace& at) {
    if (const Places* places = rememberedHere) {
        const std::size_t place = at.place % kPlaces;
        // Only texts of 1 to kLongestShared bytes are remembered; a place never taken holds none.
        if (!utf8.empty() && holds(*places, place, utf8))
            return places->texts[place];
    }
    return sharedTextElsewhere(utf8, at);
}

QString sharedText(std::string_view utf8) {
    TextPlace at;
    return sharedText(utf8, at);
}

} // namespace reading
