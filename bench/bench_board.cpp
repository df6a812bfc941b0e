// The board's table: a reply of 1,000 list-form orders from its bytes to a laid-out table painted
// offscreen, beside a bare table view showing the same 1,000 rows as plain text; and a filter
// change, where a reply of the orders of one status replaces the rows and the table is painted.
// The same two again for the whole wide board's body (filter strip, delivery-men panel, table)
// fed through the board's controller, as the screen is. And the board's real reload: the
// controller asks a loopback back-end (on a thread of its own) for the orders, the reply is
// decoded and read on the worker pool, the rows are shown and painted; timed from the request to
// the painted board (the window painting itself, as it does on screen), with the window thread's
// own CPU time and its longest busy stretch (the longest gap a 1 ms watchdog timer sees, by the
// clock and by the thread's CPU time) beside a bare table painting the same rows from records
// already read.
#include "app/data/online/api_request.h"
#include "app/models/order/order_model.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/widgets/home_desktop.h"
#include "app/modules/home/widgets/orders_table.h"
#include "http/http_server.h"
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
#include <ctime>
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

// The window thread's CPU time, which the pool's work does not count in.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The longest stretch the window thread's loop did not come round, by a timer that wants to run
// every millisecond: by the clock, and by the thread's own CPU time, which leaves out the time
// the system gave its core to another process.
class Watchdog {
public:
    struct Stretches {
        double byClock = 0;
        double busy = 0;
    };

    Watchdog() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        longest_ = {};
        clock_.start();
        last_ = 0;
        lastCpu_ = threadSeconds();
        timer_.start();
    }
    // In milliseconds.
    Stretches stop() {
        tick();
        timer_.stop();
        return longest_;
    }

private:
    void tick() {
        const qint64 now = clock_.nsecsElapsed();
        const double cpu = threadSeconds();
        longest_.byClock = std::max(longest_.byClock, double(now - last_) * 1e-6);
        longest_.busy = std::max(longest_.busy, (cpu - lastCpu_) * 1e3);
        last_ = now;
        lastCpu_ = cpu;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    double lastCpu_ = 0;
    Stretches longest_;
};

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// A loopback back-end on its own thread, answering the orders with `body()` and anything else
// with an empty list, so that serving 4 MB costs the window thread nothing.
class OrdersServer {
public:
    explicit OrdersServer(std::function<const std::string&()> body)
        : body_(std::move(body)) {
        thread_.start();
        context_.moveToThread(&thread_);
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                server_ = std::make_unique<pos::http::HttpServer>(
                    [this](const pos::http::HttpRequest& request,
                           const pos::http::PendingReply& reply) {
                        reply.send(pos::http::HttpResponse::json(
                            200, request.path.endsWith("all-orders")
                                     ? QByteArray::fromStdString(body_())
                                     : QByteArray("[]")));
                    });
                server_->listen();
                port_ = server_->port();
            },
            Qt::BlockingQueuedConnection);
        auto settings = pos::installationSettings();
        settings.apiBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port_));
        pos::setInstallationSettings(settings);
        ApiRequest::resetClients();
        ApiRequest::createSignedInClient(QStringLiteral("bench"));
    }
    ~OrdersServer() {
        QMetaObject::invokeMethod(
            &context_, [this] { server_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

private:
    std::function<const std::string&()> body_;
    QThread thread_;
    QObject context_;
    std::unique_ptr<pos::http::HttpServer> server_;
    quint16 port_ = 0;
};

// Reloads the board through its controller until the rows are painted, `before` shown first
// outside the timing.
void boardReload(benchmark::State& state, const std::string* before, const std::string& after) {
    const std::string* served = &after;
    OrdersServer server([&served]() -> const std::string& { return *served; });
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<bench::IdleBoard>(), {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    bench::signInOwner(R"({"is_restaurant": 1})");
    HomeController& home = *pos::Registry::find<HomeController>();
    home.isLoading.set(false);
    auto board = std::make_unique<HomeDesktop>(home);
    board->resize(kWindow);
    board->show();
    PaintCounter painted(*board->findChild<QTableView*>()->viewport());
    const std::vector<OrderModel> shownBefore =
        before ? bench::readOrders(*before) : std::vector<OrderModel>{};
    Watchdog watchdog;
    double windowThread = 0;
    Watchdog::Stretches longest;
    for (auto _ : state) {
        state.PauseTiming();
        home.orders.set(shownBefore);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const double cpu = threadSeconds();
        watchdog.start();
        const int paintsBefore = painted.count;
        QCoro::Task<> reload = home.getOrders();
        while (!reload.isReady())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The window paints itself in an event of its own, after the rows were set.
        QCoreApplication::processEvents();
        const Watchdog::Stretches stretches = watchdog.stop();
        longest.byClock = std::max(longest.byClock, stretches.byClock);
        longest.busy = std::max(longest.busy, stretches.busy);
        windowThread += threadSeconds() - cpu;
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

// The yardstick of the reload's window-thread share: a bare table view shown over a plain item
// model, filled from the same 1,000 records already read (ten texts a row) and painted.
void BM_BareTableFromRecords(benchmark::State& state) {
    const std::vector<OrderModel> orders = bench::readOrders(allOrders());
    bench::BareTable bare(kWindow);
    for (auto _ : state) {
        bare.model.clear();
        bare.model.setColumnCount(10);
        for (const OrderModel& order : orders)
            bench::appendTexts(
                bare.model,
                {order.orderCode, order.orderNote.value_or(QString()),
                 order.createdAt.value_or(QString()), QString::number(order.active),
                 order.orderStatus.value_or(QString()), order.orderType.value_or(QString()),
                 order.paymentMethod.value_or(QString()), order.paymentStatus.value_or(QString()),
                 QString::number(order.orderAmount), order.distance});
        bench::paint(bare.table);
    }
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
BENCHMARK(BM_BoardReload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoardReloadFilterChange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareTableFromRecords)->Unit(benchmark::kMillisecond);

BENCH_WIDGETS_MAIN()
