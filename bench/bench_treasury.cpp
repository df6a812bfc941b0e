// The treasury review's results: 1,000 orders into the 13 columns and the total rows, painted
// offscreen, beside a bare table view showing the same texts from a plain model.
#include "app/core/widgets/data_table.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "app/modules/treasury_review/widgets/treasury_orders_model.h"
#include "app/modules/treasury_review/widgets/treasury_totals.h"
#include "platform/core/navigation/route_stack.h"
#include "support.h"

#include <QVBoxLayout>
#include <benchmark/benchmark.h>

namespace {

// Times the treasury review's table and totals taking in 1,000 orders and being painted, then a
// plain table showing the same texts. The first benchmark sets the orders on the controller that
// both widgets were built with, so one change feeds the two. The second reads each cell's text out
// of a TreasuryOrdersModel before its loop, which leaves formatting out of its time.
constexpr QSize kResults(1050, 800);
constexpr int kOrders = 1000;

std::vector<OrderModel> orders() {
    const char* types[] = {"pos", "delivery", "take_away"};
    std::vector<OrderModel> list;
    list.reserve(kOrders);
    for (int i = 0; i < kOrders; ++i) {
        OrderModel order;
        order.id = 100000 + i;
        order.orderCode = QString::number(5000 + i);
        order.orderType = QString::fromLatin1(types[i % 3]);
        order.orderAmount = 100 + i % 50;
        order.adminId = 3;
        order.createdAt = QStringLiteral("2024-03-05 12:00");
        // Remainder 1 picks "delivery" from types, so just those orders get an address: order
        // 100001 has an amount of 101 and a fee of 20, while 100002 has no address.
        if (i % 3 == 1) {
            DeliveryAddress address;
            address.deliveryFee = 20.0;
            order.address = address;
        }
        list.push_back(std::move(order));
    }
    return list;
}

void openBoard() {
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<bench::IdleBoard>(), {}}});
    stack.clearAndPush(QStringLiteral("/home"));
}

void BM_TreasuryResults(benchmark::State& state) {
    openBoard();
    // Declared before the widgets that use it, so it is destroyed after them.
    TreasuryReviewController controller;
    QWidget results;
    auto* column = new QVBoxLayout(&results);
    // The table takes the spare height; the totals below it have no stretch.
    column->addWidget(treasuryOrdersTable(controller), 1);
    column->addWidget(new TreasuryTotals(controller, true));
    results.resize(kResults);
    results.show();
    const std::vector<OrderModel> list = orders();
    for (auto _ : state) {
        // Emptying is timed too, so an iteration covers clearing the orders as well as filling
        // them in.
        controller.orders.set({});
        controller.orders.set(list);
        bench::paint(results);
    }
}

void BM_BareTableOfTheSameTexts(benchmark::State& state) {
    openBoard();
    TreasuryReviewController controller;
    controller.orders.set(orders());
    // The texts the review shows, made once: the yardstick only lays them out and paints them.
    TreasuryOrdersModel source(controller);
    std::vector<QStringList> texts;
    for (int row = 0; row < source.rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < source.columnCount(); ++column)
            line << source.index(row, column).data().toString();
        texts.push_back(line);
    }
    bench::TextTable bare(kResults, TreasuryOrdersModel::columns, bench::textCell);
    for (auto _ : state) {
        // setRecords takes its rows by value, so the vector is copied each time, though the lists
        // in it share their texts.
        bare.model.setRecords(texts);
        bench::paint(bare.table);
    }
}

} // namespace

BENCHMARK(BM_TreasuryResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTableOfTheSameTexts)->Unit(benchmark::kMillisecond);
BENCH_WIDGETS_MAIN()
