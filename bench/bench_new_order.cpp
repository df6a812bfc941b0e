// The place-order body of a 100-line cart: built from the till's lines and encoded as the
// multipart form it travels as, beside encoding the same fields already built.
#include "app/modules/new_order/new_order_controller.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/http/multipart_form.h"
#include "platform/core/navigation/route_stack.h"
#include "support.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

constexpr int kLines = 100;

// A signed-in restaurant vendor with taxes and a dine-in service, and a till holding a cart of
// 100 lines, each with an option and two add-ons.
class FullTill {
public:
    FullTill() {
        bench::signInOwner(
            R"({"is_restaurant": 1, "taxes": 14, "added_percentage_on_dinning": 12})");
        till_.orderType.set(OrderTypes::pos);
        std::vector<CartLine> lines;
        for (int i = 0; i < kLines; ++i) {
            MealModel meal = MealModel::fromJson(bench::readable(nlohmann::json{
                {"id", i + 1}, {"name", "منتج " + std::to_string(i)}, {"price", 20.5 + i % 9}}));
            AddOns cheese{
                .id = 3, .name = QStringLiteral("جبنة"), .price = 4.0, .status = 1, .qty = 2};
            AddOns sauce{
                .id = 4, .name = QStringLiteral("صوص"), .price = 2.5, .status = 1, .qty = 1};
            lines.push_back(std::make_shared<SelectedMealModel>(
                meal, Number(1 + i % 3), 20.5 + i % 9,
                MasterCodeModel{
                    .id = 1, .code = {}, .name = {}, .active = 1, .parentId = 0, .value = {}},
                std::vector{cheese, sauce},
                std::vector<std::optional<Values>>{
                    Values{QStringLiteral("كبير"), QStringLiteral("5")}},
                QStringLiteral("بدون بصل")));
        }
        till_.cart.setRows(std::move(lines));
    }
    ~FullTill() { pos::RouteStack::instance().clear(); }

    NewOrderController& till() { return till_; }

private:
    NewOrderController till_{std::nullopt};
};

void BM_PlaceOrderBodyBuiltAndEncoded(benchmark::State& state) {
    FullTill full;
    for (auto _ : state) {
        const pos::http::MultipartBody body =
            pos::http::multipartForm(full.till().handledOrderData(), "bench-boundary");
        benchmark::DoNotOptimize(body.body.size());
    }
}

void BM_PlaceOrderFieldsEncodedAlone(benchmark::State& state) {
    FullTill full;
    const nlohmann::ordered_json fields = full.till().handledOrderData();
    for (auto _ : state) {
        const pos::http::MultipartBody body = pos::http::multipartForm(fields, "bench-boundary");
        benchmark::DoNotOptimize(body.body.size());
    }
}

} // namespace

BENCHMARK(BM_PlaceOrderBodyBuiltAndEncoded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceOrderFieldsEncodedAlone)->Unit(benchmark::kMicrosecond);

BENCH_WIDGETS_MAIN()
