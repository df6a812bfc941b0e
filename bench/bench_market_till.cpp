// The market till: a scanned product becoming the 201st line, from the product the lookup
// brought to the redrawn lines table and totals, beside a bare data table over a plain model
// that gets the same row.
#include "app/core/widgets/data_table.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/market_selected_items_list_widget.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/number_text.h"
#include "support.h"

#include <QStandardItemModel>
#include <benchmark/benchmark.h>

using bench::paint;

namespace {

// Both benchmarks start from this many rows. The bare table's fixed texts and the benchmark names
// spell out 201 and do not follow this constant.
constexpr int kLines = 200;
constexpr QSize kTable(900, 600);

// Ids differ, so no two lines of the till hold the same product. The price cycles through seven
// values: id 1 gives 13.5, id 7 gives 12.5, and id 201 gives 12.5 + 5 = 17.5.
MealModel marketBenchProduct(int id) {
    return MealModel::fromJson(
        bench::readable(nlohmann::json{{"id", id},
                                       {"name", "منتج " + std::to_string(id)},
                                       {"price", 12.5 + id % 7},
                                       {"unit_id", 3},
                                       {"sub_unit_id", 4},
                                       {"whole_sale_price", 100},
                                       {"whole_sale_qty", 12},
                                       {"available_qty", "100000"}}));
}

// A signed-in market vendor with automatic stock, a till holding 200 lines, and its lines table
// and totals shown.
class MarketBenchTill {
public:
    // Signing in comes before the controller is made, and the order type and units are set before
    // the first product is selected, so all the lines are added under the same settings.
    MarketBenchTill() {
        bench::signInOwner(R"({"is_restaurant": 0, "is_stock_automatic": 1, "taxes": 14})");
        till_ = std::make_unique<NewOrderController>(std::nullopt);
        till_->orderType.set(OrderTypes::takeaway);
        // The id matches the unit_id in marketBenchProduct, so change the two together.
        till_->units.set({MasterCodeModel{.id = 3,
                                          .code = {},
                                          .name = QStringLiteral("قطعة"),
                                          .active = 1,
                                          .parentId = 0,
                                          .value = QStringLiteral("1")}});
        for (int i = 0; i < kLines; ++i)
            till_->selectMeal(marketBenchProduct(i + 1));
        items_ = std::make_unique<MarketSelectedItemsListWidget>(*till_);
        items_->resize(kTable);
        items_->show();
        // Connected only after the 200 lines are in, so filling the till computes no totals here
        // and totals_ stays null until a later change. The widget is the context object, so the
        // connection ends with it, before the till goes.
        QObject::connect(till_.get(), &NewOrderController::updated, items_.get(), [this] {
            // What the till's totals box does on every change.
            totals_ = calculateTotalReceipt(till_->deliveryFee(), false, till_->cartLines(),
                                            till_->receiptTerms());
        });
        // Painting once here keeps the cost of the first show out of the measured iterations.
        paint(*items_);
    }
    // The widget was built on a reference to the till, so it goes first. The resets are explicit
    // because members are otherwise destroyed after this body, which would be after the route
    // stack is cleared.
    ~MarketBenchTill() {
        items_.reset();
        till_.reset();
        pos::RouteStack::instance().clear();
    }

    NewOrderController& till() { return *till_; }
    QWidget& items() { return *items_; }
    const nlohmann::ordered_json& totals() const { return totals_; }

private:
    std::unique_ptr<NewOrderController> till_;
    std::unique_ptr<MarketSelectedItemsListWidget> items_;
    nlohmann::ordered_json totals_;
};

void BM_MarketTillScanAddsLine201(benchmark::State& state) {
    MarketBenchTill bench;
    const MealModel scanned = marketBenchProduct(kLines + 1);
    for (auto _ : state) {
        bench.till().selectMeal(scanned);
        paint(bench.items());
        benchmark::DoNotOptimize(bench.totals().size());
        state.PauseTiming();
        // Untimed, and brings the till back to 200 lines for the next iteration. Taking the last
        // row relies on selectMeal appending the new line at the end.
        bench.till().removeMealFromCart(bench.till().cart.rows().back());
        state.ResumeTiming();
    }
}

void BM_BareDataTableAddsRow201(benchmark::State& state) {
    QStandardItemModel model(0, 6);
    for (int i = 0; i < kLines; ++i) {
        QList<QStandardItem*> row;
        for (const QString& cell : {QStringLiteral("منتج %1").arg(i + 1), QStringLiteral("1"),
                                    QStringLiteral("قطعة"), pos::decimalText(12.5 + (i + 1) % 7),
                                    pos::decimalText(12.5 + (i + 1) % 7), QString()})
            row.push_back(new QStandardItem(cell));
        // The model takes ownership of the items, so the removeRow in the loop below also deletes
        // them.
        model.appendRow(row);
    }
    // Declared after the model, so it is destroyed first. It needs one width for each of the
    // model's six columns.
    pos::DataTable table({pos::ColumnWidth::large, pos::ColumnWidth::medium,
                          pos::ColumnWidth::small, pos::ColumnWidth::small, pos::ColumnWidth::small,
                          pos::ColumnWidth::small},
                         600, 44);
    table.setModel(&model);
    table.resize(kTable);
    table.show();
    paint(table);
    for (auto _ : state) {
        QList<QStandardItem*> row;
        for (const QString& cell :
             {QStringLiteral("منتج 201"), QStringLiteral("1"), QStringLiteral("قطعة"),
              QStringLiteral("15.5"), QStringLiteral("15.5"), QString()})
            row.push_back(new QStandardItem(cell));
        model.appendRow(row);
        paint(table);
        state.PauseTiming();
        model.removeRow(model.rowCount() - 1);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_MarketTillScanAddsLine201)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDataTableAddsRow201)->Unit(benchmark::kMicrosecond);

BENCH_WIDGETS_MAIN()
