// The delivery-man orders' table: 2,000 list-form orders on their way or delivered, from the
// reply's records to a laid-out table painted offscreen, beside the board's table given the same
// orders; and one minute's counter refresh, where every shown counter turns and is painted anew.
#include "app/models/order/order_model.h"
#include "app/modules/canceled_orders/widgets/order_list_table.h"
#include "app/modules/delivery_man_orders/delivery_man_orders_view.h"
#include "app/modules/home/widgets/orders_table.h"
#include "platform/core/clock.h"
#include "support.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr QSize kWindow(1280, 800);
constexpr int kOrders = 2000;

// A clock that moves only when told, running the ticks asked of it by hand.
class SteppedClock final : public pos::Clock {
public:
    QDateTime now() const override { return now_; }
    void every(std::chrono::milliseconds, QObject*, std::function<void()> tick) override {
        ticks_.push_back(std::move(tick));
    }
    void advance(std::chrono::seconds by) {
        now_ = now_.addSecs(by.count());
        for (const auto& tick : ticks_)
            tick();
    }

private:
    QDateTime now_{QDate(2024, 5, 1), QTime(12, 0)};
    std::vector<std::function<void()>> ticks_;
};

// The fixture's first order, 2,000 times, each picked up in the last hour; every third one
// delivered.
const std::vector<OrderModel>& orders() {
    static const std::vector<OrderModel> list = [] {
        QFile file(qEnvironmentVariable("POS_SOURCE_DIR") +
                   QStringLiteral("/tests/models/fixtures/order_list.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("missing fixture");
        const nlohmann::json record = nlohmann::json::parse(file.readAll().toStdString())[0];
        std::vector<OrderModel> all;
        all.reserve(kOrders);
        for (int i = 0; i < kOrders; ++i) {
            nlohmann::json copy = record;
            copy["id"] = 100000 + i;
            copy["order_code"] = 5000 + i;
            copy["order_type"] = "delivery";
            copy["delivery_man_id"] = 6;
            const QTime picked = QTime(11, 0).addSecs(60 * (i % 60));
            copy["picked_up"] =
                "2024-05-01T" + picked.toString(QStringLiteral("HH:mm:ss")).toStdString();
            copy["delivered"] =
                i % 3 == 0 ? nlohmann::json("2024-05-01T11:59:00") : nlohmann::json();
            all.push_back(OrderModel::fromJson(bench::readable(copy)));
        }
        return all;
    }();
    return list;
}

QString sami(const OptInt&) {
    return QStringLiteral("سامي عادل");
}

void BM_DeliveryOrdersTable(benchmark::State& state) {
    SteppedClock clock;
    OrderListTable table(DeliveryManOrdersView::columns(), clock);
    table.resize(kWindow);
    table.show();
    const std::vector<OrderModel>& list = orders();
    for (auto _ : state) {
        table.rows().setOrders(list, sami);
        bench::paint(table);
    }
}

void BM_BoardTableSameOrders(benchmark::State& state) {
    OrdersTable table;
    table.resize(kWindow);
    table.show();
    const std::vector<OrderModel>& list = orders();
    for (auto _ : state) {
        table.rows().setOrders(list);
        bench::paint(table);
    }
}

void BM_DeliveryCountersMinute(benchmark::State& state) {
    SteppedClock clock;
    OrderListTable table(DeliveryManOrdersView::columns(), clock);
    table.resize(kWindow);
    table.show();
    table.rows().setOrders(orders(), sami);
    bench::paint(table);
    for (auto _ : state) {
        clock.advance(std::chrono::seconds(60));
        bench::paint(table);
    }
}

} // namespace

BENCHMARK(BM_DeliveryOrdersTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardTableSameOrders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeliveryCountersMinute)->Unit(benchmark::kMillisecond);

BENCH_WIDGETS_MAIN()
