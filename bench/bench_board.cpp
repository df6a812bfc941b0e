// The board's table: a reply of 1,000 list-form orders from its bytes to a laid-out table painted
// offscreen, and from the records already read, beside a bare table view over the least model
// showing the same 1,000 records as plain text; and a filter change, where a reply of the orders of
// one status replaces the rows and the table is painted. The same two again for the whole wide
// board's body (filter strip, delivery-men panel, table) fed through the board's controller, as the
// screen is. And the board's real reload: the controller asks a loopback back-end (on a thread of
// its own) for the orders, the reply is decoded and read on the worker pool, the rows are shown and
// painted; timed from the request to the painted board (the window painting itself, as it does on
// screen), with the window thread's own CPU time and its longest busy stretch (the longest gap a 1
// ms watchdog timer sees, by the clock and by the thread's CPU time) beside a bare table painting
// the same rows from records already read.
#include "app/data/online/api_request.h"
#include "app/models/order/order_model.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/widgets/home_desktop.h"
#include "app/modules/home/widgets/orders_table.h"
#include "http/http_server.h"
#include "loopback_backend.h"
#include "platform/core/installation_settings.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <qcoro/qcorotask.h>

namespace {

constexpr QSize kWindow(1280, 800);

const std::string& allOrders() {
    static const std::string bytes = bench::ordersReply(false);
    return bytes;
}

const std::string& confirmedOrders() {
    static const std::string bytes = bench::ordersReply(true);
    return bytes;
}

void BM_BoardFromBytes(benchmark::State& state) {
    OrdersTable table;
    table.resize(kWindow);
    table.show();
    for (auto _ : state) {
        table.rows().setOrders(bench::readOrders(allOrders()));
        bench::paint(table);
    }
}

void BM_BoardFilterChange(benchmark::State& state) {
    OrdersTable table;
    table.resize(kWindow);
    table.show();
    for (auto _ : state) {
        state.PauseTiming();
        table.rows().setOrders(bench::readOrders(allOrders()));
        bench::paint(table);
        state.ResumeTiming();
        table.rows().setOrders(bench::readOrders(confirmedOrders()));
        bench::paint(table);
    }
}

// The window thread's share of a filter change: the records are read outside the timing.
void BM_BoardFilterChangeRowsOnly(benchmark::State& state) {
    const std::vector<OrderModel> all = bench::readOrders(allOrders());
    const std::vector<OrderModel> confirmed = bench::readOrders(confirmedOrders());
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
        readTimed || before.empty() ? std::vector<OrderModel>{} : bench::readOrders(before);
    const std::vector<OrderModel> ready =
        readTimed ? std::vector<OrderModel>{} : bench::readOrders(after);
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
                        : readTimed    ? bench::readOrders(before)
                                       : readyBefore);
        bench::paint(*board);
        std::vector<OrderModel> next = ready;
        state.ResumeTiming();
        home.orders.set(readTimed ? bench::readOrders(after) : std::move(next));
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

// Reloads the board through its controller until the rows are painted, `before` shown first
// outside the timing.
void boardReload(benchmark::State& state, const std::string* before, const std::string& after) {
    const std::string* served = &after;
    bench::LoopbackBackend server([&served](const pos::http::HttpRequest& request) {
        return request.path.endsWith("all-orders") ? QByteArray::fromStdString(*served)
                                                   : QByteArray("[]");
    });
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<bench::IdleBoard>(), {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    bench::signInOwner(R"({"is_restaurant": 1})");
    HomeController& home = *pos::Registry::find<HomeController>();
    home.isLoading.set(false);
    auto board = std::make_unique<HomeDesktop>(home);
    board->resize(kWindow);
    board->show();
    bench::PaintCounter painted(*board->findChild<QTableView*>()->viewport());
    const std::vector<OrderModel> shownBefore =
        before ? bench::readOrders(*before) : std::vector<OrderModel>{};
    bench::Watchdog watchdog;
    double windowThread = 0;
    bench::Watchdog::Stretches longest;
    for (auto _ : state) {
        state.PauseTiming();
        home.orders.set(shownBefore);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const double cpu = bench::threadSeconds();
        watchdog.start();
        const int paintsBefore = painted.count;
        QCoro::Task<> reload = home.getOrders();
        while (!reload.isReady())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The window paints itself in an event of its own, after the rows were set.
        QCoreApplication::processEvents();
        const bench::Watchdog::Stretches stretches = watchdog.stop();
        longest.byClock = std::max(longest.byClock, stretches.byClock);
        longest.busy = std::max(longest.busy, stretches.busy);
        windowThread += bench::threadSeconds() - cpu;
        if (home.orders().size() != (&after == &allOrders() ? 1000u : 250u) ||
            painted.count == paintsBefore) {
            state.SkipWithError("the board did not show the reply's orders");
            break;
        }
    }
    state.counters["window_thread_ms"] =
        benchmark::Counter(windowThread * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["longest_stretch_ms"] = longest.byClock;
    state.counters["longest_busy_ms"] = longest.busy;
    board.reset();
    stack.clear();
}

void BM_BoardReload(benchmark::State& state) {
    boardReload(state, nullptr, allOrders());
}

void BM_BoardReloadFilterChange(benchmark::State& state) {
    boardReload(state, &allOrders(), confirmedOrders());
}

// Ten texts of an order, as a bare table shows them.
QString orderCell(const OrderModel& order, int column) {
    switch (column) {
    case 0:
        return order.orderCode;
    case 1:
        return order.orderNote.value_or(QString());
    case 2:
        return order.createdAt.value_or(QString());
    case 3:
        return QString::number(order.active);
    case 4:
        return order.orderStatus.value_or(QString());
    case 5:
        return order.orderType.value_or(QString());
    case 6:
        return order.paymentMethod.value_or(QString());
    case 7:
        return order.paymentStatus.value_or(QString());
    case 8:
        return QString::number(order.orderAmount);
    default:
        return order.distance;
    }
}

// The yardstick of the board's rows: a bare table view shown over the least model, given the
// same 1,000 records already read (ten texts a row) and painted.
void BM_BareTableFromRecords(benchmark::State& state) {
    const std::vector<OrderModel> orders = bench::readOrders(allOrders());
    bench::BareTable<OrderModel> bare(kWindow, 10, orderCell);
    for (auto _ : state) {
        bare.model.setRecords(orders);
        bench::paint(bare.table);
    }
}

// The same for a filter change, as the board's rows-only filter change does it.
void BM_BareTableFilterChange(benchmark::State& state) {
    const std::vector<OrderModel> all = bench::readOrders(allOrders());
    const std::vector<OrderModel> confirmed = bench::readOrders(confirmedOrders());
    bench::BareTable<OrderModel> bare(kWindow, 10, orderCell);
    for (auto _ : state) {
        state.PauseTiming();
        bare.model.setRecords(all);
        bench::paint(bare.table);
        state.ResumeTiming();
        bare.model.setRecords(confirmed);
        bench::paint(bare.table);
    }
}

void BM_BoardScreenFilterChangeRowsOnly(benchmark::State& state) {
    boardScreen(state, allOrders(), confirmedOrders(), false);
}

} // namespace

BENCHMARK(BM_BoardFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFilterChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFilterChangeRowsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardScreenFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardScreenFilterChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardScreenFilterChangeRowsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardReload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoardReloadFilterChange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareTableFromRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTableFilterChange)->Unit(benchmark::kMillisecond);

BENCH_WIDGETS_MAIN()
