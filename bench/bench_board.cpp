// The board's table: a reply of 1,000 list-form orders from its bytes to a laid-out table painted
// offscreen, beside a bare table view showing the same 1,000 rows as plain text; and a filter
// change, where a reply of the orders of one status replaces the rows and the table is painted.
// The same two again for the whole wide board's body (filter strip, delivery-men panel, table)
// fed through the board's controller, as the screen is.
#include "app/models/order/order_model.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/widgets/home_desktop.h"
#include "app/modules/home/widgets/orders_table.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr QSize kWindow(1280, 800);

// 1,000 copies of the fixture's first order, each with its own id and code, a quarter of them
// per status.
std::string reply(bool oneStatusOnly) {
    QFile file(qEnvironmentVariable("POS_SOURCE_DIR") +
               QStringLiteral("/tests/models/fixtures/order_list.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    const nlohmann::json record = nlohmann::json::parse(file.readAll().toStdString())[0];
    const char* statuses[] = {"pending", "confirmed", "processing", "picked_up"};
    nlohmann::json array = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) {
        if (oneStatusOnly && i % 4 != 1)
            continue;
        nlohmann::json copy = record;
        copy["id"] = 100000 + i;
        copy["order_code"] = 5000 + i;
        copy["order_status"] = statuses[i % 4];
        array.push_back(std::move(copy));
    }
    return array.dump();
}

const std::string& allOrders() {
    static const std::string bytes = reply(false);
    return bytes;
}

const std::string& confirmedOrders() {
    static const std::string bytes = reply(true);
    return bytes;
}

std::vector<OrderModel> read(const std::string& bytes) {
    const nlohmann::json json = nlohmann::json::parse(bytes);
    std::vector<OrderModel> orders;
    orders.reserve(json.size());
    for (const nlohmann::json& element : json)
        orders.push_back(OrderModel::fromJson(element));
    return orders;
}

void BM_BoardFromBytes(benchmark::State& state) {
    OrdersTable table;
    table.resize(kWindow);
    table.show();
    for (auto _ : state) {
        table.rows().setOrders(read(allOrders()));
        bench::paint(table);
    }
}

void BM_BareTableFromBytes(benchmark::State& state) {
    const char* keys[] = {"order_code",   "order_note", "created_at",     "picked_up",
                          "order_status", "order_type", "payment_method", "payment_status",
                          "order_amount", "otp"};
    bench::BareTable bare(kWindow);
    QStandardItemModel& model = bare.model;
    for (auto _ : state) {
        const nlohmann::json json = nlohmann::json::parse(allOrders());
        model.clear();
        model.setColumnCount(10);
        for (const nlohmann::json& order : json) {
            QList<QStandardItem*> row;
            for (const char* key : keys)
                row.append(new QStandardItem(bench::text(order[key])));
            model.appendRow(row);
        }
        bench::paint(bare.table);
    }
}

void BM_BoardFilterChange(benchmark::State& state) {
    OrdersTable table;
    table.resize(kWindow);
    table.show();
    for (auto _ : state) {
        state.PauseTiming();
        table.rows().setOrders(read(allOrders()));
        bench::paint(table);
        state.ResumeTiming();
        table.rows().setOrders(read(confirmedOrders()));
        bench::paint(table);
    }
}

// The window thread's share of a filter change: the records are read outside the timing.
void BM_BoardFilterChangeRowsOnly(benchmark::State& state) {
    const std::vector<OrderModel> all = read(allOrders());
    const std::vector<OrderModel> confirmed = read(confirmedOrders());
    OrdersTable table;
    table.resize(kWindow);
    table.show();
    for (auto _ : state) {
        state.PauseTiming();
        table.rows().setOrders(all);
        bench::paint(table);
        state.ResumeTiming();
        table.rows().setOrders(confirmed);
        bench::paint(table);
    }
}

// The controller only tells of a list that differs from the one it holds, so each timed step
// starts from another list, set outside the timing. Unless `readTimed`, the records of `after` are
// read before the timing, as the window's thread receives them.
void boardScreen(benchmark::State& state, const std::string& before, const std::string& after,
                 bool readTimed = true) {
    const std::vector<OrderModel> readyBefore =
        readTimed || before.empty() ? std::vector<OrderModel>{} : read(before);
    const std::vector<OrderModel> ready = readTimed ? std::vector<OrderModel>{} : read(after);
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<bench::IdleBoard>(), {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    HomeController& home = *pos::Registry::find<HomeController>();
    home.isLoading.set(false);
    auto board = std::make_unique<HomeDesktop>(home);
    board->resize(kWindow);
    board->show();
    for (auto _ : state) {
        state.PauseTiming();
        home.orders.set(before.empty() ? std::vector<OrderModel>{}
                        : readTimed    ? read(before)
                                       : readyBefore);
        bench::paint(*board);
        std::vector<OrderModel> next = ready;
        state.ResumeTiming();
        home.orders.set(readTimed ? read(after) : std::move(next));
        bench::paint(*board);
    }
    board.reset();
    stack.clear();
}

void BM_BoardScreenFromBytes(benchmark::State& state) {
    boardScreen(state, {}, allOrders());
}

void BM_BoardScreenFilterChange(benchmark::State& state) {
    boardScreen(state, allOrders(), confirmedOrders());
}

void BM_BoardScreenFilterChangeRowsOnly(benchmark::State& state) {
    boardScreen(state, allOrders(), confirmedOrders(), false);
}

} // namespace

BENCHMARK(BM_BoardFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTableFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFilterChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFilterChangeRowsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardScreenFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardScreenFilterChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardScreenFilterChangeRowsOnly)->Unit(benchmark::kMillisecond);

BENCH_WIDGETS_MAIN()
