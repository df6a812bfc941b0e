// Writes the demo back-end's seed at the scale of a large shop: the base seed with many market
// products (the second branch's, each with its own barcode, in ten categories of their own) and
// the base seed's orders copied until the board holds many orders.
//
//   large-seed BASE_SEED OUT [PRODUCTS [ORDERS]]
//
// PRODUCTS market products are added (20,000 unless told), and orders until there are ORDERS in
// all (1,000 unless told).
//
// The same arguments always write the same file, so runs at scale read alike.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

constexpr long long kFirstCategory = 101;
constexpr long long kFirstProduct = 100000;
constexpr long long kFirstOrder = 100000;
constexpr long long kMarketBranch = 2;

const char* const kCategories[] = {"ألبان",  "مشروبات باردة", "بقوليات", "منظفات", "حلويات",
                                   "معلبات", "زيوت",          "مخبوزات", "مجمدات", "عناية شخصية"};
// Each item belongs to the category at its index modulo ten.
const char* const kItems[] = {"حليب",   "عصير",   "عدس",   "صابون",   "شوكولاتة", "تونة", "زيت ذرة",
                              "خبز",    "بازلاء", "شامبو", "زبادي",   "مياه",     "فول",  "منظف",
                              "بسكويت", "ذرة",    "سمن",   "كرواسون", "بطاطس",    "معجون"};
const char* const kBrands[] = {"الوادي", "النخيل", "الريف", "الأصيل", "الشروق",
                               "السلام", "الواحة", "الفجر", "النيل",  "الصفا"};
const char* const kSizes[] = {"250 جم", "500 جم", "1 كجم", "1 لتر", "2 لتر", "عبوة", "كرتونة"};

template <typename T, std::size_t N> constexpr std::size_t count(T (&)[N]) {
    return N;
}

json category(std::size_t index) {
    return {{"id", kFirstCategory + (long long)index},
            {"code", "M" + std::to_string(index + 1)},
            {"name", kCategories[index]},
            {"image", nullptr},
            {"parent_id", nullptr},
            {"vendor_id", 1},
            {"position", 0},
            {"status", 1},
            {"created_at", "2024-01-01T09:00:00.000000Z"},
            {"updated_at", "2024-01-01T09:00:00.000000Z"},
            {"priority", 0},
            {"slug", "market-" + std::to_string(index + 1)},
            {"is_inventory", 1},
            {"is_pos", 1},
            {"products_count", 0},
            {"childes_count", 0}};
}

// The n-th market product, shaped like the seed's own stock products.
json product(const json& shape, long long n) {
    const std::size_t item = std::size_t(n) % count(kItems);
    const std::size_t brand = std::size_t(n / 20) % count(kBrands);
    const std::size_t size = std::size_t(n / 200) % count(kSizes);
    const long long categoryId = kFirstCategory + (long long)(item % count(kCategories));
    json record = shape;
    record["id"] = kFirstProduct + n;
    record["name"] = std::string(kItems[item]) + " " + kBrands[brand] + " " + kSizes[size] + " " +
                     std::to_string(n + 1);
    char barcode[16];
    std::snprintf(barcode, sizeof barcode, "6225%09lld", n);
    record["barcode"] = barcode;
    record["category_id"] = categoryId;
    record["category_ids"] = json::array({{{"id", std::to_string(categoryId)}, {"position", 1}}});
    record["restaurant_id"] = kMarketBranch;
    record["is_pos"] = 1;
    record["is_inventory"] = 1;
    record["stock_initiated"] = true;
    record["price"] = 5.0 + double(n % 40) * 1.25;
    record["cost"] = 4.0 + double(n % 40);
    record["available_qty"] = std::to_string(20 + n % 180) + ".0";
    record["slug"] = "market-product-" + std::to_string(n + 1);
    return record;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: large-seed BASE_SEED OUT [PRODUCTS [ORDERS]]\n");
        return 2;
    }
    const long long products = argc > 3 ? std::atoll(argv[3]) : 20000;
    const long long orders = argc > 4 ? std::atoll(argv[4]) : 1000;
    std::ifstream in(argv[1]);
    json seed = in ? json::parse(in, nullptr, false) : json();
    if (!seed.is_object() || !seed["products"].is_array() || !seed["orders"].is_array() ||
        seed["orders"].empty() || !seed["stock_series"].is_object()) {
        std::fprintf(stderr, "large-seed: %s is not the demo's seed\n", argv[1]);
        return 1;
    }
    for (std::size_t i = 0; i < count(kCategories); ++i)
        seed["categories"].push_back(category(i));
    const json shape = seed["stock_series"].value("product", json::object());
    for (long long n = 0; n < products; ++n)
        seed["products"].push_back(product(shape, n));
    // The base seed's orders over and over until there are as many as asked, each copy with its
    // own id and code and dated through the last twelve hours.
    const json base = seed["orders"];
    for (long long n = 0; n < orders - (long long)base.size(); ++n) {
        json order = base[std::size_t(n) % base.size()];
        order["id"] = kFirstOrder + n;
        order["order_code"] = std::to_string(kFirstOrder + n);
        order["minutes_ago"] = 1 + (n * 7) % 720;
        seed["orders"].push_back(std::move(order));
    }
    std::ofstream out(argv[2]);
    out << seed.dump();
    if (!out.flush()) {
        std::fprintf(stderr, "large-seed: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
