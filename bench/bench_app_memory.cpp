// Resident memory of the whole application against the demo back-end over the large seed: the
// main window with its services, the network and the real-time client, signed in as the owner,
// the board showing the 1,000 orders. Read in the steady state after the first load, and again
// after 100 reloads of the board, beside the least widget program's bare window read the same
// way; and what visiting the screens keeps: order details opened and closed 200 times, then every
// other route 50 times. Each measurement is a fresh process of its own, app-memory-walk, which
// starts as the client's main does (settings from --settings) and walks the application.
#include "demo_backend.h"
#include "support.h"

#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {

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

// Runs the walk of that kind against a fresh demo back-end each iteration; `read` takes the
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
        const QByteArray said = bench::runProgram(
            QCoreApplication::applicationDirPath() + QStringLiteral("/app-memory-walk"),
            QStringList{QStringLiteral("--walk"), QString::fromLatin1(kind)} + settings.arguments(),
            &seconds, {}, 900);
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
    measureApp(state, "board", [&](const std::vector<double>& megabytes) {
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

BENCH_CORE_MAIN()
