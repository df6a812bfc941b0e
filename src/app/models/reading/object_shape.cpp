#include "app/models/reading/object_shape.h"

#include "platform/core/json/short_hash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace reading {

namespace {

// Shapes each thread remembers, each object with a choice of two places by a hash of its size
// and first key: a record kind takes the place of the one read the longest ago.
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

// By the object's size and first key, which are known before its members are walked.
std::uint64_t shapeHash(std::size_t size, std::string_view firstKey) {
    if (size == 0)
        return 0;
    const std::uint64_t hash = (size * 0x9E3779B97F4A7C15ull) ^ shortHash(firstKey);
    return hash ^ (hash >> 32);
}

} // namespace

ObjectShape& ObjectShape::acquire(const Value& object, Values& values,
                                  std::unique_ptr<ObjectShape>& transient) {
    if (const std::size_t size = object.size(); size <= kWidestKept) {
        KeptShapes& kept = keptShapes();
        const std::uint64_t hash = shapeHash(size, object.firstKey());
        const std::size_t places[] = {hash % kShapesKept, (hash / kShapesKept) % kShapesKept};
        // An object nested in one of the same keys shares its shape; one of other keys must not
        // relearn a shape that an outer object is still being read with.
        std::size_t chosen = kShapesKept;
        bool fits = false;
        for (const std::size_t place : places) {
            const auto& shape = kept.shapes[place];
            if (shape && shape->fits(object, values)) {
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
                shape->learn(object, values);
            kept.lastRead[chosen] = ++kept.reads;
            ++shape->users_;
            return *shape;
        }
    }
    transient = std::make_unique<ObjectShape>();
    transient->learn(object, values);
    ++transient->users_;
    return *transient;
}

void ObjectShape::release() {
    --users_;
}

bool ObjectShape::fits(const Value& object, Values& values) const {
    return object.valuesIfKeysAre(keyImages_, keyStarts_.size(), values);
}

void ObjectShape::learn(const Value& object, Values& values) {
    thread_local std::vector<std::pair<std::string_view, Value>> members;
    object.members(members);
    if (values.size() < members.size())
        values.resize(members.size());
    keyImages_.clear();
    keyStarts_.clear();
    keyStarts_.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto& [name, value] = members[i];
        keyStarts_.push_back(std::uint32_t(keyImages_.size()));
        const auto length = std::uint32_t(name.size());
        keyImages_.append(reinterpret_cast<const char*>(&length), sizeof length);
        keyImages_.append(name);
        values[i] = value;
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
    textPlaces_.assign(members.size(), TextPlace());
    // Readers ask for keys that are absent too; a quarter full, a key is seldom looked for past
    // its first place.
    byAddress_.assign(4 * size + 1, Asked());
    addressBits_ = std::countr_zero(4 * size);
    asked_ = 0;
}

std::string_view ObjectShape::key(std::uint32_t position) const {
    const char* image = keyImages_.data() + keyStarts_[position];
    std::uint32_t length = 0;
    std::memcpy(&length, image, sizeof length);
    return {image + sizeof length, length};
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
    const std::size_t mask = (std::size_t(1) << addressBits_) - 1;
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
