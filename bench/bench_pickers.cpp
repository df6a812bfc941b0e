// The product picker: 20,000 parsed products into its painted table, beside a bare table view
// filled with the same rows as plain items; and a scanned code, as a wedge scanner types it into
// the window, to its lookup request at the back-end, then the lookup's reply to the host's
// onSelect.
#include "app/data/online/api_request.h"
#include "app/modules/pickers/search_products_controller.h"
#include "app/modules/pickers/widgets/search_products_widget.h"
#include "http/http_server.h"
#include "platform/core/installation_settings.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/number_text.h"
#include "support.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <benchmark/benchmark.h>

using bench::IdleBoard;
using bench::paint;

namespace {

constexpr QSize kWindow(1400, 900);
constexpr int kProducts = 20000;
// The back-end below answers any code with the same product, so this value need not be among the
// barcodes of parsedProducts, and it is not.
const QString kCode = QStringLiteral("6221000000036");

// Starting at 10000 keeps the barcode's last part at five digits, so every code has 13: the first
// is 6221000010000 and the last 6221000029999.
std::vector<MealModel> parsedProducts() {
    nlohmann::json array = nlohmann::json::array();
    for (int i = 0; i < kProducts; ++i)
        array.push_back({{"id", i + 1},
                         {"name", "منتج " + std::to_string(i)},
                         {"price", 12.5 + i % 7},
                         {"whole_sale_price", 100},
                         {"whole_sale_qty", 12},
                         {"barcode", "62210000" + std::to_string(10000 + i)}});
    std::vector<MealModel> meals;
    for (const auto& element : array)
        meals.push_back(MealModel::fromJson(bench::readable(element)));
    return meals;
}

// Parsed once and kept, so callers take a copy when they need products they can move from.
const std::vector<MealModel>& products() {
    static const std::vector<MealModel> meals = parsedProducts();
    return meals;
}

// A loopback back-end answering the picker's start and its barcode lookups, and the picker in a
// shown window over it.
class ScanningPicker {
public:
    // The handler uses members declared after server_, which is fine because listening starts only
    // in the body, when they are all initialised. The order there matters too: the port is known
    // only after listen(), and the client is created once the settings hold the new address.
    ScanningPicker()
        : server_([this](const pos::http::HttpRequest& request,
                         const pos::http::PendingReply& reply) { answer(request, reply); }) {
        server_.listen();
        auto settings = pos::installationSettings();
        settings.apiBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(server_.port()));
        pos::setInstallationSettings(settings);
        ApiRequest::resetClients();
        ApiRequest::createSignedInClient(QStringLiteral("bench"));
        auto& stack = pos::RouteStack::instance();
        stack.setPages({{QStringLiteral("/home"), std::make_shared<IdleBoard>(), {}}});
        stack.clearAndPush(QStringLiteral("/home"));
        picker_ =
            std::make_unique<SearchProductsWidget>([this](const MealModel&) { selected(); }, false);
        picker_->resize(kWindow);
        picker_->show();
        // The "restaurants" answer leads to this selection. Waiting for it keeps the picker's
        // start-up out of the first scan.
        wait([this] { return picker_->controller().selectedRestaurant().has_value(); });
    }

    // The picker goes first, while its route and the server still exist; server_ is destroyed
    // after this body.
    ~ScanningPicker() {
        picker_.reset();
        pos::RouteStack::instance().clear();
    }

    SearchProductsWidget& widget() { return *picker_; }

    // One scan to its end; how long the code took to reach the back-end as a request, and the
    // reply to reach onSelect.
    std::pair<double, double> scan() {
        // The flag is cleared before typing, or the wait would end at once on the previous scan's
        // result. clock_ points to a local timer, so a lookup or a selection may only arrive while
        // this call is waiting.
        selectedAt_ = false;
        QElapsedTimer clock;
        clock.start();
        clock_ = &clock;
        bench::typeAsWedge(picker_->windowHandle(), kCode);
        wait([this] { return selectedAt_; });
        // Nanoseconds become seconds, the unit SetIterationTime takes: a request at 4,000,000 ns
        // gives 0.004, and a reply at 5,000,000 ns selected at 8,500,000 ns gives 0.0035.
        return {requestNs_ * 1e-9, (selectedNs_ - replyNs_) * 1e-9};
    }

private:
    void answer(const pos::http::HttpRequest& request, const pos::http::PendingReply& reply) {
        if (request.path.endsWith("barcode-product")) {
            requestNs_ = clock_->nsecsElapsed();
            // Read before the reply is built and sent, so sending it counts towards the second
            // time and not the first.
            replyNs_ = clock_->nsecsElapsed();
            reply.send(pos::http::HttpResponse::json(
                200, R"({"status":true,"data":{"id":9,"name":"Milk","price":12.5}})"));
            return;
        }
        reply.send(pos::http::HttpResponse::json(
            200, request.path.endsWith("restaurants") ? R"({"data":[{"id":2}]})" : "[]"));
    }

    void selected() {
        selectedNs_ = clock_->nsecsElapsed();
        selectedAt_ = true;
    }

    // Each round sleeps until an event arrives and then checks again, so the condition must be
    // made true by an event handler. There is no time limit.
    template <typename Done> static void wait(Done done) {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    pos::http::HttpServer server_;
    std::unique_ptr<SearchProductsWidget> picker_;
    QElapsedTimer* clock_ = nullptr;
    bool selectedAt_ = false;
    qint64 requestNs_ = 0;
    qint64 replyNs_ = 0;
    qint64 selectedNs_ = 0;
};

void BM_PickerTableFromProducts(benchmark::State& state) {
    ScanningPicker shown;
    SearchProductsWidget& picker = shown.widget();
    auto& meals = picker.controller().meals;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<MealModel> copy = products();
        // Emptying the table first makes every iteration go from no rows to 20,000. The copy is
        // made in the pause too, so only handing it over and painting are timed.
        meals.set({});
        state.ResumeTiming();
        meals.set(std::move(copy));
        paint(picker);
    }
}

// The two wholesale fields are dereferenced without a check, which holds because parsedProducts
// gives them to every product. Column 4, the barcode, falls to the default case, matching the five
// columns of the bare table.
QString productCell(const MealModel& meal, int column) {
    switch (column) {
    case 0:
        return meal.name.value_or(QString());
    case 1:
        return pos::decimalText(meal.price.value_or(0));
    case 2:
        return meal.wholeSalePrice->text();
    case 3:
        return meal.wholeSaleQty->text();
    default:
        return meal.barcode.value_or(QString());
    }
}

void BM_BareTableFromProducts(benchmark::State& state) {
    bench::BareTable<MealModel> bare(kWindow, 5, productCell);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<MealModel> copy = products();
        state.ResumeTiming();
        bare.model.setRecords(std::move(copy));
        bench::paint(bare.table);
    }
}

void BM_ScanToLookupRequest(benchmark::State& state) {
    ScanningPicker picker;
    for (auto _ : state)
        state.SetIterationTime(picker.scan().first);
}

void BM_LookupReplyToOnSelect(benchmark::State& state) {
    ScanningPicker picker;
    for (auto _ : state)
        state.SetIterationTime(picker.scan().second);
}

} // namespace

BENCHMARK(BM_PickerTableFromProducts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTableFromProducts)->Unit(benchmark::kMillisecond);
// With manual time the reported figure is the part of the scan given to SetIterationTime;
// otherwise it would be the whole loop, typing and reply included.
BENCHMARK(BM_ScanToLookupRequest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupReplyToOnSelect)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCH_WIDGETS_MAIN()
