// Resident memory of the whole application against the demo back-end over the large seed: the
// main window with its services, the network and the real-time client, signed in as the owner,
// the board showing the 1,000 orders. Read in the steady state after the first load, and again
// after 100 reloads of the board, beside the least widget program's bare window read the same
// way; and what visiting the screens keeps: order details opened and closed 200 times, then every
// other route 50 times. Each measurement is a fresh process, this executable again as
// "--child app" or "--child routes", which starts as the program's main does (settings from
// --settings) and walks the application (app_walk.h).
#include "app/app_start.h"
#include "app_walk.h"
#include "demo_backend.h"
#include "support.h"
#include "support/ui/route_visits.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kReloads = 100;
constexpr int kDetailsVisits = 200;
constexpr int kRouteVisits = 50;

// Opens the route above the board (a refusal is in the log), lets its requests end and goes back,
// then lets the deleted page and controllers go.
void visit(bench::AppWalk& walk, const QString& route, const int* orderId) {
    walk.then([route, orderId] {
        pos::RouteStack::instance().push(route, pos::test::openerArgument(route, *orderId));
        return true;
    });
    walk.requestsEnded();
    walk.then([] {
        pos::RouteStack::instance().back();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    });
}

std::vector<QString> otherRoutes() {
    std::vector<QString> routes = pos::test::routesAboveTheBoard();
    std::erase(routes, QStringLiteral("/order-details"));
    return routes;
}

// "FIRST AFTER ROWS": kilobytes after the first load and after the reloads, and the rows shown.
void boardReloads(bench::AppWalk& walk) {
    static long long first = 0;
    walk.signIn().boardLoaded().requestsEnded().settled().then([] {
        first = bench::residentKilobytes();
        return true;
    });
    for (int i = 0; i < kReloads; ++i)
        walk.awaited([] { return bench::AppWalk::board()->getOrders(); });
    walk.requestsEnded().settled().done([] {
        std::printf("%lld %lld %zu\n", first, bench::residentKilobytes(),
                    bench::AppWalk::board()->orders().size());
    });
}

// "START AFTER_DETAILS AFTER_ROUTES" in kilobytes: once each route has been visited once (what
// a first visit keeps for good, fonts and pictures, is not counted), after the order details'
// visits and after every other route's.
void routeVisits(bench::AppWalk& walk) {
    static int orderId = 0;
    static long long start = 0;
    static long long afterDetails = 0;
    walk.signIn().boardLoaded().requestsEnded().then([] {
        orderId = int(bench::AppWalk::board()->orders().front().id.value_or(0));
        return true;
    });
    visit(walk, QStringLiteral("/order-details"), &orderId);
    for (const QString& route : otherRoutes())
        visit(walk, route, &orderId);
    walk.settled().then([] {
        start = bench::residentKilobytes();
        return true;
    });
    for (int i = 0; i < kDetailsVisits; ++i)
        visit(walk, QStringLiteral("/order-details"), &orderId);
    walk.settled().then([] {
        afterDetails = bench::residentKilobytes();
        return true;
    });
    for (int i = 0; i < kRouteVisits; ++i)
        for (const QString& route : otherRoutes())
            visit(walk, route, &orderId);
    walk.settled().done(
        [] { std::printf("%lld %lld %lld\n", start, afterDetails, bench::residentKilobytes()); });
}

int runAppChild(int argc, char** argv, const char* kind) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pos-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("pos-bench"));
    bench::AppWalk walk;
    if (std::strcmp(kind, "routes") == 0)
        routeVisits(walk);
    else
        boardReloads(walk);
    return pos::runApplication([&walk](MyApp& window) { walk.shown(window); });
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The installation settings of a client of the demo back-end, in a file of their own.
class DemoSettings {
public:
    explicit DemoSettings(const bench::DemoBackend& backend) {
        QFile file(path());
        ok_ = file.open(QIODevice::WriteOnly) &&
              file.write(QStringLiteral("[General]\napiBaseUrl=%1\nrealtimeHost=%2\n"
                                        "realtimeKey=0123456789abcdef0123\n"
                                        "inspectorPassword=bench-inspector\n")
                             .arg(backend.api().toString(), backend.realtime())
                             .toUtf8()) > 0;
    }
    bool ok() const { return ok_; }
    QStringList arguments() const { return {QStringLiteral("--settings"), path()}; }

private:
    QString path() const { return dir_.filePath(QStringLiteral("pos.ini")); }
    QTemporaryDir dir_;
    bool ok_ = false;
};

// Runs the child of that kind against a fresh demo back-end each iteration; `read` takes the
// numbers it printed, in megabytes, and says whether there were enough.
void measureApp(benchmark::State& state, const char* kind,
                const std::function<bool(const std::vector<double>&)>& read) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::DemoBackend backend;
        const DemoSettings settings(backend);
        state.ResumeTiming();
        if (backend.api().isEmpty() || !settings.ok()) {
            state.SkipWithError(bench::DemoBackend::why().toStdString().c_str());
            return;
        }
        double seconds = 0;
        // It prints once at the end of its walk, minutes on a busy machine.
        const QByteArray said = bench::runChild(kind, &seconds, settings.arguments(), 900);
        std::vector<double> megabytes;
        for (const QByteArray& number : said.split(' '))
            megabytes.push_back(number.toDouble() / 1024);
        if (!read(megabytes)) {
            state.SkipWithError(("the application said: " + said).toStdString().c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// Each iteration reads the bare window, then the application.
void BM_WholeAppBoard(benchmark::State& state) {
    std::vector<double> bare;
    std::vector<double> first;
    std::vector<double> after;
    double rows = 0;
    measureApp(state, "app", [&](const std::vector<double>& megabytes) {
        const QList<QByteArray> window =
            bench::runProgram(bench::bareWindowProgram(), {QStringLiteral("--memory")}).split(' ');
        if (megabytes.size() != 3 || megabytes[0] <= 0 || window.size() != 2)
            return false;
        bare.push_back(window[0].toDouble() / 1024);
        first.push_back(megabytes[0]);
        after.push_back(megabytes[1]);
        rows = megabytes[2] * 1024;
        return true;
    });
    state.counters["bare_window_MB"] = median(bare);
    state.counters["first_load_MB"] = median(first);
    state.counters["after_reloads_MB"] = median(after);
    state.counters["board_rows"] = rows;
}

void BM_RouteVisits(benchmark::State& state) {
    std::vector<double> details;
    std::vector<double> routes;
    measureApp(state, "routes", [&](const std::vector<double>& megabytes) {
        if (megabytes.size() != 3 || megabytes[0] <= 0)
            return false;
        details.push_back(megabytes[1] - megabytes[0]);
        routes.push_back(megabytes[2] - megabytes[1]);
        return true;
    });
    state.counters["details_growth_MB"] = median(details);
    state.counters["routes_growth_MB"] = median(routes);
}

BENCHMARK(BM_WholeAppBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RouteVisits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCH_CHILD_PROCESS_MAIN(runAppChild)
