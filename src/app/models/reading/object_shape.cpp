#include "app/models/reading/object_shape.h"

#include "app/models/reading/short_hash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace reading {

namespace {

// Shapes each thread remembers, each object with a choice of two places by a hash of its size
// and outer keys: a record kind takes the place of the one read the longest ago.
constexpr std::size_t kShapesKept = 64;
// A wider object is read with a shape of its own, so that no thread keeps its keys.
constexpr std::size_t kWidestKept = 256;

struct KeptShapes {
    std::array<std::unique_ptr<ObjectShape>, kShapesKept> shapes;
    std::array<std::uint64_t, kShapesKept> lastRead{};
    std::uint64_t reads = 0;
};

KeptShapes& keptShapes() {
    thread_local KeptShapes kept;
    return kept;
}

std::uint64_t shapeHash(const Members& members) {
    if (members.empty())
        return 0;
    const std::uint64_t hash = (members.size() * 0x9E3779B97F4A7C15ull) ^
                               shortHash(members.front().first) ^
                               (shortHash(members.back().first) * 0xC2B2AE3D27D4EB4Full);
    return hash ^ (hash >> 32);
}

} // namespace

ObjectShape& ObjectShape::acquire(const Members& members, std::unique_ptr<ObjectShape>& transient) {
    if (members.size() <= kWidestKept) {
        KeptShapes& kept = keptShapes();
        const std::uint64_t hash = shapeHash(members);
        const std::size_t places[] = {hash % kShapesKept, (hash / kShapesKept) % kShapesKept};
        // An object nested in one of the same keys shares its shape; one of other keys must not
        // relearn a shape that an outer object is still being read with.
        std::size_t chosen = kShapesKept;
        bool fits = false;
        for (const std::size_t place : places) {
            const auto& shape = kept.shapes[place];
            if (shape && shape->fits(members)) {
                chosen = place;
                fits = true;
                break;
            }
            if ((!shape || shape->users_ == 0) &&
                (chosen == kShapesKept || kept.lastRead[place] < kept.lastRead[chosen]))
                chosen = place;
        }
        if (chosen != kShapesKept) {
            auto& shape = kept.shapes[chosen];
            if (!shape)
                shape = std::make_unique<ObjectShape>();
            if (!fits)
                shape->learn(members);
            kept.lastRead[chosen] = ++kept.reads;
            ++shape->users_;
            return *shape;
        }
    }
    transient = std::make_unique<ObjectShape>();
    transient->learn(members);
    ++transient->users_;
    return *transient;
}

void ObjectShape::release() {
    --users_;
}

bool ObjectShape::fits(const Members& members) const {
    if (members.size() != keyEnds_.size())
        return false;
    std::uint32_t start = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string_view name = members[i].first;
        if (name.size() != keyEnds_[i] - start ||
            !sameShortBytes(name.data(), keyBytes_.data() + start, name.size()))
            return false;
        start = keyEnds_[i];
    }
    return true;
}

void ObjectShape::learn(const Members& members) {
    keyBytes_.clear();
    keyEnds_.clear();
    keyEnds_.reserve(members.size());
    for (const auto& [name, value] : members) {
        keyBytes_.append(name);
        keyEnds_.push_back(std::uint32_t(keyBytes_.size()));
    }
    std::size_t size = 8;
    while (size < members.size() * 2)
        size *= 2;
    byText_.assign(size, 0);
    for (std::uint32_t i = 0; i < members.size(); ++i) {
        const std::string_view name = key(i);
        std::size_t at = shortHash(name) & (size - 1);
        while (byText_[at] != 0 && key(byText_[at] - 1) != name)
            at = (at + 1) & (size - 1);
        byText_[at] = i + 1; // when the key repeats, its last member holds
    }
    textPlaces_.assign(members.size(), 0);
    // Readers ask for keys that are absent too.
    byAddress_.assign(2 * size, Asked());
    addressBits_ = std::countr_zero(2 * size);
    asked_ = 0;
}

std::string_view ObjectShape::key(std::uint32_t position) const {
    const std::uint32_t start = position == 0 ? 0 : keyEnds_[position - 1];
    return std::string_view(keyBytes_).substr(start, keyEnds_[position] - start);
}

std::uint32_t ObjectShape::search(std::string_view wanted) const {
    const std::size_t mask = byText_.size() - 1;
    for (std::size_t at = shortHash(wanted) & mask; byText_[at] != 0; at = (at + 1) & mask) {
        if (key(byText_[at] - 1) == wanted)
            return byText_[at] - 1;
    }
    return absent;
}

std::uint32_t ObjectShape::positionAskedAnew(const char* key) {
    const std::size_t mask = byAddress_.size() - 1;
    std::size_t at = firstPlaceOf(key);
    for (; byAddress_[at].key != nullptr; at = (at + 1) & mask) {
        if (byAddress_[at].key == key)
            return byAddress_[at].position;
    }
    const std::uint32_t found = search(key);
    // Kept at most half full, so that a search ends soon; a reader asking for ever more keys
    // starts it over.
    if (++asked_ > byAddress_.size() / 2) {
        std::fill(byAddress_.begin(), byAddress_.end(), Asked());
        asked_ = 1;
        at = firstPlaceOf(key);
    }
    byAddress_[at] = {key, found};
    return found;
}

} // namespace reading
