// Process start to the first shown window, offscreen: the application up to its sign-in screen,
// beside a bare widget window started the same way, and the same bare window showing one line of
// text, started in turn. Each measurement starts this executable again as the child ("--child
// app", "--child bare" or "--child bare-text") and stops when the child reports its window
// painted, so its exit is not counted. The application's child starts as the program's main does.
#include "app/app_start.h"
#include "app/modules/login/login_view.h"
#include "app/my_app.h"
#include "platform/ui/route_host.h"
#include "support.h"

#include <QLabel>
#include <QStandardPaths>
#include <cstdio>

namespace {

// Once the window's first paint has been handled, reports whether it is the expected one and
// ends the loop.
void reportWhenPainted(QWidget& window, const std::function<bool()>& ready) {
    bench::whenPainted(window, [ready] {
        std::puts(ready() ? "shown" : "wrong screen");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

int runStartupChild(int argc, char** argv, const char* kind) {
    // The child reads settings like the application, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pos-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("pos-bench"));
    if (std::strcmp(kind, "bare") == 0 || std::strcmp(kind, "bare-text") == 0) {
        QWidget window;
        window.resize(1280, 800);
        // The least a window showing text costs: the system's font list, read the first time
        // any text is measured, and one face's glyphs.
        if (std::strcmp(kind, "bare-text") == 0)
            (new QLabel(QStringLiteral("تسجيل دخول"), &window))->move(40, 40);
        window.show();
        reportWhenPainted(window, [] { return true; });
        return QApplication::exec();
    }
    // The rest is what the program's main does.
    return pos::runApplication([](MyApp& window) {
        reportWhenPainted(window, [&window] {
            return qobject_cast<LoginView*>(window.routeHost()->currentPage()) != nullptr;
        });
    });
}

// Each iteration starts the three children in turn, so that a machine that speeds up or slows
// down over the run weighs on all three alike. The iteration's time is the sign-in window's; the
// bare windows' stand beside it as counters, with the sign-in window's time over the bare one's.
void BM_StartupSignInWindow(benchmark::State& state) {
    const char* kinds[] = {"bare", "bare-text", "app"};
    double sums[3] = {};
    for (auto _ : state) {
        double times[3] = {};
        QByteArray said = "shown";
        for (int i = 0; i < 3 && said == "shown"; ++i)
            said = bench::runChild(kinds[i], &times[i]);
        if (said != "shown") {
            state.SkipWithError(("the child said: " + said.toStdString()).c_str());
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

BENCH_CHILD_PROCESS_MAIN(runStartupChild)
