// The market till at scale: the large seed's 20,000 market products behind the till's picker, a
// loopback back-end on a thread of its own answering as the real one would (a category with all
// of them in one reply, a text search with the thousand it matches, a barcode lookup of any of
// them). Measured on the window's thread as a cashier meets it:
// - a barcode typed by the wedge (its keys sent to the window as a scanner types them, then
//   Enter) to the new cart line painted, over many scans: the 95th percentile, the longest
//   stretch the window's thread was busy (the longest gap a 1 ms watchdog timer sees by the
//   thread's CPU time), and the median of what a scan costs that thread;
// - a category choice and a text search in the picker, each replacing the whole category shown
//   before: from the moment the back-end sent its reply to the picker's list painted (its
//   transfer, decoding and reading on the pool included), with the window thread's own part and
//   the longest busy stretch.
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/market_pos_view.h"
#include "app/modules/new_order/widgets/market_selected_items_list_widget.h"
#include "app/modules/pickers/search_products_controller.h"
#include "app/modules/pickers/widgets/search_products_widget.h"
#include "loopback_backend.h"
#include "platform/core/task_launcher.h"
#include "support.h"

#include <QAbstractItemView>
#include <atomic>
#include <cstdio>

namespace {

constexpr QSize kWindow(1400, 900);
constexpr int kScans = 40;
const char* const kSearch = "حليب";

// The large seed's market products as replies.
struct Catalogue {
    Catalogue() {
        QFile file(qEnvironmentVariable("POS_LARGE_SEED"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const nlohmann::json seed = nlohmann::json::parse(file.readAll().toStdString());
        categories = QByteArray::fromStdString(seed["categories"].dump());
        nlohmann::json all = nlohmann::json::array();
        nlohmann::json found = nlohmann::json::array();
        for (const nlohmann::json& product : seed["products"]) {
            if (product.value("restaurant_id", 0) != 2 || !product["barcode"].is_string() ||
                product["barcode"].get<std::string>().rfind("6225", 0) != 0)
                continue;
            all.push_back(product);
            if (product["name"].get<std::string>().find(kSearch) != std::string::npos)
                found.push_back(product);
            lookups.push_back(QByteArray::fromStdString(
                nlohmann::json{{"status", true}, {"data", product}}.dump()));
        }
        category = QByteArray::fromStdString(all.dump());
        search = QByteArray::fromStdString(found.dump());
    }

    QByteArray categories;
    QByteArray category;
    QByteArray search;
    // By the product's number in its barcode.
    std::vector<QByteArray> lookups;
};

// What the loopback back-end answers from the catalogue.
QByteArray answer(const Catalogue& catalogue, const pos::http::HttpRequest& request) {
    const QByteArray& path = request.path;
    const auto query = [&request](const char* name) {
        for (const auto& [key, value] : request.queryItems())
            if (key == QLatin1String(name))
                return value.value_or(QString());
        return QString();
    };
    if (path.endsWith("categories"))
        return catalogue.categories;
    if (path.endsWith("restaurants"))
        return R"({"data":[{"id":2,"name":"ماركت التجربة"}]})";
    if (path.contains("product/products/"))
        return query("key") == QString::fromUtf8(kSearch) ? catalogue.search : catalogue.category;
    if (path.endsWith("barcode-product")) {
        const std::size_t n = query("barcode").mid(4).toULongLong();
        if (n < catalogue.lookups.size())
            return catalogue.lookups[n];
        return R"({"status":false,"message":"لا يوجد منتج بهذا الباركود"})";
    }
    return "[]";
}

// The viewport of the list shown in `part` of the window; a choice box's own list, in a window
// of its own, is not it.
QWidget* shownList(QWidget& part) {
    for (QAbstractItemView* list : part.findChildren<QAbstractItemView*>())
        if (list->window() == part.window())
            return list->viewport();
    qFatal("no list shown");
}

template <typename Done> void waitFor(Done done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// A signed-in market owner's till, shown, with its picker started.
class ScaleTill {
public:
    explicit ScaleTill(const Catalogue& catalogue)
        : server([&catalogue](const pos::http::HttpRequest& request) {
            return answer(catalogue, request);
        }) {
        auto& stack = pos::RouteStack::instance();
        stack.setPages({{QStringLiteral("/home"), std::make_shared<bench::IdleBoard>(), {}}});
        stack.clearAndPush(QStringLiteral("/home"));
        bench::signInOwner(R"({"is_restaurant": 0, "is_stock_automatic": 0, "taxes": 14})");
        till = std::make_unique<NewOrderController>(std::nullopt);
        till->orderType.set(OrderTypes::takeaway);
        view = std::make_unique<MarketPosView>(*till);
        view->resize(kWindow);
        view->show();
        picker = &view->findChild<SearchProductsWidget*>()->controller();
        waitFor([this] { return picker->selectedRestaurant().has_value(); });
        cartView = shownList(*view->findChild<MarketSelectedItemsListWidget*>());
        listView = shownList(*view->findChild<SearchProductsWidget*>());
    }
    ~ScaleTill() {
        view.reset();
        till.reset();
        pos::RouteStack::instance().clear();
    }

    void scan(const QString& code) { bench::typeAsWedge(view->windowHandle(), code); }

    bench::LoopbackBackend server;
    std::unique_ptr<NewOrderController> till;
    std::unique_ptr<MarketPosView> view;
    SearchProductsController* picker = nullptr;
    QWidget* cartView = nullptr;
    QWidget* listView = nullptr;
};

const Catalogue& catalogue() {
    static const Catalogue products;
    return products;
}

bool ready(benchmark::State& state) {
    if (catalogue().lookups.size() < 20000) {
        state.SkipWithError("no large seed: run through scripts/bench, which writes it");
        return false;
    }
    return true;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0
                          : values[std::min(values.size() - 1, std::size_t(share * values.size()))];
}

void BM_ScanToCartLinePainted(benchmark::State& state) {
    if (!ready(state))
        return;
    ScaleTill shop(catalogue());
    // 20,000 products behind the till: the picker shows them all.
    shop.picker->chooseCategory(shop.picker->categories().front());
    waitFor([&shop] { return shop.picker->meals().size() >= 20000; });
    bench::PaintCounter painted(*shop.cartView);
    // The paints counted when the new line came: the next one shows it.
    int paintsAtLine = -1;
    QObject::connect(&shop.till->cart, &QAbstractItemModel::rowsInserted, shop.view.get(),
                     [&] { paintsAtLine = painted.count; });
    bench::Watchdog watchdog;
    std::vector<double> scans;
    std::vector<double> windowTimes;
    double longestBusy = 0;
    int product = 0;
    for (auto _ : state) {
        std::vector<double> times;
        watchdog.start();
        for (int i = 0; i < kScans; ++i, ++product) {
            char code[16];
            std::snprintf(code, sizeof code, "6225%09d", product % 20000);
            paintsAtLine = -1;
            const qint64 start = bench::steadyNs();
            const double startCpu = bench::threadSeconds();
            shop.scan(QString::fromLatin1(code));
            waitFor([&] { return paintsAtLine >= 0 && painted.count > paintsAtLine; });
            // The loop comes round once the paint has been done.
            times.push_back(double(bench::steadyNs() - start) * 1e-6);
            windowTimes.push_back((bench::threadSeconds() - startCpu) * 1e3);
        }
        longestBusy = std::max(longestBusy, watchdog.stop().busy);
        state.SetIterationTime(percentile(times, 0.5) * 1e-3);
        scans.insert(scans.end(), times.begin(), times.end());
        state.PauseTiming();
        shop.till->unsetData();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["p95_ms"] = percentile(scans, 0.95);
    state.counters["median_ms"] = percentile(scans, 0.5);
    // What a scan costs the window's thread itself, by its CPU time.
    state.counters["window_cpu_ms"] = percentile(windowTimes, 0.5);
    state.counters["longest_busy_ms"] = longestBusy;
}

// A picker list filled by a reply: `ask` starts it, `expected` rows come.
void pickerPainted(benchmark::State& state, const std::function<void(ScaleTill&)>& ask,
                   std::size_t expected) {
    if (!ready(state))
        return;
    ScaleTill shop(catalogue());
    // The list a cashier has before: the whole category, in another order, so that each reply
    // replaces 20,000 shown products as a choice after a choice does.
    shop.picker->chooseCategory(shop.picker->categories().front());
    waitFor([&shop] { return shop.picker->meals().size() >= 20000; });
    const std::vector<MealModel> before(shop.picker->meals().rbegin(), shop.picker->meals().rend());
    bench::PaintCounter painted(*shop.listView);
    int paintsAtRows = -1;
    qint64 rowsAt = 0;
    QObject::connect(&shop.picker->meals, &pos::ObservableBase::changed, shop.view.get(), [&] {
        paintsAtRows = painted.count;
        rowsAt = bench::steadyNs();
    });
    bench::Watchdog watchdog;
    std::vector<double> times;
    std::vector<double> windowTimes;
    double longestBusy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shop.picker->meals.set(before);
        QCoreApplication::processEvents();
        paintsAtRows = -1;
        state.ResumeTiming();
        watchdog.start();
        ask(shop);
        waitFor([&] {
            return shop.picker->meals().size() == expected && paintsAtRows >= 0 &&
                   painted.count > paintsAtRows;
        });
        const qint64 now = bench::steadyNs();
        const double ms = double(now - shop.server.sentNs.load()) * 1e-6;
        longestBusy = std::max(longestBusy, watchdog.stop().busy);
        times.push_back(ms);
        windowTimes.push_back(double(now - rowsAt) * 1e-6);
        state.SetIterationTime(ms * 1e-3);
    }
    state.counters["reply_to_painted_ms"] = percentile(times, 0.5);
    // The window thread's part alone: from the records read to the list painted.
    state.counters["records_to_painted_ms"] = percentile(windowTimes, 0.5);
    state.counters["longest_busy_ms"] = longestBusy;
}

void BM_PickerCategoryPainted(benchmark::State& state) {
    pickerPainted(
        state,
        [](ScaleTill& shop) { shop.picker->chooseCategory(shop.picker->categories().front()); },
        20000);
}

void BM_PickerSearchPainted(benchmark::State& state) {
    pickerPainted(
        state,
        [](ScaleTill& shop) {
            shop.picker->setSearchText(QString::fromUtf8(kSearch));
            pos::launch(shop.picker->search(), "product search");
        },
        1000);
}

} // namespace

BENCHMARK(BM_ScanToCartLinePainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PickerCategoryPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PickerSearchPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

BENCH_WIDGETS_MAIN()
