// Process start to the first shown window, offscreen: the application up to its sign-in screen,
// beside a bare widget window started the same way. Each measurement starts this executable
// again as the child ("--child app" or "--child bare") and stops when the child reports its
// window shown, so its exit is not counted.
#include "app/modules/login/login_view.h"
#include "app/my_app.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QString selfPath;

// Reports once the window's first events (its exposure and paint) have been handled.
int reportWhenShown(QApplication& app, const std::function<bool()>& ready) {
    QTimer::singleShot(0, &app, [&app, ready] {
        std::puts(ready() ? "shown" : "wrong screen");
        std::fflush(stdout);
        app.quit();
    });
    return QApplication::exec();
}

int runChild(int argc, char** argv, const char* kind) {
    // The child reads settings like the application, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pos-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("pos-bench"));
    if (std::strcmp(kind, "bare") == 0) {
        QWidget window;
        window.resize(1280, 800);
        window.show();
        return reportWhenShown(app, [] { return true; });
    }
    MyApp::applyTheme();
    int code = 0;
    {
        MyApp window(QStringLiteral("POS"), QString());
        window.show();
        code = reportWhenShown(app, [&window] {
            return qobject_cast<LoginView*>(window.routeHost()->currentPage()) != nullptr;
        });
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

void startChild(benchmark::State& state, const char* kind) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        child.start(selfPath, {QStringLiteral("--child"), QString::fromLatin1(kind)});
        QByteArray said;
        while (!said.contains('\n') && child.waitForReadyRead(30000))
            said += child.readAllStandardOutput();
        const double seconds = clock.nsecsElapsed() / 1e9;
        child.waitForFinished(30000);
        if (said.trimmed() != "shown") {
            state.SkipWithError(("the child said: " + said.toStdString()).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupBareWindow(benchmark::State& state) {
    startChild(state, "bare");
}

void BM_StartupSignInWindow(benchmark::State& state) {
    startChild(state, "app");
}

BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartupSignInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--child") == 0)
            return runChild(argc, argv, argv[i + 1]);
    }
    QCoreApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
