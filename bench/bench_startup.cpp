// Process start to the first shown window, offscreen: the application up to its sign-in screen,
// beside a bare widget window started the same way, and the same bare window showing one line of
// text. Each measurement starts this executable again as the child ("--child app", "--child bare"
// or "--child bare-text") and stops when the child reports its window painted, so its exit is not
// counted. The application's child starts as the program's main does.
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

void startChild(benchmark::State& state, const char* kind) {
    for (auto _ : state) {
        double seconds = 0;
        const QByteArray said = bench::runChild(kind, &seconds);
        if (said != "shown") {
            state.SkipWithError(("the child said: " + said.toStdString()).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupBareWindow(benchmark::State& state) {
    startChild(state, "bare");
}

void BM_StartupBareWindowWithText(benchmark::State& state) {
    startChild(state, "bare-text");
}

void BM_StartupSignInWindow(benchmark::State& state) {
    startChild(state, "app");
}

BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartupBareWindowWithText)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_StartupSignInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCH_CHILD_PROCESS_MAIN(runStartupChild)
