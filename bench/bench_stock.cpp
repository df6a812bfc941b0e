// The stock list's "المزيد": 20 products added to 2,000 listed (the listed ids' check and the
// table's redraw), beside a bare data table over a plain model taking the same 20 rows.
#include "app/core/widgets/data_table.h"
#include "app/modules/stock/stock_controller.h"
#include "app/modules/stock/stock_view.h"
#include "platform/core/navigation/binding.h"
#include "platform/core/navigation/route_stack.h"
#include "support.h"

#include <benchmark/benchmark.h>

namespace {

// Times how long the stock screen takes to append a page of products to a long list and paint its
// table again, with a plain model doing the same step for comparison. Both benchmarks open the
// stock route before building a StockView; the second builds one only to learn the size of its
// table. Each iteration puts the 2,000 rows back with the clock paused, so just the append and the
// paint after it are timed.
constexpr QSize kStockScreen(1400, 900);
constexpr int kListed = 2000;
constexpr int kPage = 20;

// The controller as its route registers it, without its loads.
class IdleStock : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override { registrar.lazyPut<StockController>(); }
};

MealModel stockProduct(int id) {
    MealModel product;
    product.id = id;
    product.name = QStringLiteral("صنف %1").arg(id);
    // Quantities run from 0.5 to 49.5, and only even ids carry a cost: product 7 has 7.5 available
    // and no cost, product 8 has 8.5 and a cost of 10.
    product.availableQty = Number(double(id % 50) + 0.5);
    product.price = 12.5;
    if (id % 2 == 0)
        product.cost = 10.0;
    return product;
}

std::vector<MealModel> stockProducts(int first, int count) {
    std::vector<MealModel> list;
    list.reserve(size_t(count));
    for (int id = first; id < first + count; ++id)
        list.push_back(stockProduct(id));
    return list;
}

void openStockRoute() {
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<bench::IdleBoard>(), {}},
                    {QStringLiteral("/stock"), std::make_shared<IdleStock>(), {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    stack.push(QStringLiteral("/stock"));
}

void BM_StockMoreProducts(benchmark::State& state) {
    openStockRoute();
    StockView view;
    StockController& stock = *view.controller();
    stock.isWaitingForFirstPage.set(false);
    view.resize(kStockScreen);
    view.show();
    const std::vector<MealModel> listed = stockProducts(1, kListed);
    // The page repeats one listed product, which the check skips.
    std::vector<MealModel> page = stockProducts(kListed + 1, kPage - 1);
    page.push_back(stockProduct(7));
    for (auto _ : state) {
        state.PauseTiming();
        // Without this reset the second iteration would find ids 2001 to 2019 already listed and
        // have nothing to append. The paint below keeps the cost of showing the reset list out of
        // the timed part.
        stock.replaceProducts(listed);
        bench::paint(*view.table());
        state.ResumeTiming();
        stock.appendProducts(page);
        bench::paint(*view.table());
    }
    pos::RouteStack::instance().clear();
}

void BM_BareDataTableOfTheSameRows(benchmark::State& state) {
    auto texts = [](const MealModel& p) {
        return QStringList{p.name.value_or(QString()), p.availableQty.text(),
                           stockValueText(p.availableQty, p.price),
                           stockValueText(p.availableQty, p.cost), QString()};
    };
    // The size the screen gives its table.
    openStockRoute();
    QSize tableSize;
    {
        StockView probe;
        probe.controller()->isWaitingForFirstPage.set(false);
        probe.resize(kStockScreen);
        probe.show();
        // Pending layout work has to run before the size is read, or the table may not have its
        // final size yet.
        QCoreApplication::processEvents();
        tableSize = probe.table()->size();
    }
    pos::RouteStack::instance().clear();
    bench::RecordTableModel<QStringList> model(5, bench::textCell);
    pos::DataTable table({pos::ColumnWidth::large, pos::ColumnWidth::small,
                          pos::ColumnWidth::medium, pos::ColumnWidth::medium,
                          pos::ColumnWidth::small},
                         600, 48);
    table.setModel(&model);
    table.resize(tableSize);
    table.show();
    // The texts are made before the loop, so the bare table's time includes no formatting.
    std::vector<QStringList> listed;
    for (const MealModel& product : stockProducts(1, kListed))
        listed.push_back(texts(product));
    std::vector<QStringList> page;
    // One short of a page, ids 2001 to 2019, because the repeated product 7 adds no row on the
    // stock screen either.
    for (const MealModel& product : stockProducts(kListed + 1, kPage - 1))
        page.push_back(texts(product));
    for (auto _ : state) {
        state.PauseTiming();
        model.setRecords(listed);
        bench::paint(table);
        state.ResumeTiming();
        model.appendRecords(page);
        bench::paint(table);
    }
}

} // namespace

BENCHMARK(BM_StockMoreProducts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDataTableOfTheSameRows)->Unit(benchmark::kMillisecond);
BENCH_WIDGETS_MAIN()
