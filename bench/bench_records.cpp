// Reading replies into records as the client does (decoding, then reading on several threads) and
// on one thread alone, beside a bare parse of the same bytes by simdjson (the yardstick) and by
// nlohmann/json, and the decoding alone: a board reply of 1,000 list-form orders and a catalogue
// reply of 20,000 products, and the large seed's 20,000 market products as the picker's category
// gets them in one reply.
#include "app/app_start.h"
#include "app/data/online/reply_reading.h"
#include "app/models/menue/meal_model.h"
#include "app/models/order/order_model.h"
#include "app/models/reading/fields.h"
#include "platform/core/http/api_reply.h"
#include "platform/core/json/json_nesting.h"
#include "platform/core/json/value.h"
#include "platform/core/local_time_zone.h"
#include "run_benchmarks.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string_view>
#include <vector>

namespace {

nlohmann::json fixture(const char* name) {
    QFile file(qEnvironmentVariable("POS_SOURCE_DIR") + QStringLiteral("/tests/models/fixtures/") +
               QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return nlohmann::json::parse(file.readAll().toStdString());
}

// A reply's bytes as the client holds a long one: read as it arrived into one buffer with the
// decoder's padding after the text, which the decoder reads in place.
class ReplyBytes {
public:
    explicit ReplyBytes(const std::string& text)
        : buffer_(text.size() + reading::Document::kPadding)
        , size_(text.size()) {
        std::copy(text.begin(), text.end(), buffer_.begin());
    }
    std::string_view text() const { return {buffer_.data(), size_}; }
    std::size_t spareAfter() const { return buffer_.size() - size_; }

private:
    std::vector<char> buffer_;
    std::size_t size_;
};

// `count` copies of the fixture's first record, each with its own id, as reply bytes.
ReplyBytes reply(const char* name, int count) {
    const nlohmann::json record = fixture(name)[0];
    nlohmann::json array = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json copy = record;
        copy["id"] = 100000 + i;
        array.push_back(std::move(copy));
    }
    return ReplyBytes(array.dump());
}

const ReplyBytes& orders() {
    static const ReplyBytes bytes = reply("order_list.json", 1000);
    return bytes;
}

const ReplyBytes& products() {
    static const ReplyBytes bytes = reply("products.json", 20000);
    return bytes;
}

// The large seed's market products (scripts/bench names the seed in POS_LARGE_SEED), as the
// picker's benchmarks serve them; empty without the seed.
const ReplyBytes& marketProducts() {
    static const ReplyBytes bytes = [] {
        QFile file(qEnvironmentVariable("POS_LARGE_SEED"));
        if (!file.open(QIODevice::ReadOnly))
            return ReplyBytes(std::string());
        const nlohmann::json seed = nlohmann::json::parse(file.readAll().toStdString());
        nlohmann::json market = nlohmann::json::array();
        for (const nlohmann::json& product : seed["products"]) {
            if (product.value("restaurant_id", 0) == 2 && product["barcode"].is_string() &&
                product["barcode"].get<std::string>().starts_with("6225"))
                market.push_back(product);
        }
        return ReplyBytes(market.dump());
    }();
    return bytes;
}

// Decoded as the client decodes a reply: with the nesting limit, in place.
reading::Document decoded(const ReplyBytes& bytes) {
    return *reading::Document::parseNestedWithin(bytes.text(), pos::maxJsonNesting,
                                                 bytes.spareAfter());
}

void parseOnly(benchmark::State& state, const ReplyBytes& bytes) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes.text()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.text().size()));
}

// The least a reader can do: simdjson's own parse into its document, with one parser kept from
// run to run, reading nothing, in place as the client's decoder does.
void bareParse(benchmark::State& state, const ReplyBytes& bytes) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(bytes.text().data(), bytes.text().size(), false).get(root) !=
            simdjson::SUCCESS) {
            state.SkipWithError("simdjson refused the bytes");
            return;
        }
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.text().size()));
}

void decodeOnly(benchmark::State& state, const ReplyBytes& bytes) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decoded(bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.text().size()));
}

// Frees what an iteration read outside its time: freeing is no part of reading (the client frees
// records when it replaces them), and the bare parse frees nothing either.
template <class Document, class Records>
void freeUntimed(benchmark::State& state, std::unique_ptr<Document> document,
                 std::unique_ptr<Records> records) {
    state.PauseTiming();
    records.reset();
    document.reset();
    state.ResumeTiming();
}

// As the client reads a reply list: decoded with the nesting limit, then read on the pool's
// threads and this one. Timed by the clock, as the work is spread over threads.
template <class T> void readAsTheClient(benchmark::State& state, const ReplyBytes& bytes) {
    for (auto _ : state) {
        auto reply = std::make_unique<pos::ApiReply>();
        reply->data = decoded(bytes);
        auto records = std::make_unique<std::vector<T>>(replies::list<T>(*reply));
        benchmark::DoNotOptimize(records->data());
        freeUntimed(state, std::move(reply), std::move(records));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.text().size()));
}

// Decoding, then reading every record on this thread alone.
template <class T> void decodeAndRead(benchmark::State& state, const ReplyBytes& bytes) {
    for (auto _ : state) {
        auto document = std::make_unique<reading::Document>(decoded(bytes));
        auto records = std::make_unique<std::vector<T>>();
        records->reserve(document->root().size());
        for (const reading::Value element : document->root())
            records->emplace_back(reading::ReadInPlace<T>{element});
        benchmark::DoNotOptimize(records->data());
        freeUntimed(state, std::move(document), std::move(records));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.text().size()));
}

void BM_ParseOrders(benchmark::State& state) {
    parseOnly(state, orders());
}
void BM_BareParseOrders(benchmark::State& state) {
    bareParse(state, orders());
}
void BM_DecodeOrders(benchmark::State& state) {
    decodeOnly(state, orders());
}
void BM_ReadOrders(benchmark::State& state) {
    readAsTheClient<OrderModel>(state, orders());
}
void BM_ReadOrdersOneThread(benchmark::State& state) {
    decodeAndRead<OrderModel>(state, orders());
}
void BM_ParseProducts(benchmark::State& state) {
    parseOnly(state, products());
}
void BM_DecodeProducts(benchmark::State& state) {
    decodeOnly(state, products());
}
void BM_ReadProducts(benchmark::State& state) {
    readAsTheClient<MealModel>(state, products());
}
void BM_ReadProductsOneThread(benchmark::State& state) {
    decodeAndRead<MealModel>(state, products());
}
void BM_BareParseMarketProducts(benchmark::State& state) {
    if (marketProducts().text().empty())
        return state.SkipWithError("no large seed: POS_LARGE_SEED names none");
    bareParse(state, marketProducts());
}
void BM_ReadMarketProductsOneThread(benchmark::State& state) {
    if (marketProducts().text().empty())
        return state.SkipWithError("no large seed: POS_LARGE_SEED names none");
    decodeAndRead<MealModel>(state, marketProducts());
}

} // namespace

BENCHMARK(BM_ParseOrders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseOrders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOrders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOrders)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadOrdersOneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseProducts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeProducts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProducts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadProductsOneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseMarketProducts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMarketProductsOneThread)->Unit(benchmark::kMillisecond);
// As the program's main starts.
int main(int argc, char** argv) {
    pos::readLocalTimeZoneOnce();
    pos::boundTheProcess();
    return bench::runBenchmarks(argc, argv);
}
