#pragma once

#include "platform/core/json/value_fwd.h"

#include <cstddef>

namespace pos::http {

// How a caller reads a reply that is one JSON array, element by element, into records: a long
// one is read in runs of its elements on the pool while it still arrives, several runs at once,
// each into its own places among the records.
class ListReading {
public:
    virtual ~ListReading() = default;

    // Room for about `count` records, asked for once before any grows.
    virtual void expect(std::size_t count) = 0;
    // Places for `count` more records after those there are, which stay where they are and may be
    // being read meanwhile; false when there is no room for them. Called by one thread at a time.
    virtual bool grow(std::size_t count) = 0;
    // Reads `elements`, an array of consecutive elements of the list, into the records from
    // `first` on, which have grown; throws when one of them does not read. Called on any thread,
    // several at once, each for records of its own.
    virtual void read(const reading::Value& elements, std::size_t first) = 0;
};

} // namespace pos::http
