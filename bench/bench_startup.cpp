// Process start to the first painted window, offscreen (or on the X display named by
// QT_QPA_PLATFORM=xcb and DISPLAY, as a cashier's screen shows it): the program itself (the
// client's own executable, started as a cashier starts it, with installation settings and an empty
// profile) up to its painted sign-in form, beside the least widget program's bare window started
// the same way, and the same bare window showing one line of text. The client says when it is
// painted because POS_REPORT_FIRST_PAINT asks it to; the timing stops at that line, so no exit is
// counted.
#include "support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The client's settings and an empty home for what it keeps per user.
class ClientHome {
public:
    ClientHome() {
        QFile ini(dir_.filePath(QStringLiteral("pos.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[General]\napiBaseUrl=http://127.0.0.1:9/api/\n"
                      "inspectorPassword=bench-inspector\n");
    }
    QStringList arguments() const {
        return {QStringLiteral("--settings"), dir_.filePath(QStringLiteral("pos.ini"))};
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("POS_REPORT_FIRST_PAINT"), QStringLiteral("1"));
        environment.insert(QStringLiteral("HOME"), dir_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                           dir_.filePath(QStringLiteral("cache")));
        return environment;
    }

private:
    QTemporaryDir dir_;
};

// Each iteration starts the three programs in turn, so that a machine that speeds up or slows
// down over the run weighs on all three alike. The iteration's time is the client's; the bare
// windows' stand beside it as counters, with the client's time over the bare window's.
void BM_StartupSignInWindow(benchmark::State& state) {
    const QString client = qEnvironmentVariable("POS_CLIENT");
    if (client.isEmpty()) {
        state.SkipWithError("POS_CLIENT names no client program: run through scripts/bench");
        return;
    }
    const ClientHome home;
    double sums[3] = {};
    for (auto _ : state) {
        double times[3] = {};
        const QByteArray bare = bench::runProgram(bench::bareWindowProgram(), {}, &times[0]);
        const QByteArray text =
            bench::runProgram(bench::bareWindowProgram(), {QStringLiteral("--text")}, &times[1]);
        const QByteArray signIn =
            bench::runProgram(client, home.arguments(), &times[2], home.environment());
        if (bare != "painted" || text != "painted" || signIn != "painted sign-in") {
            state.SkipWithError(("the programs said: " + bare + " / " + text + " / " + signIn)
                                    .toStdString()
                                    .c_str());
            break;
        }
        for (int i = 0; i < 3; ++i)
            sums[i] += times[i];
        state.SetIterationTime(times[2]);
    }
    const auto [bare, bareWithText, signIn] = sums;
    if (state.error_occurred() || bare <= 0)
        return;
    state.counters["bare_window_ms"] =
        benchmark::Counter(bare * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["bare_window_with_text_ms"] =
        benchmark::Counter(bareWithText * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["over_bare_window"] = signIn / bare;
}

BENCHMARK(BM_StartupSignInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCH_CORE_MAIN()
