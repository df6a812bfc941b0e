// A daily sales report of 5,000 days: the reply's text parsed, read into rows and shown in the
// report's table, painted offscreen; beside a bare data table showing the same texts from a
// plain model.
#include "app/core/widgets/data_table.h"
#include "app/data/online/reply_reading.h"
#include "app/modules/sales_report/sales_report_controller.h"
#include "app/modules/sales_report/sales_report_view.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support.h"

#include <benchmark/benchmark.h>

namespace {

constexpr QSize kReportScreen(1300, 800);
constexpr int kReportDays = 5000;

// Amounts and counts are written as JSON strings, and the multiplier k makes the columns differ
// within a row. Day 3, for example, is 2010-01-04 with total_amount 100 + 21 = "121.50" and
// total_count 1 + 9 = "10". The remainders keep amounts between 100.50 and 999.50 and counts
// between 1 and 40.
std::string dailyReply() {
    nlohmann::json rows = nlohmann::json::array();
    const QDate first(2010, 1, 1);
    for (int i = 0; i < kReportDays; ++i) {
        auto amount = [i](int k) { return std::to_string(100 + (i * k) % 900) + ".50"; };
        auto count = [i](int k) { return std::to_string(1 + (i * k) % 40); };
        rows.push_back({{"date", first.addDays(i).toString(Qt::ISODate).toStdString()},
                        {"total_amount", amount(7)},
                        {"total_count", count(3)},
                        {"total_delivery_amount", amount(5)},
                        {"total_delivery_count", count(5)},
                        {"total_take_away", amount(3)},
                        {"total_takeaway_count", count(7)},
                        {"total_pos_away", amount(2)},
                        {"total_pos_count", count(2)}});
    }
    return nlohmann::json{{"status", true}, {"data", rows}}.dump();
}

// The board, then the daily report's controller registered without its first load.
void openDailyReport() {
    // Runs before a view is made, since the benchmarks look the controller up in the registry
    // right after. Both benchmarks that show the report call this in one process, so it starts
    // from the home page again each time.
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<bench::IdleBoard>(), {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    stack.pushPage(
        {}, [](pos::Registrar& registrar) { registrar.lazyPut<DailySalesReportController>(); });
}

void BM_DailySalesReport(benchmark::State& state) {
    openDailyReport();
    DailySalesReportView view;
    auto* controller = pos::Registry::find<DailySalesReportController>();
    // Nothing is requested here, so the loading flag is cleared by hand and the loop puts the rows
    // in itself.
    controller->isLoading.set(false);
    view.resize(kReportScreen);
    view.show();
    // Built once ahead of the loop, so making the text isn't part of the measured time.
    const std::string body = dailyReply();
    for (auto _ : state) {
        // Each iteration goes from an empty report to a full one; emptying it is inside the
        // measured time.
        controller->reportRows.set({});
        pos::ApiReply reply{200, bench::parsed(body), true};
        controller->reportRows.set(replies::dataList<DailySalesModel>(reply));
        bench::paint(view);
    }
}

// The reading alone, for the split of the report's time between reading and showing.
void BM_DailySalesReplyRead(benchmark::State& state) {
    const std::string body = dailyReply();
    for (auto _ : state) {
        pos::ApiReply reply{200, bench::parsed(body), true};
        // Using the size keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(replies::dataList<DailySalesModel>(reply).size());
    }
}

void BM_BareDataTableOfTheSameTexts(benchmark::State& state) {
    openDailyReport();
    // The texts the report shows, made once: the yardstick only lays them out and paints them.
    std::vector<QStringList> texts;
    // Kept outside the block because the model and table below are sized by it once the report's
    // view is gone.
    int columns = 0;
    {
        // This view is never shown: it only turns the rows into cell texts. Its model is read
        // straight after the rows are set, with no events processed between, and the reference to
        // it is good only inside this block, so the texts are copied out.
        DailySalesReportView view;
        auto* controller = pos::Registry::find<DailySalesReportController>();
        pos::ApiReply reply{200, bench::parsed(dailyReply()), true};
        controller->reportRows.set(replies::dataList<DailySalesModel>(reply));
        const QAbstractItemModel& source = *view.table()->model();
        columns = source.columnCount();
        for (int row = 0; row < source.rowCount(); ++row) {
            QStringList line;
            for (int column = 0; column < columns; ++column)
                line << source.index(row, column).data().toString();
            // One list per day with a text for each column, in the order the report's model gives
            // them.
            texts.push_back(line);
        }
    }
    bench::RecordTableModel<QStringList> model(columns, bench::textCell);
    // One width for each column found in the report, so the bare table has as many columns as the
    // report's own.
    pos::DataTable table(std::vector<pos::ColumnWidth>(size_t(columns), pos::ColumnWidth::medium),
                         600, 48);
    table.setModel(&model);
    table.resize(kReportScreen);
    table.show();
    for (auto _ : state) {
        // Hands over all the rows again in each iteration, so the model's refill is timed with the
        // paint, while no JSON is parsed or read.
        model.setRecords(texts);
        bench::paint(table);
    }
}

} // namespace

BENCHMARK(BM_DailySalesReport)->Unit(benchmark::kMillisecond);
// Taking this time from the full report's leaves roughly the cost of emptying, filling and
// painting the table, which is the part to hold against the bare table below.
BENCHMARK(BM_DailySalesReplyRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDataTableOfTheSameTexts)->Unit(benchmark::kMillisecond);
BENCH_WIDGETS_MAIN()
