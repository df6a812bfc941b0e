// The order-details screen: a reply of one order with 200 lines from its bytes to the painted
// wide screen (summary, cards and the six-column lines), beside a bare table view showing the
// same 200 lines in six columns of plain text read beforehand.
#include "app/modules/home/home_controller.h"
#include "app/modules/order_details/order_details_controller.h"
#include "app/modules/order_details/order_details_view.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support.h"

#include <benchmark/benchmark.h>

namespace {

constexpr QSize kWindow(1400, 900);
constexpr int kLines = 200;

// The bytes are built on the first call and kept for the whole run, so the reference stays valid
// and both benchmarks show the same order.
const std::string& reply() {
    static const std::string bytes = [] {
        nlohmann::json order = nlohmann::json::parse(R"({
            "id": 40, "order_code": "5040", "order_amount": 5000.0, "payment_status": "unpaid",
            "order_status": "pending", "payment_method": "cash", "delivery_man_id": 6,
            "order_note": "ring twice", "order_type": "delivery",
            "created_at": "2024-05-01T14:05:00.000000Z", "active": 1, "cash_collected": 0,
            "address": {"address": "شارع النيل", "road": "12", "house": "3", "floor": "5"},
            "customer": {"id": 7, "f_name": "علي", "l_name": "حسن", "phone": "01012345678"},
            "delivery_man": {"id": 6, "f_name": "سامي", "l_name": "عادل", "current_orders": 2}
        })");
        nlohmann::json lines = nlohmann::json::array();
        // Ids and prices rise with the line: the first has id 900, food 12 and price 25, the last
        // (i = 199) id 1099, food 211 and price 224.
        for (int i = 0; i < kLines; ++i)
            lines.push_back({{"id", 900 + i},
                             {"food_id", 12 + i},
                             {"order_id", 40},
                             {"price", 25.0 + i},
                             {"food_details",
                              {{"id", 12 + i},
                               {"name", "برجر لحم مشوي"},
                               {"restaurant_opening_time", "10:00"},
                               {"restaurant_closing_time", "23:00"}}},
                             {"variation", {{{"label", "كبير"}, {"optionPrice", "5"}}}},
                             {"add_ons", {{{"id", 3}, {"name", "جبنة"}, {"price", 2}, {"qty", 2}}}},
                             {"notes", "بدون بصل"},
                             {"quantity", 2}});
        order["details"] = std::move(lines);
        // The order sits under an "order" key, which BM_BareLinesTable also reads it back from.
        return nlohmann::json{{"order", std::move(order)}}.dump();
    }();
    return bytes;
}

// Objects given to deleteLater() wait for a deferred-delete event, which processEvents() alone
// does not deliver. The benchmark never returns to a main event loop, so it has to send these
// events itself or the old objects would pile up.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The order's controller registered as its route does, without any request.
class IdleDetails : public pos::Binding {
public:
    // The route argument is ignored: 40 is the id of the order in reply(), so the controller and
    // the data shown agree.
    void dependencies(pos::Registrar& registrar) override {
        registrar.lazyPut<OrderDetailsController>(
            [](const pos::RouteArgument&) { return std::make_unique<OrderDetailsController>(40); });
    }
};

// Each controller is looked up only after its page is on the stack, since the result of find is
// dereferenced at once. The view is handed no controller, so it is built after the details page
// has been pushed.
void BM_OrderDetailsFromBytes(benchmark::State& state) {
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<bench::IdleBoard>(), {}},
                    {QStringLiteral("/order-details"), std::make_shared<IdleDetails>(), {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    HomeController& home = *pos::Registry::find<HomeController>();
    home.vendorProfile.set(ProfileModel{});
    home.userType.set(1);
    stack.push(QStringLiteral("/order-details"));
    OrderDetailsController& details = *pos::Registry::find<OrderDetailsController>();
    auto view = std::make_unique<OrderDetailsView>();
    view->resize(kWindow);
    view->show();
    // No request runs here that would end the loading state, so it is ended by hand.
    details.isLoading.set(false);
    for (auto _ : state) {
        details.orderDetails.set(OrderDetailsModel::fromJson(bench::parsed(reply())));
        bench::paint(*view);
        // Deleting what the previous order left behind is kept out of the time, and doing it every
        // iteration keeps memory from growing with the iteration count.
        state.PauseTiming();
        flushDeletes();
        state.ResumeTiming();
    }
    // The view goes while the controllers it shows still exist; clearing the stack comes next, and
    // the last flush deletes whatever either step deferred.
    view.reset();
    stack.clear();
    flushDeletes();
}

// The yardstick: the same lines' texts, read beforehand, laid out and painted by a bare table.
void BM_BareLinesTable(benchmark::State& state) {
    // Parsing stays outside the loop. The order is const, and reading a missing key of a const
    // json object is undefined, so each key used below must be in the fixture.
    const nlohmann::json order = nlohmann::json::parse(reply());
    std::vector<QStringList> lines;
    for (const nlohmann::json& line : order["order"]["details"])
        lines.push_back({bench::text(line["food_id"]), bench::text(line["food_details"]["name"]),
                         bench::text(line["notes"]), bench::text(line["add_ons"][0]["name"]),
                         bench::text(line["quantity"]), bench::text(line["price"])});
    bench::TextTable bare(kWindow, 6, bench::textCell);
    for (auto _ : state) {
        // Passed without a move because the next iteration needs the same lines again.
        bare.model.setRecords(lines);
        bench::paint(bare.table);
    }
}

} // namespace

BENCHMARK(BM_OrderDetailsFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLinesTable)->Unit(benchmark::kMillisecond);

BENCH_WIDGETS_MAIN()
