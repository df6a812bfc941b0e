// The product list's "المزيد": a page of 20 products added to 2,000 listed ones, up to the
// redrawn table, beside a bare data table over a plain item model that gets the same 20 rows.
#include "app/core/widgets/data_table.h"
#include "app/modules/products/products_controller.h"
#include "app/modules/products/widgets/products_parts.h"
#include "support.h"

#include <QStandardItemModel>
#include <benchmark/benchmark.h>

using bench::paint;

namespace {

constexpr QSize kProductsWindow(1400, 900);
constexpr int kListed = 2000;
constexpr int kPage = 20;

// Ids are i + 1, so the listed rows get 1 to 2000 and the page made with first = 2000 gets 2001 to
// 2020: no page row repeats a listed id. Prices cycle through seven values, 12.5 to 18.5; row 2000
// has 2000 % 7 = 5 and so costs 17.5.
std::vector<MealModel> productRows(int first, int count) {
    std::vector<MealModel> meals;
    for (int i = first; i < first + count; ++i)
        meals.push_back(MealModel::fromJson(
            bench::readable(nlohmann::json{{"id", i + 1},
                                           {"name", "منتج " + std::to_string(i)},
                                           {"price", 12.5 + i % 7},
                                           {"whole_sale_price", 100},
                                           {"whole_sale_qty", 12},
                                           {"available_qty", "4"},
                                           {"status", 1}})));
    return meals;
}

// Reads id, name and price without checking that they are set, so it needs rows such as
// productRows makes, which carry all three. The four items match the four column widths of the
// bare table, the last one blank. The model that a row is appended to takes ownership of its
// items.
QList<QStandardItem*> plainRow(const MealModel& meal) {
    return {new QStandardItem(QString::number(*meal.id)), new QStandardItem(*meal.name),
            new QStandardItem(Number(*meal.price).text()), new QStandardItem(QString())};
}

void BM_ProductsMorePage(benchmark::State& state) {
    ProductsController controller(false);
    std::unique_ptr<pos::DataTable> table(productsTable(controller, false));
    table->resize(kProductsWindow);
    table->show();
    const std::vector<MealModel> listed = productRows(0, kListed);
    const std::vector<MealModel> page = productRows(kListed, kPage);
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the 2,000 listed rows with the clock stopped; otherwise each iteration would
        // append to a list already longer by the pages before it.
        controller.meals.setRows(listed);
        // Painted before the clock resumes, so the timed paint doesn't also pay for showing the
        // listed rows.
        paint(*table);
        state.ResumeTiming();
        controller.appendMeals(page);
        paint(*table);
    }
}
BENCHMARK(BM_ProductsMorePage)->Unit(benchmark::kMillisecond);

void BM_BareTableMorePage(benchmark::State& state) {
    // Declared before the table so that it is destroyed after it: a Qt view doesn't own the model
    // set on it.
    QStandardItemModel model;
    using W = pos::ColumnWidth;
    pos::DataTable table({W::small, W::large, W::small, W::large}, 600, 56);
    table.setModel(&model);
    table.resize(kProductsWindow);
    table.show();
    const std::vector<MealModel> listed = productRows(0, kListed);
    const std::vector<MealModel> page = productRows(kListed, kPage);
    for (auto _ : state) {
        state.PauseTiming();
        // Deletes the items of the previous iteration, 2,020 rows after the first one, outside the
        // measured time.
        model.setRowCount(0);
        for (const MealModel& meal : listed)
            model.appendRow(plainRow(meal));
        paint(table);
        state.ResumeTiming();
        // Making the page's items is timed along with appending them, one row insertion per
        // product.
        for (const MealModel& meal : page)
            model.appendRow(plainRow(meal));
        paint(table);
    }
}
BENCHMARK(BM_BareTableMorePage)->Unit(benchmark::kMillisecond);

} // namespace

BENCH_WIDGETS_MAIN()
