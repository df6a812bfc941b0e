#include "app/models/reading/shared_texts.h"

#include "app/models/reading/short_hash.h"

#include <array>
#include <memory>

namespace reading {

namespace {

// Longer texts (descriptions, notes) seldom repeat and are converted each time, as is an empty
// one, which costs nothing.
constexpr std::size_t kLongestShared = 48;
constexpr std::size_t kRemembered = 512;

struct Remembered {
    std::uint8_t size = 0;
    char bytes[kLongestShared];
    QString text;
};

// One slot for each hash: a text whose slot is taken by another replaces it.
using Slots = std::array<Remembered, kRemembered>;

Slots& remembered() {
    thread_local const std::unique_ptr<Slots> table = std::make_unique<Slots>();
    return *table;
}

} // namespace

QString sharedText(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > kLongestShared)
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    Remembered& slot = remembered()[shortHash(utf8) % kRemembered];
    if (slot.size == utf8.size() && sameShortBytes(slot.bytes, utf8.data(), utf8.size()))
        return slot.text;
    slot.text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    slot.size = std::uint8_t(utf8.size());
    std::memcpy(slot.bytes, utf8.data(), utf8.size());
    return slot.text;
}

} // namespace reading
