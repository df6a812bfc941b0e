#include "handlers/product_index.h"

#include "handlers/demo_tables.h"

#include <algorithm>

namespace demo {
namespace {

const std::string* textIn(const json& record, const char* key) {
    const auto value = record.find(key);
    return value != record.end() && value->is_string() ? value->get_ptr<const std::string*>()
                                                       : nullptr;
}

void build(json& products, ProductIndex& index) {
    index.entries.clear();
    index.byCode.clear();
    index.entries.reserve(products.size());
    for (const json& product : products) {
        const std::string* barcode = textIn(product, "barcode");
        index.entries.push_back({&product, textIn(product, "name"), barcode});
        if (!barcode)
            continue;
        for (std::size_t from = 0; from <= barcode->size();) {
            const std::size_t comma = std::min(barcode->find(',', from), barcode->size());
            if (comma > from)
                index.byCode.emplace(barcode->substr(from, comma - from), &product);
            from = comma + 1;
        }
    }
}

} // namespace

const ProductIndex& ProductIndex::of(DemoState& state) {
    static ProductIndex index;
    static const DemoState* builtFor = nullptr;
    static std::uint64_t builtAt = 0;
    if (builtFor != &state || builtAt != state.revision() || index.entries.empty()) {
        build(table(state, "products"), index);
        builtFor = &state;
        builtAt = state.revision();
    }
    return index;
}

} // namespace demo
