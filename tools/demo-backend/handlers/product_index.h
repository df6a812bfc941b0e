#pragma once

#include "demo_state.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace demo {

// What the product picker and the scanner search, worked out once from the products table and
// kept while the state's revision stays: each product's name and codes in place, and the product
// of each code. A large shop's search walks these instead of every product's record.
struct ProductIndex {
    struct Entry {
        const nlohmann::json* product;
        const std::string* name;    // null when the product has no text name
        const std::string* barcode; // the comma-separated codes; null without any
    };
    std::vector<Entry> entries; // in the table's order
    // The first product in the table's order that carries the code.
    std::unordered_map<std::string, const nlohmann::json*> byCode;

    static const ProductIndex& of(DemoState& state);
};

} // namespace demo
