#pragma once

#include "app/models/reading/shared_texts.h"
#include "platform/core/json/value.h"

#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reading {

using Values = std::vector<Value>;

// The keys of an object in their order, and where a reader finds the ones it asks for. The
// objects of one kind in a reply come with the same keys in the same order, and a reader asks
// for its keys with the same texts every time: once a shape has been learnt from one object, an
// object with the same keys costs a comparison of its keys as its values are gathered, and a key
// asked for again costs a comparison of its address, instead of an index built for every object
// and a text hashed and compared for every key.
class ObjectShape {
public:
    static constexpr std::uint32_t absent = UINT32_MAX;

    // The shape of an object, shared with the earlier objects of this thread that had the same
    // keys when one is remembered; `values` then holds the object's values by position.
    // `transient` holds the shape when none can be kept. The shape is in use until release() is
    // called: a shape in use is never relearnt.
    static ObjectShape& acquire(const Value& object, Values& values,
                                std::unique_ptr<ObjectShape>& transient);
    void release();

    // The position of the member of that key, the last one when the key repeats; absent when the
    // object has no member of that key.
    Q_ALWAYS_INLINE std::uint32_t position(const char* key) {
        // A key whose first place another key took is nearly always in the place after it.
        const Asked* asked = &byAddress_[firstPlaceOf(key)];
        if (asked->key != key && (++asked)->key != key)
            return positionAskedAnew(key);
        Q_ASSERT_X(asked->position == search(key), "ObjectShape",
                   "a key's text changed at its address");
        return asked->position;
    }

    // Where the text of the member at that position was found among the shared texts the last
    // time one was read (see sharedText).
    TextPlace& textPlace(std::uint32_t position) { return textPlaces_[position]; }

private:
    // Readers ask with literal texts, whose addresses stay put; Fibonacci hashing spreads them.
    std::size_t firstPlaceOf(const char* key) const {
        const auto address = std::uint64_t(reinterpret_cast<std::uintptr_t>(key));
        return std::size_t((address * 0x9E3779B97F4A7C15ull) >> (64 - addressBits_));
    }
    std::uint32_t positionAskedAnew(const char* key);
    // Whether the object has this shape's keys in their order; its values are gathered if so.
    bool fits(const Value& object, Values& values) const;
    // Learns the object's keys, and gathers its values.
    void learn(const Value& object, Values& values);
    std::string_view key(std::uint32_t position) const;
    std::uint32_t search(std::string_view wanted) const;

    // The keys one after the other, each as the decoder keeps a key (its length in four bytes,
    // then its bytes), and where each one starts.
    std::string keyImages_;
    std::vector<std::uint32_t> keyStarts_;
    // An open-addressing index by key text (position + 1, 0 for a free slot), a power of two long.
    std::vector<std::uint32_t> byText_;
    // What was found for a key text by the address a reader asked with, open addressing too, and
    // one more place that stays free after the last, so that the place after any first place can
    // be looked at without wrapping round.
    struct Asked {
        const char* key = nullptr;
        std::uint32_t position = absent;
    };
    std::vector<Asked> byAddress_;
    std::vector<TextPlace> textPlaces_;
    int addressBits_ = 0;
    std::size_t asked_ = 0;
    int users_ = 0;
};

} // namespace reading
