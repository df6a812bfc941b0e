// The restaurant till's screen: a line added to a 100-line cart until the panel and its totals
// are drawn again; 20,000 products put into the menu's grid and painted, and one scroll step of
// it, beside a bare list view of the same names.
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/client_cart.h"
#include "app/modules/new_order/widgets/menue.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/route_stack.h"
#include "support.h"

#include <QCoreApplication>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

// Times three steps of the restaurant till (adding a cart line, filling the product grid and
// scrolling it) and repeats the last two on a plain QListView. The till benchmarks drive the
// NewOrderController held by TillBench and paint a widget built on it, so TillBench is declared
// first and outlives that widget. Adding and filling are undone with the clock paused; scrolling
// needs no undoing, as it wraps to the top.
constexpr int kTillLines = 100;
constexpr int kTillProducts = 20000;

// Index 10 gives id 11, a price of 21.5 (20.5 + 10 % 9) and a quantity of 2 (1 + 10 % 3).
CartLine tillBenchLine(int i) {
    MealModel meal = MealModel::fromJson(bench::readable(nlohmann::json{
        {"id", i + 1}, {"name", "منتج " + std::to_string(i)}, {"price", 20.5 + i % 9}}));
    AddOns cheese{.id = 3, .name = QStringLiteral("جبنة"), .price = 4.0, .status = 1, .qty = 2};
    return std::make_shared<SelectedMealModel>(
        meal, Number(1 + i % 3), 20.5 + i % 9, std::nullopt, std::vector{cheese},
        std::vector<std::optional<Values>>{Values{QStringLiteral("كبير"), QStringLiteral("5")}},
        QStringLiteral("بدون بصل"));
}

std::vector<MealModel> tillBenchProducts() {
    std::vector<MealModel> list;
    list.reserve(kTillProducts);
    for (int i = 0; i < kTillProducts; ++i)
        list.push_back(MealModel::fromJson(bench::readable(nlohmann::json{
            {"id", i + 1}, {"name", "منتج رقم " + std::to_string(i)}, {"price", 10 + i % 50}})));
    return list;
}

QStringList tillBenchNames(const std::vector<MealModel>& products) {
    QStringList names;
    for (const MealModel& meal : products)
        names << meal.name.value_or(QString());
    return names;
}

// A signed-in restaurant owner (taxes and a dine-in service) and a dine-in till.
class TillBench {
public:
    // The controller member is already built when this body runs. Signing in pushes the page that
    // holds the signed-in state, which the destructor clears.
    TillBench() {
        bench::signInOwner(
            R"({"is_restaurant": 1, "taxes": 14, "added_percentage_on_dinning": 12})");
        till_.orderType.set(OrderTypes::pos);
    }
    ~TillBench() { pos::RouteStack::instance().clear(); }

    NewOrderController& till() { return till_; }

private:
    NewOrderController till_{std::nullopt};
};

void settleTill() {
    // Outside a running event loop processEvents leaves deleteLater objects waiting, so their
    // deletion is sent explicitly; otherwise they could pile up from one iteration to the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_TillLineAddedToA100LineCart(benchmark::State& state) {
    TillBench bench;
    std::vector<CartLine> lines;
    for (int i = 0; i < kTillLines; ++i)
        lines.push_back(tillBenchLine(i));
    bench.till().cart.setRows(std::move(lines));
    clientCart panel(bench.till());
    panel.resize(480, 900);
    panel.show();
    settleTill();
    // Its id is 101, which none of the cart's ids 1 to 100 repeats.
    const CartLine extra = tillBenchLine(kTillLines);
    for (auto _ : state) {
        bench.till().addMealToCart(extra);
        // Work the add posts, such as a layout request, belongs to the timed part and must be done
        // before the paint.
        QCoreApplication::sendPostedEvents();
        bench::paint(panel);
        state.PauseTiming();
        // Brings the cart back to 100 lines off the clock, so the next add starts from the same
        // state.
        bench.till().removeMealFromCart(extra);
        settleTill();
        state.ResumeTiming();
    }
}

void BM_TillGridFilledWith20000Products(benchmark::State& state) {
    TillBench bench;
    const std::vector<MealModel> products = tillBenchProducts();
    menue menu(bench.till());
    menu.resize(800, 700);
    menu.show();
    settleTill();
    for (auto _ : state) {
        state.PauseTiming();
        bench.till().meals.set({});
        // Copied while the clock is paused: the timed set is given the list by move, and products
        // must stay whole for the next iteration.
        std::vector<MealModel> copy = products;
        state.ResumeTiming();
        bench.till().meals.set(std::move(copy));
        bench::paint(menu);
    }
}

void BM_TillGridScrolledOneStep(benchmark::State& state) {
    TillBench bench;
    menue menu(bench.till());
    menu.resize(800, 700);
    menu.show();
    bench.till().meals.set(tillBenchProducts());
    settleTill();
    QScrollBar* bar = menu.products()->verticalScrollBar();
    for (auto _ : state) {
        // A step that would reach the end goes back to the top: with a maximum of 1000 and a step
        // of 20, 960 goes to 980 and 980 goes to 0.
        bar->setValue(bar->value() + bar->singleStep() >= bar->maximum()
                          ? 0
                          : bar->value() + bar->singleStep());
        bench::paint(*menu.products());
    }
}

void BM_BareListFilledWith20000Names(benchmark::State& state) {
    const QStringList names = tillBenchNames(tillBenchProducts());
    QStringListModel model;
    QListView view;
    view.setModel(&model);
    // One row's size stands for all, so the view need not measure 20,000 names.
    view.setUniformItemSizes(true);
    view.resize(800, 700);
    view.show();
    for (auto _ : state) {
        state.PauseTiming();
        model.setStringList({});
        state.ResumeTiming();
        model.setStringList(names);
        bench::paint(view);
    }
}

void BM_BareListScrolledOneStep(benchmark::State& state) {
    QStringListModel model(tillBenchNames(tillBenchProducts()));
    QListView view;
    view.setModel(&model);
    view.setUniformItemSizes(true);
    view.resize(800, 700);
    view.show();
    // QListView may put off laying out its items. Without this the bar could still have a maximum
    // of 0, and the steps would stay at 0.
    settleTill();
    QScrollBar* bar = view.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->singleStep() >= bar->maximum()
                          ? 0
                          : bar->value() + bar->singleStep());
        bench::paint(view);
    }
}

} // namespace

BENCHMARK(BM_TillLineAddedToA100LineCart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TillGridFilledWith20000Products)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TillGridScrolledOneStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareListFilledWith20000Names)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareListScrolledOneStep)->Unit(benchmark::kMillisecond);

BENCH_WIDGETS_MAIN()
